/*
 * Checks the static lookup tables for signs, months, numbers, decans, cards and letters. Most
 * tables are indexed from 1, and slot 0 is left unused or zero, as MonthLength shows. The tests
 * check that the per-sign columns follow their cycles and agree with the name tables, and that the
 * 48 decan slots line up with the 12 signs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tables/number_tables.h"
#include "tables/sign_tables.h"

namespace velmorix::tables {
namespace {

TEST(SignTables, ElementsModalitiesAndRulersFollowTheirCycles) {
  for (std::size_t s = 1; s <= 12; ++s) {
    SCOPED_TRACE(SignName[s]);
    // Elements repeat every four signs and modalities every three. For example sign 5 gets element
    // 1 and modality 2.
    EXPECT_EQ(SignElement[s], static_cast<int>((s - 1) % 4 + 1));
    EXPECT_EQ(SignModality[s], static_cast<int>((s - 1) % 3 + 1));
    EXPECT_EQ(SignElementName[s], ElementName[static_cast<std::size_t>(SignElement[s])]);
    EXPECT_EQ(SignModalityName[s], ModalityName[static_cast<std::size_t>(SignModality[s])]);
    EXPECT_FALSE(SignStone[s].empty());
    EXPECT_FALSE(SignHerbs[s].empty());
    EXPECT_FALSE(SignColours[s].empty());
  }
  EXPECT_EQ(SignRuler[8], "Pluto");
  // Pluto's ruler number is 0.
  EXPECT_EQ(SignRulerNumber[8], 0);
  EXPECT_EQ(SignRuler[4], "The Moon");
  EXPECT_EQ(SignRuler[5], "The Sun");
  EXPECT_EQ(SignRulerText(2), SignRulerText(7));  // Venus
  EXPECT_EQ(SignRulerText(3), SignRulerText(6));  // Mercury
  std::set<std::string_view> texts;
  for (int s = 1; s <= 12; ++s) {
    texts.insert(SignRulerText(s));
  }
  // Twelve signs give ten distinct ruler texts because two pairs of signs share a ruler.
  EXPECT_EQ(texts.size(), 10U);
}

TEST(SignTables, MonthLengthsAndNumberLists) {
  EXPECT_EQ(MonthLength[0], 0);
  // February allows 29 days here.
  EXPECT_EQ(MonthLength[2], 29);
  EXPECT_EQ(MonthLength[4], 30);
  EXPECT_EQ(MonthLength[12], 31);
  for (std::size_t n = 1; n <= 9; ++n) {
    EXPECT_FALSE(NumberHealthHerbs[n].empty());
    EXPECT_FALSE(NumberFoods[n].empty());
    EXPECT_FALSE(NumberCautionMonths[n].empty());
  }
  EXPECT_EQ(NumberFoods[4], "Spinach");
}

TEST(NumberTables, DecansAndCuspsWithTheirDocuments) {
  struct Case {
    std::size_t index;
    std::string_view name, file;
  };
  const Case cases[] = {
      {1, "Aries I", "Aries1.rtf"},
      {4, "Aries Taurus cusp", "AT.rtf"},
      {5, "Taurus I", "Taurus1.rtf"},
      {29, "Scorpio I", "Scorpio1.rtf"},
      {30, "Scorpio II", "Sporpio2.rtf"},
      {31, "Scorpio III", "Sporpio3.rtf"},
      {32, "Scorpio Sagittarius cusp", "SS.rtf"},
      {33, "Sagittarius I", "Sagettarius1.rtf"},
      {48, "Pisces Aries cusp", "PA.rtf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecanName[c.index], c.name);
    EXPECT_EQ(DecanFile[c.index], c.file);
  }
  // 48 slots = 12 signs × 4: three decans and one cusp for each sign.
  for (std::size_t i = 1; i <= 48; ++i) {
    const std::string_view name = DecanName[i];
    // Every fourth slot is a cusp, named after its sign and the next.
    EXPECT_EQ(name.ends_with(" cusp"), i % 4 == 0) << name;
    // For example i = 32 gives (31 / 4) + 1 = 8, so the Scorpio Sagittarius cusp starts with the
    // eighth sign's name.
    EXPECT_TRUE(name.starts_with(SignName[(i - 1) / 4 + 1])) << name;
    EXPECT_TRUE(DecanFile[i].ends_with(".rtf"));
  }
}

TEST(NumberTables, CardsKeywordsAndLetters) {
  EXPECT_EQ(ArcanaName[0], "The Fool");
  EXPECT_EQ(ArcanaName[18], "The Moon");
  EXPECT_EQ(ArcanaName[21], "The Universe");
  EXPECT_EQ(NumberKeywords[0], "Ambition, Inspiration");
  // Letters are indexed by their ASCII code minus 64, so 'A' is 1 and 'Z' is 26. Every letter is
  // worth between 1 and 8.
  EXPECT_EQ(LetterValue['Q' - 64], 1);
  EXPECT_EQ(LetterValue['Z' - 64], 7);
  for (std::size_t letter = 1; letter <= 26; ++letter) {
    EXPECT_GE(LetterValue[letter], 1);
    EXPECT_LE(LetterValue[letter], 8);
  }
}

}  // namespace
}  // namespace velmorix::tables
