#include "astronomy/sun.h"

#include <gtest/gtest.h>

#include "astronomy/time_scales.h"

namespace velmorix::astronomy {
namespace {

TEST(Sun, LongitudesOfKnownMoments) {
  struct Case {
    CalendarFields universalTime;
    double longitude;
    int sign;
  };
  const Case cases[] = {
      {{2000, 1, 1, 12, 0, 0}, 280.5151, 10},
      {{1972, 6, 22, 10, 0, 0}, 90.7434, 4},
      {{2000, 3, 20, 7, 35, 0}, 358.1998, 12},  // the equinox itself is read 44 hours back
      {{2000, 3, 22, 3, 35, 0}, 0.00684, 1},
  };
  for (const Case& c : cases) {
    const DateTime t = DateTime::FromCalendar(c.universalTime);
    const double longitude = SunLongitude(t);
    EXPECT_NEAR(longitude, c.longitude, 1e-4) << t.ToIsoText();
    EXPECT_EQ(SignOfPosition(SignPosition(longitude)), c.sign) << t.ToIsoText();
  }
}

TEST(Sun, AngleFromTheEquinoxCountsFromTheEstimatedInstant) {
  // Ten minutes of motion: the estimate is ten minutes before the reference instant.
  const double angle = SunAngleFromEquinox(DateTime::FromCalendar({2000, 3, 20, 7, 35, 0}));
  EXPECT_NEAR(angle, 10.0 / 1440 / kSunYearDays * 360, 1e-9);
  EXPECT_NEAR(angle, 0.00684, 1e-5);
}

TEST(Sun, AnAngleOfExactlyAFullTurnIsPiscesNotSignZero) {
  // 44 hours after the estimated equinox the angle comes out a hair below 0; a turn added
  // to it rounds onto 360, which stays in range as 0: the longitude is 360, in Pisces.
  const DateTime t = DateTime::FromCalendar({2000, 3, 22, 3, 25, 0});
  const double angle = SunAngleFromEquinox(t.AddHours(-44));
  EXPECT_GE(angle, 0.0);
  EXPECT_LT(angle, 360.0);
  EXPECT_EQ(SunLongitude(t), 360.0);
  EXPECT_EQ(SignOfPosition(SignPosition(SunLongitude(t))), 12);
}

TEST(Sun, SignPositionPutsBoundariesIntoTheEarlierSign) {
  EXPECT_EQ(SignPosition(30.0), 1.999999999999999);
  EXPECT_EQ(SignOfPosition(SignPosition(30.0)), 1);
  EXPECT_EQ(SignOfPosition(SignPosition(30.000001)), 2);
  EXPECT_EQ(SignOfPosition(SignPosition(60.0)), 2);
  EXPECT_EQ(SignOfPosition(SignPosition(360.0)), 12);
}

TEST(Sun, SignOfPositionStaysWithinTheTwelveSigns) {
  EXPECT_EQ(SignOfPosition(13.0), 1);                 // a longitude rounded onto 360
  EXPECT_EQ(SignOfPosition(SignPosition(1e-14)), 1);  // a longitude just above 0
  EXPECT_EQ(SignOfPosition(12.99), 12);
  EXPECT_EQ(SignOfPosition(1.0), 1);
}

TEST(Sun, EverySunLongitudeOfTwoCenturiesIsInRange) {
  DateTime t = DateTime::FromCalendar({1899, 12, 29, 0, 0, 0});
  const DateTime end = DateTime::FromCalendar({2100, 1, 2, 0, 0, 0});
  int count = 0;
  for (; t.SecondsSinceZero() < end.SecondsSinceZero(); t = t.AddMinutes(6 * 60 + 17), ++count) {
    const double longitude = SunLongitude(t);
    ASSERT_GT(longitude, 0.0) << t.ToIsoText();
    ASSERT_LE(longitude, 360.0) << t.ToIsoText();
    const int sign = SignOfPosition(SignPosition(longitude));
    ASSERT_GE(sign, 1);
    ASSERT_LE(sign, 12);
  }
  EXPECT_GT(count, 250000);
}

}  // namespace
}  // namespace velmorix::astronomy
