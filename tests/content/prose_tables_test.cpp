// The compiled-in prose: every text in its form and length.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "tables/level_texts.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"
#include "text_checks.h"

namespace velmorix::tables {
namespace {

using tests::IsPrintableAscii;
using tests::SentenceCount;

// Pins one compiled-in text to a length range in bytes and a sentence range; passing the same
// number as both bounds demands an exact length. SentenceCount counts only a '.', '!' or '?' that
// ends the text or comes before a blank, so "You act. You rest!" counts 2 and a mark inside "3.5"
// counts none.
void ExpectProse(std::string_view text, std::size_t minLength, std::size_t maxLength,
                 int minSentences, int maxSentences) {
  EXPECT_GE(text.size(), minLength) << text;
  EXPECT_LE(text.size(), maxLength) << text;
  EXPECT_TRUE(IsPrintableAscii(text)) << text;
  EXPECT_NE(text.front(), ' ');
  EXPECT_TRUE(text.ends_with('.') || text.ends_with('!') || text.ends_with('?')) << text;
  EXPECT_GE(SentenceCount(text), minSentences) << text;
  EXPECT_LE(SentenceCount(text), maxSentences) << text;
}

// Row m-1 of each table holds the expected lengths for quality m, one column per level band (3
// modality bands, 4 element bands). Any edit to a paragraph must update its number here.
TEST(ProseTables, LevelParagraphsHaveTheirExactLengths) {
  const std::size_t modality[3][3] = {{337, 262, 173}, {303, 321, 189}, {410, 323, 202}};
  const std::size_t element[4][4] = {
      {340, 225, 229, 223}, {425, 331, 149, 296}, {371, 432, 271, 180}, {262, 304, 389, 211}};
  // Shared across all 25 paragraphs, so a paragraph copied into a second slot fails the insert.
  std::set<std::string_view> seen;
  const auto check = [&](std::string_view text, std::size_t length) {
    ExpectProse(text, length, length, 2, 4);
    EXPECT_TRUE(text.starts_with("You")) << text;
    EXPECT_TRUE(seen.insert(text).second) << text;
  };
  for (int m = 1; m <= 3; ++m) {
    for (int band = 0; band < kModalityBands; ++band) {
      check(ModalityParagraph(m, band), modality[m - 1][band]);
    }
  }
  for (int e = 1; e <= 4; ++e) {
    for (int band = 0; band < kElementBands; ++band) {
      check(ElementParagraph(e, band), element[e - 1][band]);
    }
  }
}

// Signs are indexed 1..12 in SignRuler, SignName and SignRulerText. Each text must name its sign.
// A Mercury-ruled text must contain "gender of the sign". A Pluto- or Uranus-ruled text must use
// neither "masculine" nor "feminine", and every other text must use one of them.
TEST(ProseTables, RulerTextsNameTheirSignsAndGender) {
  for (std::size_t s = 1; s <= 12; ++s) {
    const std::string_view text = SignRulerText(static_cast<int>(s));
    SCOPED_TRACE(SignRuler[s]);
    ExpectProse(text, 75, 180, 2, 3);
    EXPECT_NE(text.find(SignName[s]), std::string_view::npos);
    const bool gendered = text.find("masculine") != std::string_view::npos ||
                          text.find("feminine") != std::string_view::npos;
    const std::string_view ruler = SignRuler[s];
    if (ruler == "Mercury") {
      EXPECT_NE(text.find("gender of the sign"), std::string_view::npos);
    } else {
      EXPECT_EQ(gendered, ruler != "Pluto" && ruler != "Uranus");
    }
  }
}

// The 22 cards run from 0 to 21, and no two may share a meaning.
TEST(ProseTables, CardMeanings) {
  std::set<std::string_view> seen;
  for (int card = 0; card <= 21; ++card) {
    SCOPED_TRACE(ArcanaName[static_cast<std::size_t>(card)]);
    ExpectProse(ArcanaMeaning(card), 60, 170, 1, 4);
    EXPECT_TRUE(seen.insert(ArcanaMeaning(card)).second);
  }
}

}  // namespace
}  // namespace velmorix::tables
