// The birthday tables and the short notes: every day of a leap year in its form.
#include "tables/birthday_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chart/calculate_chart.h"
#include "support/readings.h"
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
      SCOPED_TRACE(::testing::Message() << day << "/" << month);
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

struct Day {
  int day = 0;
  int month = 0;
};

// Every day of a leap year, 29 February included, in calendar order.
std::vector<Day> DaysOfALeapYear() {
  std::vector<Day> days;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= MonthLength[static_cast<std::size_t>(month)]; ++day) {
      days.push_back({day, month});
    }
  }
  return days;
}

std::string Lower(std::string_view text) {
  std::string lower;
  for (const char c : text) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

// Letters and digits only, in lower case: two texts that differ only in case, spaces or
// punctuation fold to the same string.
std::string Folded(std::string_view text) {
  std::string folded;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return folded;
}

// The terms of a strengths or weaknesses list as a set, in lower case: the order of the
// terms does not matter.
std::set<std::string> TermSet(std::string_view list) {
  std::set<std::string> terms;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(", ", start), list.size());
    terms.insert(Lower(list.substr(start, end - start)));
    start = end + 2;
  }
  return terms;
}

TEST(BirthdayTables, NoMeditationEndsInAFullStopOrAnExclamationMark) {
  // The popup ends the meditation with a full stop unless it ends in a question mark, so a
  // closing "!" would show as "!." and a closing "." as "..".
  for (const Day& d : DaysOfALeapYear()) {
    const std::string_view meditation = DayMeditation(d.day, d.month);
    EXPECT_FALSE(meditation.ends_with('!')) << d.day << "/" << d.month << ": " << meditation;
    EXPECT_FALSE(meditation.ends_with('.')) << d.day << "/" << d.month << ": " << meditation;
  }
}

TEST(BirthdayTables, EveryMeditationIsItsOwn) {
  std::map<std::string, Day> seen;
  for (const Day& d : DaysOfALeapYear()) {
    const auto [it, inserted] = seen.emplace(Folded(DayMeditation(d.day, d.month)), d);
    EXPECT_TRUE(inserted) << d.day << "/" << d.month << " repeats the meditation of "
                          << it->second.day << "/" << it->second.month << ": "
                          << DayMeditation(d.day, d.month);
  }
}

TEST(BirthdayTables, NoTwoDaysShareTheirStrengthsOrTheirWeaknesses) {
  std::map<std::set<std::string>, Day> strengths;
  std::map<std::set<std::string>, Day> weaknesses;
  for (const Day& d : DaysOfALeapYear()) {
    SCOPED_TRACE(::testing::Message() << d.day << "/" << d.month);
    const auto [s, newStrengths] = strengths.emplace(TermSet(DayStrengths(d.day, d.month)), d);
    EXPECT_TRUE(newStrengths) << "the strengths of " << s->second.day << "/" << s->second.month
                              << ": " << DayStrengths(d.day, d.month);
    const auto [w, newWeaknesses] = weaknesses.emplace(TermSet(DayWeaknesses(d.day, d.month)), d);
    EXPECT_TRUE(newWeaknesses) << "the weaknesses of " << w->second.day << "/" << w->second.month
                               << ": " << DayWeaknesses(d.day, d.month);
  }
}

// The words by which a text names a sign: its name and the figure of its symbol.
struct SignWord {
  int sign;  // 1 Aries .. 12 Pisces
  std::string_view word;
};
constexpr std::array<SignWord, 26> kSignWords = {{
    {1, "aries"},       {1, "ram"},       {2, "taurus"},        {2, "bull"},
    {3, "gemini"},      {3, "twins"},     {4, "cancer"},        {4, "crab"},
    {5, "leo"},         {5, "lion"},      {6, "virgo"},         {6, "maiden"},
    {7, "libra"},       {7, "scales"},    {8, "scorpio"},       {8, "scorpion"},
    {9, "sagittarius"}, {9, "archer"},    {9, "centaur"},       {10, "capricorn"},
    {10, "goat"},       {11, "aquarius"}, {11, "water bearer"}, {11, "water-bearer"},
    {12, "pisces"},     {12, "fishes"},
}};

// The signs that a text names, each word matched whole and in any case ("Ram's" names
// Aries, "ramble" does not).
std::set<int> SignsNamedIn(std::string_view text) {
  const std::string lower = Lower(text);
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  std::set<int> signs;
  for (const SignWord& w : kSignWords) {
    for (std::size_t at = lower.find(w.word); at != std::string::npos;
         at = lower.find(w.word, at + 1)) {
      const std::size_t end = at + w.word.size();
      if ((at == 0 || !isLetter(lower[at - 1])) && (end == lower.size() || !isLetter(lower[end]))) {
        signs.insert(w.sign);
      }
    }
  }
  return signs;
}

// How many of the sampled years of 1900 to 2099 (every seventh; every fourth for 29
// February) the program gives each Sun sign for a birth at noon GMT on that day.
std::map<int, int> SunSignsOver1900To2099(const Day& d) {
  const bool leapDay = d.day == 29 && d.month == 2;
  std::map<int, int> count;
  for (int year = leapDay ? 1904 : 1900; year <= 2099; year += leapDay ? 4 : 7) {
    const chart::ChartResult result = testing::ReadingOn(d.day, d.month, year);
    EXPECT_TRUE(result.InputsValid) << d.day << "/" << d.month << "/" << year;
    ++count[result.SunSign];
  }
  return count;
}

TEST(BirthdayTables, TheSignsADayNamesAreTheSignsTheProgramGivesThatDay) {
  int namingDays = 0;
  for (const Day& d : DaysOfALeapYear()) {
    std::set<int> named;
    for (const std::string_view text :
         {DayTitle(d.day, d.month), DayStrengths(d.day, d.month), DayWeaknesses(d.day, d.month),
          DayMeditation(d.day, d.month)}) {
      named.merge(SignsNamedIn(text));
    }
    if (named.empty()) {
      continue;
    }
    ++namingDays;
    SCOPED_TRACE(::testing::Message() << d.day << "/" << d.month << ", " << DayTitle(d.day, d.month)
                                      << ": " << DayMeditation(d.day, d.month));
    const std::map<int, int> given = SunSignsOver1900To2099(d);
    int most = 0;
    for (const auto& [sign, years] : given) {
      most = std::max(most, years);
    }
    for (const auto& [sign, years] : given) {
      // The sign of most years (both, if two share the most) must be named; on a cusp the
      // text names the other sign as well.
      if (years == most) {
        EXPECT_EQ(named.count(sign), 1U)
            << "the program gives " << SignName[static_cast<std::size_t>(sign)] << " in " << years
            << " of the sampled years";
      }
    }
    for (const int sign : named) {
      EXPECT_EQ(given.count(sign), 1U)
          << "names " << SignName[static_cast<std::size_t>(sign)]
          << ", which the program never gives on this day in the sampled years";
    }
  }
  EXPECT_GT(namingDays, 0);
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
