/*
 * Tests how LeadingNumber reads a number from the start of a text and how ParseBirthDetails turns
 * a typed day, a month index, a year and a time into the birth fields of a ChartResult. A date
 * failure returns a Message with its text, icon and focus target, and it leaves InputsValid false.
 * A time failure also returns a message, but InputsValid stays true and the hour and minute that
 * were already stored are kept. From an accepted date and time the parser derives local and
 * universal moments from the zone offset and the LMT correction, and from them the Sun longitude,
 * sign and ruler.
 */
#include "chart/parse_birth_details.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/leading_number.h"
#include "text/ascii.h"

namespace velmorix::chart {
namespace {

// Leaves ZoneOffset and LmtCorrection at their defaults; an empty time stands for noon without the
// correction.
BirthDetails Date(std::string day, std::int16_t month, std::string year, std::string time = "") {
  BirthDetails d;
  d.DayText = std::move(day);
  d.MonthIndex = month;
  d.YearText = std::move(year);
  d.TimeText = std::move(time);
  return d;
}

TEST(LeadingNumber, ReadsThePlainDecimalNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  };
  // Spaces and one sign may come first, but a tab may not. Hex, "inf" and "nan" read as 0. An
  // exponent without digits is dropped. Overflow is clamped to the largest double and underflow
  // gives 0.
  const Case cases[] = {
      {"22", 22},        {"  7", 7},
      {"+5", 5},         {"-3", -3},
      {"28.6", 28.6},    {".5", 0.5},
      {"5.", 5},         {"1e3", 1000},
      {"2.5E-1x", 0.25}, {"12abc", 12},
      {"5e", 5},         {"5e+", 5},
      {"abc", 0},        {"", 0},
      {"-", 0},          {".", 0},
      {"0x1A", 0},       {"inf", 0},
      {"nan", 0},        {"1,5", 1},
      {"1 2", 1},        {"\t5", 0},
      {"--5", 0},        {"1e999", 1.7976931348623157e308},
      {"1e-999", 0},     {"-1e999", -1.7976931348623157e308},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(LeadingNumber, DigitRunsOfAnyLengthNeitherOverflowNorCrash) {
  EXPECT_EQ(LeadingNumber(std::string(400, '9')), 1.7976931348623157e308);
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(LeadingNumber(std::string(400, '0') + "7"), 7.0);
}

struct DateCase {
  const char* name;
  BirthDetails details;
  std::optional<Message> message;
};

TEST(ParseBirthDetails, DateChecksStopAtTheFirstFailure) {
  const Message invalidDay{kInvalidDay, MessageIcon::Exclamation, FocusTarget::Text2};
  const Message invalidDate{kInvalidDate, MessageIcon::Exclamation, FocusTarget::Text2};
  const Message outOfRange{kYearOutOfRange, MessageIcon::None, FocusTarget::Text4};
  const Message notLeap{kInvalidDate, MessageIcon::Exclamation, FocusTarget::Unchanged};
  const DateCase cases[] = {
      {"no month chosen", Date("5", -1, "2000"), std::nullopt},
      {"blank day", Date("  ", 3, "2000"), std::nullopt},
      {"blank year", Date("5", 3, " "), std::nullopt},
      {"31 April", Date("31", 4, "2000"), invalidDay},
      {"blank month entry", Date("5", 0, "2000"), invalidDay},
      {"day 0", Date("0", 1, "2000"), invalidDate},
      {"day of letters", Date("x", 1, "2000"), invalidDate},
      {"day 31.5", Date("31.5", 1, "2000"), invalidDay},
      {"year 2", Date("5", 1, "2"), invalidDate},
      {"year 12000", Date("5", 1, "12000"), invalidDate},
      {"year 1899", Date("5", 1, "1899"), outOfRange},
      {"year 2100", Date("5", 1, "2100"), outOfRange},
      {"year 2099.5", Date("5", 1, "2099.5"), outOfRange},
      {"29 February 1900", Date("29", 2, "1900"), notLeap},
      {"29 February 1999", Date("29", 2, "1999"), notLeap},
      {"29 February 2001", Date("29", 2, "2001"), notLeap},
      {"28.6 February 2001 rounds to the 29th", Date("28.6", 2, "2001"), notLeap},
      {"29 February 2000", Date("29", 2, "2000"), std::nullopt},
      {"29 February 2096", Date("29", 2, "2096"), std::nullopt},
      {"28.5 February 2001 rounds to the 28th", Date("28.5", 2, "2001"), std::nullopt},
      {"a day with a huge digit run", Date(std::string(500, '9'), 1, "2000"), invalidDay},
  };
  // Each case starts with InputsValid set to true, so the check below also shows whether the
  // parser clears it.
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChartResult r;
    r.InputsValid = true;
    EXPECT_EQ(ParseBirthDetails(c.details, r), c.message);
    // A case with no month chosen, or with a blank day or year, returns no message but is still
    // not valid. Only a complete date with no message stays valid.
    EXPECT_EQ(r.InputsValid, !c.message && c.details.MonthIndex >= 0 &&
                                 !text::TrimBlanks(c.details.DayText).empty() &&
                                 !text::TrimBlanks(c.details.YearText).empty());
  }
}

TEST(ParseBirthDetails, StoresTheRoundedDate) {
  ChartResult r;
  // " 28.6" rounds to day 29 and "2000.4" to year 2000, so 29 February passes the leap check. The
  // empty time gives noon.
  EXPECT_EQ(ParseBirthDetails(Date(" 28.6", 2, "2000.4"), r), std::nullopt);
  EXPECT_TRUE(r.InputsValid);
  EXPECT_EQ(r.BirthDay, 29);
  EXPECT_EQ(r.BirthMonth, 2);
  EXPECT_EQ(r.BirthYear, 2000);
  EXPECT_EQ(r.LocalBirthTime.ToIsoText(), "2000-02-29 12:00:00");
}

struct TimeCase {
  const char* time;
  std::int16_t lmt;
  int hour, minute;  // expected; the previous values are 17:41
  // An empty message means no message was returned.
  std::string_view message;
};

TEST(ParseBirthDetails, TimeOfDay) {
  // The LMT correction shifts the hour and is then held within 0 to 24. For example 22 + 3 = 25
  // becomes 24:00 and the minute is set to 0, while 1 - 3 = -2 becomes hour 0 and keeps the 40
  // minutes. In "23:75" the hour is stored before the minute fails, so 23 replaces 17 while 41
  // stays.
  const TimeCase cases[] = {
      {"7:5", 0, 7, 5, {}},
      {"7.30", 0, 7, 30, {}},
      {"13", 0, 13, 0, {}},
      {"13:", 0, 13, 0, {}},
      {":45", 0, 0, 45, {}},
      {" 07:30 ", 0, 7, 30, {}},
      {"7\xC2\xB7"
       "30",
       0,
       7,
       30,
       {}},                // a two-byte separator is one character
      {"", 2, 12, 0, {}},  // no time: noon, without the correction
      {"0730", 0, 17, 41, kInvalidTime},
      {"7:30pm", 0, 17, 41, kUse24Hour},
      {"9AM", 0, 17, 41, kUse24Hour},
      {"23:75", 0, 23, 41, kInvalidTime},
      {"24:00", 0, 17, 41, kInvalidTime},
      {"22:40", 3, 24, 0, {}},  // 25 o'clock is held at 24:00
      {"21:40", 3, 24, 40, {}},
      {"01:40", -3, 0, 40, {}},
      {"99999999999999999999:10", 0, 17, 41, kInvalidTime},
      {"10:99999999999999999999", 0, 10, 41, kInvalidTime},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.time);
    ChartResult r;
    r.BirthHour = 17;
    r.BirthMinute = 41;
    BirthDetails d = Date("1", 3, "1990", c.time);
    d.LmtCorrection = c.lmt;
    const auto message = ParseBirthDetails(d, r);
    EXPECT_TRUE(r.InputsValid);  // time errors let the calculation go on
    EXPECT_EQ(r.BirthHour, c.hour);
    EXPECT_EQ(r.BirthMinute, c.minute);
    EXPECT_EQ(message ? message->text : std::string_view{}, c.message);
    if (message) {
      EXPECT_EQ(message->focus, FocusTarget::Text12);
      EXPECT_EQ(message->icon, MessageIcon::Exclamation);
    }
  }
}

TEST(ParseBirthDetails, LocalAndUniversalTimes) {
  struct Case {
    BirthDetails details;
    const char* local;
    const char* universal;
  };
  auto with = [](BirthDetails d, std::int16_t zone, std::int16_t lmt) {
    d.ZoneOffset = zone;
    d.LmtCorrection = lmt;
    return d;
  };
  // The universal time is the local time minus the zone offset. For example 11:45 at zone 2 gives
  // 09:45, and 01:00 at zone 2 goes back to the previous day.
  const Case cases[] = {
      {with(Date("22", 11, "1972", "11:45"), 2, 0), "1972-11-22 11:45:00", "1972-11-22 09:45:00"},
      {with(Date("1", 3, "2000", "01:00"), 2, 0), "2000-03-01 01:00:00", "2000-02-29 23:00:00"},
      {with(Date("1", 3, "2001", "01:00"), 2, 0), "2001-03-01 01:00:00", "2001-02-28 23:00:00"},
      {with(Date("31", 12, "1999", "22:40"), -5, 3), "2000-01-01 00:00:00", "2000-01-01 05:00:00"},
      {with(Date("1", 1, "1900", "01:40"), 12, -3), "1900-01-01 00:40:00", "1899-12-31 12:40:00"},
  };
  for (const Case& c : cases) {
    ChartResult r;
    ParseBirthDetails(c.details, r);
    EXPECT_EQ(r.LocalBirthTime.ToIsoText(), c.local);
    EXPECT_EQ(r.UniversalBirthTime.ToIsoText(), c.universal);
  }
}

// After the failure the typed text is still stored, but the local time keeps the 12:30 from the
// earlier call.
TEST(ParseBirthDetails, AFailedTimeKeepsThePreviousHourAndMinute) {
  ChartResult r;
  ParseBirthDetails(Date("5", 6, "1980", "12:30"), r);
  const auto message = ParseBirthDetails(Date("5", 6, "1980", "9am"), r);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, kUse24Hour);
  EXPECT_EQ(r.BirthTimeText, "9am");
  EXPECT_EQ(r.LocalBirthTime.ToIsoText(), "1980-06-05 12:30:00");
}

TEST(ParseBirthDetails, StoresTheSunSignAndItsRuler) {
  ChartResult r;
  BirthDetails d = Date("22", 6, "1972", "12:00");
  d.ZoneOffset = 2;
  ParseBirthDetails(d, r);
  EXPECT_NEAR(r.SunLongitude, 90.7434, 1e-4);
  // Subtracting 1e-15 puts a longitude that lies exactly on a boundary into the earlier sign. Here
  // 90.7434 / 30 + 1 = 4.02 gives sign 4.
  EXPECT_EQ(r.SunSignPosition, r.SunLongitude / 30.0 + 1.0 - 1e-15);
  EXPECT_EQ(r.SunSign, 4);
  EXPECT_EQ(r.SunRulerNumber, 2);  // The Moon
}

}  // namespace
}  // namespace velmorix::chart
