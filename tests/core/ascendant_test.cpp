/*
 * Checks the ascendant and midheaven calculations in two ways: fixed moments against known
 * longitudes and signs, then sweeps of 40000 moments that assert every result stays in its allowed
 * range. Ascendant takes a local clock time and a latitude, and Midheaven a clock time and a zone
 * offset. The two sign functions map a longitude in degrees to a sign number, 30 degrees to a
 * sign, so 279.628 / 30 = 9.32 gives sign 10.
 */
#include "astronomy/ascendant.h"

#include <gtest/gtest.h>

#include "astronomy/sun.h"

namespace velmorix::astronomy {
namespace {

// Each case gives clock fields (year, month, day, hour, minute, second), a latitude, the expected
// longitude in degrees and its sign.
TEST(Ascendant, KnownMoments) {
  struct Case {
    CalendarFields localTime;
    double latitude, longitude;
    int sign;
  };
  const Case cases[] = {
      {{2002, 1, 1, 5, 30, 0}, 0.0, 279.628, 10},
      // The correction uses the absolute latitude: the south gets the same January term.
      {{2002, 1, 1, 5, 30, 0}, -33.75, 311.845, 11},
      {{2002, 1, 1, 5, 30, 0}, 33.75, 311.845, 11},
      {{1972, 6, 22, 11, 30, 0}, 33.9, 138.749, 5},
  };
  for (const Case& c : cases) {
    // The local fields go in unchanged; Ascendant takes no zone offset.
    const double longitude = Ascendant(DateTime::FromCalendar(c.localTime), c.latitude);
    EXPECT_NEAR(longitude, c.longitude, 1e-3) << c.latitude;
    EXPECT_EQ(AscendantSignOf(longitude), c.sign) << c.latitude;
  }
}

TEST(Ascendant, SecondsOfTheClockTimeAreNotUsed) {
  const double withSeconds = Ascendant(DateTime::FromCalendar({2002, 1, 1, 5, 30, 59}), 10.0);
  const double without = Ascendant(DateTime::FromCalendar({2002, 1, 1, 5, 30, 0}), 10.0);
  EXPECT_NEAR(withSeconds, without, 1e-3);  // only the Sun's own motion differs
}

TEST(Ascendant, SignPositionIsRoundedToSinglePrecision) {
  // 30 degrees: 1.999999999999999 rounds to 2.0f, so the ascendant is Taurus.
  EXPECT_EQ(AscendantSignOf(30.0), 2);
  // 29.99 lies far enough below 30 that single-precision rounding cannot lift it into Taurus.
  EXPECT_EQ(AscendantSignOf(29.99), 1);
  // Just below a full turn the rounding reaches 13, which is Aries.
  EXPECT_EQ(AscendantSignOf(360.0 - 1e-5), 1);
  EXPECT_EQ(AscendantSignOf(360.0), 1);
  // 359.99 stays Pisces; only values within float rounding of 360 wrap to Aries.
  EXPECT_EQ(AscendantSignOf(359.99), 12);
}

TEST(Midheaven, KnownMoments) {
  // The second argument is the zone offset in hours. 185.013 lies between 180 and 210, so the sign
  // is 7.
  EXPECT_NEAR(Midheaven(DateTime::FromCalendar({2002, 1, 1, 4, 0, 0}), 2), 185.013, 1e-3);
  EXPECT_EQ(MidheavenSignOf(Midheaven(DateTime::FromCalendar({2002, 1, 1, 4, 0, 0}), 2)), 7);
  EXPECT_NEAR(Midheaven(DateTime::FromCalendar({1972, 6, 22, 10, 0, 0}), 2), 264.317, 1e-3);
  EXPECT_EQ(MidheavenSignOf(Midheaven(DateTime::FromCalendar({1972, 6, 22, 10, 0, 0}), 2)), 9);
}

TEST(Midheaven, AlwaysBetweenGeminiAndSagittarius) {
  DateTime t = DateTime::FromCalendar({1899, 12, 29, 0, 0, 0});
  // Each step of 2667 minutes (44 h 27 min) shifts the clock time, so 40000 steps span about 203
  // years at scattered hours. i % 25 - 12 cycles the zone through -12..12.
  for (int i = 0; i < 40000; ++i, t = t.AddMinutes(2630 + 37)) {
    const auto zone = static_cast<std::int16_t>(i % 25 - 12);
    const double longitude = Midheaven(t, zone);
    // ASSERT stops at the first bad moment instead of reporting thousands of failures.
    ASSERT_GT(longitude, 85.0) << t.ToIsoText();
    ASSERT_LT(longitude, 265.0) << t.ToIsoText();
    const int sign = MidheavenSignOf(longitude);
    ASSERT_GE(sign, 3);
    ASSERT_LE(sign, 9);
  }
}

TEST(Ascendant, EverySignIsInRange) {
  DateTime t = DateTime::FromCalendar({1899, 12, 29, 0, 0, 0});
  for (int i = 0; i < 40000; ++i, t = t.AddMinutes(2630 + 41)) {
    // Sweeps every whole latitude from -90 to 90, both poles included, with a step of 2671 minutes
    // that differs from the midheaven sweep.
    const double latitude = (i % 181) - 90.0;
    const double longitude = Ascendant(t, latitude);
    // The range is (0, 360]: 360 itself is allowed, and AscendantSignOf maps it to Aries.
    ASSERT_GT(longitude, 0.0);
    ASSERT_LE(longitude, 360.0);
    const int sign = AscendantSignOf(longitude);
    ASSERT_GE(sign, 1);
    ASSERT_LE(sign, 12);
  }
}

}  // namespace
}  // namespace velmorix::astronomy
