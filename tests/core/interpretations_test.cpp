/*
 * Checks the texts the chart windows show. PercentText and the tooltips truncate percentages, and
 * captions are looked up by their capitalised names. Popups pair a capitalised title with a body
 * taken from the sign, level or birthday tables, and the level bands match those PickElementText
 * and PickModalityText use. The general notes are checked only by their fixed openings and
 * endings.
 */
#include "chart/interpretations.h"

#include <gtest/gtest.h>

#include "chart/balance.h"
#include "tables/birthday_tables.h"
#include "tables/level_texts.h"
#include "tables/notes.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"

namespace velmorix::chart {
namespace {

TEST(Interpretations, PercentTextAndNamedCaptions) {
  // Truncates rather than rounds: 45.9 gives "45" and 0.4 gives "0".
  EXPECT_EQ(PercentText(45.9F), "45");
  EXPECT_EQ(PercentText(0.4F), "0");
  EXPECT_EQ(PercentText(100.0F), "100");
  // Returns 0 for any caption that is not an exact capital name.
  EXPECT_EQ(ElementNamed("WATER"), 4);
  EXPECT_EQ(ElementNamed("Water"), 0);  // captions are compared in capitals
  EXPECT_EQ(ModalityNamed("FIXED"), 2);
  EXPECT_EQ(ModalityNamed(""), 0);
}

TEST(Interpretations, ValuePopups) {
  // Title and body compare together through PopupText equality.
  EXPECT_EQ(RulingPlanetPopup(4), (PopupText{"THE MOON", std::string(tables::SignRulerText(4))}));
  EXPECT_EQ(
      SignElementPopup(2),
      (PopupText{"EARTH", "Earth indicates physicality, sensuality, stability and security."}));
  EXPECT_EQ(SignModalityPopup(2).title, "THE FIXED MODALITY");
  EXPECT_EQ(SignModalityPopup(2).body,
            "The Fixed modality indicates the maintenance of stability, and staying power.");
  EXPECT_EQ(ArcanaPopup(0).title, "The Fool");
}

TEST(Interpretations, BalancePopupsFollowTheLevelBands) {
  // At 0 the element bar has no popup at all.
  EXPECT_FALSE(ElementBarPopup(1, 0.0F));
  // 3 %, the least an element has after a calculation: the weakest paragraph, no percentage.
  EXPECT_EQ(ElementBarPopup(3, 3.0F),
            (PopupText{"AIR", std::string(tables::ElementParagraph(3, 3))}));
  // 50 is the inclusive floor of element band 0, so 49.99 drops to band 1.
  EXPECT_EQ(ElementBarPopup(1, 50.0F)->body, tables::ElementParagraph(1, 0));
  EXPECT_EQ(ElementBarPopup(1, 49.99F)->body, tables::ElementParagraph(1, 1));
  EXPECT_EQ(ElementBarPopup(1, 11.99F)->body, tables::ElementParagraph(1, 3));
  // The title is the capitalised name with the truncated percentage in brackets.
  EXPECT_EQ(PrimaryElementPopup(3, 45.9F).title, "AIR (45%)");
  EXPECT_EQ(PrimaryModalityPopup(2, 33.33F),
            (PopupText{"FIXED (33%)", std::string(tables::ModalityParagraph(2, 2))}));
  // Below 30 % a modality has no paragraph: the popup keeps its placeholder.
  EXPECT_EQ(PrimaryModalityPopup(3, 29.0F), (PopupText{"MUTABLE (29%)", std::nullopt}));
}

TEST(Interpretations, BirthdayPopupCapitalisesAndEndsTheMeditation) {
  for (int month = 1; month <= 12; ++month) {
    // Walks every day MonthLength allows in each of the 12 months.
    for (int day = 1; day <= tables::MonthLength[static_cast<std::size_t>(month)]; ++day) {
      const BirthdayText text = BirthdayPopup(day, month);
      const std::string_view meditation = tables::DayMeditation(day, month);
      EXPECT_EQ(text.strengths, text::ToUpperAscii(tables::DayStrengths(day, month)));
      EXPECT_EQ(text.weaknesses, text::ToUpperAscii(tables::DayWeaknesses(day, month)));
      // The meditation gets a full stop unless it already ends with a question mark.
      EXPECT_EQ(text.meditation, meditation.ends_with('?') ? std::string(meditation)
                                                           : std::string(meditation) + ".");
    }
  }
}

TEST(Interpretations, GeneralNotes) {
  // Each note joins its lines with blank lines ("\n\n") between paragraphs.
  EXPECT_TRUE(SunSignNote().starts_with(tables::SunSignDefinition()));
  EXPECT_TRUE(SunSignNote().ends_with(
      "\n\nThe Sun Sign should, at the very least, be taken into consideration along with the "
      "Rising (Ascendant) Sign."));
  EXPECT_TRUE(AscendantNote().ends_with(
      "\n\nThe Ascendant is in many ways just as important, if not more important, than the Sun "
      "Sign."));
  EXPECT_TRUE(ElementsNote().ends_with("\n\n  WATER indicates emotion, sensitivity and empathy."));
  // The two modality notes differ only in the Fixed line.
  EXPECT_NE(SunModalitiesNote().find("\nFIXED indicates the maintenance of stability, and gives "
                                     "staying power.\n"),
            std::string::npos);
  EXPECT_NE(ModalitiesNote().find("\nFIXED indicates the maintenance of stability, and staying "
                                  "power.\n"),
            std::string::npos);
  EXPECT_TRUE(CautionNote().starts_with(
      "These are the months in which one should be cautious of illness and injury.\n\n"));
}

}  // namespace
}  // namespace velmorix::chart
