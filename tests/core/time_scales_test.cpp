#include "astronomy/time_scales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/angles.h"

namespace velmorix::astronomy {
namespace {

TEST(TimeScales, DaysSinceJ2000) {
  struct Case {
    CalendarFields at;
    double days;
  };
  const Case cases[] = {
      {{2000, 1, 1, 12, 0, 0}, 0.0},        {{2000, 1, 1, 0, 0, 0}, -0.5},
      {{1900, 1, 1, 0, 0, 0}, -36525.5},  // a day below the Julian day: no century correction
      {{1900, 3, 1, 0, 0, 0}, -36465.5},    {{2000, 3, 20, 7, 35, 0}, 78.5 + (7 + 35 / 60.0) / 24},
      {{2099, 12, 31, 18, 0, 0}, 36524.25}, {{2000, 1, 1, 12, 0, 36}, 36.0 / 86400},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DaysSinceJ2000(c.at), c.days, 1e-12) << c.at.year << "-" << c.at.month;
  }
}

TEST(TimeScales, EquinoxesStepFromThoseOf2000) {
  EXPECT_NEAR(MarchEquinoxDay(2000), 79.309027777, 1e-8);
  EXPECT_NEAR(MarchEquinoxDay(2001), 443.55154, 1e-5);
  // The reference instant's day count, not a Julian day, sets the year length.
  EXPECT_NEAR(MarchEquinox(1972).yearLength, 365.24252, 1e-5);
  // Up to 2000 the reference moves half a day forward, after 2000 half a day back.
  EXPECT_DOUBLE_EQ(MarchEquinoxDay(1999), MarchEquinoxDay(2000) - MarchEquinox(1999).yearLength);
  EXPECT_NEAR(MarchEquinoxDay(2001), MarchEquinoxDay(2000) - 1.0 + MarchEquinox(2001).yearLength,
              1e-9);
  EXPECT_NEAR(SeptemberEquinoxDay(2000),
              DaysSinceJ2000({2000, 9, 22, 17, 27, 0}) + 0.5 - 10.0 / 1440, 1e-9);
}

TEST(TimeScales, SeasonSineRunsFromTheSeptemberEquinox) {
  // For a year after 2000 the season is read half a day and ten minutes back.
  const int year = 2005;
  const EquinoxEstimate september = SeptemberEquinox(year);
  const DateTime j2000 = DateTime::FromCalendar({2000, 1, 1, 12, 0, 0});
  const auto at = [&](double quarters) {
    const double days = september.day + quarters * september.yearLength / 4 + 0.5 + 10.0 / 1440;
    return j2000.AddMinutes(std::llround(days * 1440));
  };
  EXPECT_NEAR(SeasonSine(at(0)), 0.0, 0.01);
  EXPECT_NEAR(SeasonSine(at(-1)), -100.0, 0.01);       // June: three quarters after last September
  EXPECT_NEAR(SeasonSine(at(-2)), 0.0, 0.01);          // March
  EXPECT_NEAR(SeasonDeclination(at(-3)), 23.5, 1e-4);  // December
}

TEST(TimeScales, SiderealAngle) {
  EXPECT_DOUBLE_EQ(LocalMeanSiderealAngle(0.0, 0.0), 280.46061837);
  EXPECT_NEAR(LocalMeanSiderealAngle(1.0, 30.0), Mod360(280.46061837 + 360.98564736629 + 30), 1e-9);
  // Taken half a day on and lowered by 1.9170075 degrees.
  const DateTime t = DateTime::FromCalendar({2000, 1, 1, 0, 0, 0});
  EXPECT_NEAR(LMSTAngle(t, 30.0), 280.46061837 + 30 - 1.9170075, 1e-9);
}

}  // namespace
}  // namespace velmorix::astronomy
