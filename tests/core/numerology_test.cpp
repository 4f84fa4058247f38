#include "chart/numerology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmorix::chart {
namespace {

TEST(Numerology, Reductions) {
  struct Case {
    std::int64_t n, digitSum, twice, keepingMasters;
  };
  const Case cases[] = {
      {0, 0, 0, 0},       {7, 7, 7, 7},        {10, 1, 1, 1},      {11, 2, 2, 11},
      {22, 4, 4, 22},     {29, 11, 2, 2},      {199, 19, 10, 10},  {1972, 19, 10, 10},
      {2999, 29, 11, 11}, {3799, 28, 10, 10},  {9991, 28, 10, 10}, {3999, 30, 3, 3},
      {8999, 35, 8, 8},   {29999, 38, 11, 11}, {9999, 36, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(DigitSum(c.n), c.digitSum);
    EXPECT_EQ(ReduceTwice(c.n), c.twice);
    EXPECT_EQ(ReduceKeepingMasters(c.n), c.keepingMasters);
  }
}

TEST(Numerology, UpperCasingAndFoldingOfLatinLetters) {
  EXPECT_EQ(UpperCaseAndFold("José"), "JOSE");
  EXPECT_EQ(UpperCaseAndFold("àáâãäå èéêë ìíîï òóôõö ùúûü ý"), "AAAAAA EEEE IIII OOOOO UUUU Y");
  // These stay as they are (upper-cased where Latin-1 has a capital): no "SS" for ß.
  EXPECT_EQ(UpperCaseAndFold("æçðñøþß÷ÿ"), "ÆÇÐÑØÞß÷ÿ");
  EXPECT_EQ(UpperCaseAndFold("Œuvre ƒ"), "ŒUVRE ƒ");
  // Malformed UTF-8 reads as replacement characters and counts nothing.
  EXPECT_EQ(UpperCaseAndFold("a\xFF"
                             "b\xC3"),
            "A\xEF\xBF\xBD"
            "B\xEF\xBF\xBD");
}

TEST(Numerology, SplittingANameIntoWords) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(SplitNameWords("  John   Smith "), (Words{"JOHN", " ", "SMITH"}));
  EXPECT_EQ(SplitNameWords("Ann  Lee"), (Words{"ANN", " LEE"}));
  EXPECT_EQ(SplitNameWords("Jean-Luc\tPicard"), (Words{"JEAN-LUC\tPICARD"}));
  EXPECT_EQ(SplitNameWords("   "), Words{});
}

TEST(Numerology, WordTotalsCountLettersAndDigits) {
  EXPECT_EQ(WordTotal("JOHN"), 18);
  EXPECT_EQ(WordTotal("smith"), 17);
  EXPECT_EQ(WordTotal("R2D2"), 10);
  EXPECT_EQ(WordTotal("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 103);  // no letter is worth 9
  EXPECT_EQ(WordTotal("Ø-ß!"), 0);
}

struct NameCase {
  const char* name;
  std::vector<std::int64_t> totals;
  int root, compound;
};

TEST(Numerology, NameNumbers) {
  const NameCase cases[] = {
      {"John Smith", {18, 17}, 8, 17},
      {"John", {18}, 9, 18},  // 18 reduces to 9 < 10, so the unreduced total is the compound
      {"A", {1}, 1, 0},
      {"Ann Lee", {11, 13}, 6, 15},  // ANN stays 11
      {"7", {7}, 7, 0},
      {"R2D2", {10}, 1, 10},
      {"José", {16}, 7, 16},
      {"JOSE", {16}, 7, 16},
      {"john   smith", {18, 0, 17}, 8, 17},  // three spaces make a word worth nothing
      {"!!! ???", {0, 0}, 0, 0},
      {"Mary", {8}, 8, 0},
      {"ZZZZA John", {29, 18}, 2, 11},        // a word of 29 gives 2, not 11
      {"ZZZA ZZZA ZB", {22, 22, 9}, 8, 0},    // 53: a single-digit reduction, no compound
      {"ZZZA ZZZA ZD", {22, 22, 11}, 1, 10},  // 55: its digit sum is the compound
      {"ZZZA ZZZA ZZZA ZZZA ZZZA ZZZA ZZZA ZZZA ZZZA A",
       {22, 22, 22, 22, 22, 22, 22, 22, 22, 1},
       1,
       10},  // 199 -> 19 -> 10
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChartResult r;
    ComputeNameNumbers(c.name, r);
    EXPECT_EQ(r.NameWordTotals, c.totals);
    EXPECT_EQ(r.NameWordCount, static_cast<std::int64_t>(c.totals.size()));
    EXPECT_EQ(r.NameRoot, c.root);
    EXPECT_EQ(r.NameCompound, c.compound);
  }
}

TEST(Numerology, ABlankNameLeavesTheNameNumbersAsTheyWere) {
  ChartResult r;
  ComputeNameNumbers("John Smith", r);
  ComputeNameNumbers("   ", r);
  EXPECT_EQ(r.NameRoot, 8);
  EXPECT_EQ(r.NameCompound, 17);
  EXPECT_EQ(r.NameWordCount, 2);
  // A name without a compound empties the compound of the one before.
  ComputeNameNumbers("A", r);
  EXPECT_EQ(r.NameCompound, 0);
  EXPECT_EQ(r.NameWordTotals, std::vector<std::int64_t>{1});
}

TEST(Numerology, NamesOfAnyLengthCountEveryWordWithoutOverflow) {
  std::string name;
  for (int i = 0; i < 120; ++i) {
    name += "Ann ";  // 11 each, kept whole
  }
  ChartResult r;
  ComputeNameNumbers(name, r);
  EXPECT_EQ(r.NameWordCount, 120);
  // 1320 -> 6: its digit sum is below 10, so there is no compound.
  EXPECT_EQ(r.NameRoot, 6);
  EXPECT_EQ(r.NameCompound, 0);

  // A single word far beyond 32767: 6000 letters Z are worth 42000.
  ComputeNameNumbers(std::string(6000, 'z'), r);
  EXPECT_EQ(r.NameWordTotals, std::vector<std::int64_t>{42000});
  EXPECT_EQ(r.NameRoot, 6);  // 42000 -> 6, below 10: the total itself stands for S
  EXPECT_EQ(r.NameCompound, 0);
}

TEST(Numerology, BirthNumbersAndCard) {
  struct Case {
    int day, month, year;
    int birth, birthCompound, lifePath, lifePathCompound, card;
  };
  const Case cases[] = {
      {22, 11, 1972, 4, 22, 7, 43, 0},
      {29, 2, 2000, 2, 29, 6, 0, 2},
      {19, 1, 1900, 1, 19, 3, 0, 19},  // 19 -> 10 -> 1 in the life path too
      {11, 11, 2000, 2, 11, 6, 24, 11},
      {1, 1, 1901, 1, 0, 4, 0, 1},  // 1901 -> 11 is reduced: only the input is tested
      {31, 12, 2099, 4, 31, 9, 0, 4},
      {28, 9, 1980, 1, 28, 1, 19, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
    ChartResult r;
    r.BirthDay = static_cast<std::uint8_t>(c.day);
    r.BirthMonth = static_cast<std::uint8_t>(c.month);
    r.BirthYear = static_cast<std::int16_t>(c.year);
    ComputeBirthNumbers(r);
    EXPECT_EQ(r.BirthNumber, c.birth);
    EXPECT_EQ(r.BirthCompound, c.birthCompound);
    EXPECT_EQ(r.LifePathRoot, c.lifePath);
    EXPECT_EQ(r.LifePathCompound, c.lifePathCompound);
    EXPECT_EQ(r.ArcanaIndex, c.card);
  }
}

TEST(Numerology, CardsOfEveryDay) {
  const int expected[32] = {-1, 1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                            16, 17, 18, 19, 20, 21, 0, 5, 6, 7, 8,  9,  1,  2,  3,  4};
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(ArcanaOfDay(day), expected[day]) << day;
  }
}

}  // namespace
}  // namespace velmorix::chart
