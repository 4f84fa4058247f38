/*
 * Checks the DateTime value type: its zero point, calendar arithmetic across day, month, leap-day
 * and epoch boundaries, and that Fields and FromCalendar round-trip. A short check of the
 * Gregorian leap-year rule is included.
 */
#include "astronomy/date_time.h"

#include <gtest/gtest.h>

namespace velmorix::astronomy {
namespace {

TEST(DateTime, ZeroValueIsTheEpochOf1899) {
  EXPECT_EQ(DateTime().ToIsoText(), "1899-12-30 00:00:00");
  EXPECT_EQ(DateTime::FromDate(1899, 12, 30), DateTime());
}

TEST(DateTime, CalendarAdditionsCrossBoundaries) {
  struct Case {
    DateTime value;
    const char* text;
  };
  const DateTime start = DateTime::FromCalendar({1972, 11, 22, 11, 45, 0});
  // The cases cover a month end, where 31 January plus one month lands on 29 February 2000, a step
  // 56 hours back past the 1899 zero point, and a step past 2099.
  const Case cases[] = {
      {start.AddHours(-2), "1972-11-22 09:45:00"},
      {DateTime::FromCalendar({2000, 3, 1, 1, 0, 0}).AddHours(-2), "2000-02-29 23:00:00"},
      {DateTime::FromCalendar({2001, 3, 1, 1, 0, 0}).AddHours(-2), "2001-02-28 23:00:00"},
      {DateTime::FromDate(1999, 12, 31).AddHours(24).AddMinutes(5), "2000-01-01 00:05:00"},
      {DateTime::FromDate(1900, 1, 1).AddHours(-56), "1899-12-29 16:00:00"},
      {DateTime::FromDate(2099, 12, 31).AddHours(24 + 12), "2100-01-01 12:00:00"},
      {DateTime::FromDate(2000, 1, 31).AddMonths(1), "2000-02-29 00:00:00"},
      {DateTime::FromDate(1900, 1, 1).AddMonths(11).AddDays(30), "1900-12-31 00:00:00"},
      {DateTime::FromDate(2000, 5, 15).AddMonths(-7), "1999-10-15 00:00:00"},
      {DateTime::FromDate(2000, 1, 1).AddMinutes(-30), "1999-12-31 23:30:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToIsoText(), c.text);
  }
}

TEST(DateTime, FieldsRoundTripOverTwoCenturies) {
  DateTime t = DateTime::FromCalendar({1899, 12, 1, 0, 0, 0});
  // Each step adds 7 days 5 hours, so the hour moves by 5 every step and the round trip is tested
  // at varied hours across about two centuries.
  for (int step = 0; step < 200 * 365; step += 7) {
    const CalendarFields f = t.Fields();
    ASSERT_EQ(DateTime::FromCalendar(f), t) << t.ToIsoText();
    t = t.AddHours(7 * 24 + 5);
  }
}

TEST(DateTime, GregorianLeapYears) {
  // 2000 is divisible by 400, and 1900 is a century year that is not.
  EXPECT_TRUE(IsGregorianLeapYear(2000));
  EXPECT_TRUE(IsGregorianLeapYear(2096));
  EXPECT_FALSE(IsGregorianLeapYear(1900));
  EXPECT_FALSE(IsGregorianLeapYear(2001));
}

}  // namespace
}  // namespace velmorix::astronomy
