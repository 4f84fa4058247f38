// The birthday tables and the short notes: every day of a leap year in its form.
#include "tables/birthday_tables.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "tables/notes.h"
#include "tables/sign_tables.h"
#include "text_checks.h"

namespace velmorix::tables {
namespace {

using tests::IsPrintableAscii;
using tests::SentenceCount;

// Two or three capitalised words or hyphenated terms joined by ", ".
bool IsTermList(std::string_view text) {
  static const std::regex kTerms(
      "[A-Z][a-z]+(-[A-Za-z][a-z]*)*(, [A-Z][a-z]+(-[A-Za-z][a-z]*)*){1,2}");
  return std::regex_match(text.begin(), text.end(), kTerms);
}

TEST(BirthdayTables, EveryDayOfALeapYearHasItsFourTexts) {
  constexpr std::string_view kPrefix = "The Day of ";
  std::set<std::string_view> titles;
  int days = 0;
  int questions = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= MonthLength[static_cast<std::size_t>(month)]; ++day) {
      SCOPED_TRACE(testing::Message() << day << "/" << month);
      ASSERT_TRUE(IsBirthdayKey(day, month));
      ++days;
      const std::string_view title = DayTitle(day, month);
      ASSERT_TRUE(title.starts_with(kPrefix)) << title;
      const std::string_view rest = title.substr(kPrefix.size());
      EXPECT_GE(rest.size(), 4U) << title;
      EXPECT_LE(rest.size(), 32U) << title;
      const auto words = std::count(rest.begin(), rest.end(), ' ') + 1;
      EXPECT_GE(words, 1);
      EXPECT_LE(words, 3) << title;
      EXPECT_TRUE(titles.insert(title).second) << "title used twice: " << title;

      const std::string_view strengths = DayStrengths(day, month);
      EXPECT_TRUE(IsTermList(strengths)) << strengths;
      EXPECT_GE(strengths.size(), 20U) << strengths;
      EXPECT_LE(strengths.size(), 50U) << strengths;
      const std::string_view weaknesses = DayWeaknesses(day, month);
      EXPECT_TRUE(IsTermList(weaknesses)) << weaknesses;
      EXPECT_GE(weaknesses.size(), 15U) << weaknesses;
      EXPECT_LE(weaknesses.size(), 50U) << weaknesses;

      const std::string_view meditation = DayMeditation(day, month);
      EXPECT_GE(meditation.size(), 15U) << meditation;
      EXPECT_LE(meditation.size(), 150U) << meditation;
      EXPECT_FALSE(meditation.ends_with('.')) << meditation;  // the popup adds the full stop
      questions += meditation.ends_with('?') ? 1 : 0;
      for (const std::string_view text : {title, strengths, weaknesses, meditation}) {
        EXPECT_TRUE(IsPrintableAscii(text)) << text;
      }
    }
  }
  EXPECT_EQ(days, 366);
  EXPECT_GT(questions, 0);
}

TEST(BirthdayTables, OnlyRealDaysAreKeys) {
  EXPECT_TRUE(IsBirthdayKey(29, 2));
  EXPECT_TRUE(IsBirthdayKey(31, 12));
  EXPECT_FALSE(IsBirthdayKey(30, 2));
  EXPECT_FALSE(IsBirthdayKey(31, 4));
  EXPECT_FALSE(IsBirthdayKey(0, 1));
  EXPECT_FALSE(IsBirthdayKey(1, 13));
  // 29 February and 1 March are neighbours with texts of their own.
  EXPECT_NE(DayTitle(29, 2), DayTitle(1, 3));
  EXPECT_NE(DayTitle(28, 2), DayTitle(29, 2));
}

TEST(Notes, DefinitionsAndCredits) {
  EXPECT_EQ(SentenceCount(SunSignDefinition()), 3);
  EXPECT_EQ(SentenceCount(AscendantDefinition()), 2);
  EXPECT_NE(AscendantDefinition().find("eastern horizon"), std::string_view::npos);
  for (const std::string_view line : CreditsLines()) {
    EXPECT_FALSE(line.empty());
    EXPECT_TRUE(IsPrintableAscii(line));
  }
}

}  // namespace
}  // namespace velmorix::tables
