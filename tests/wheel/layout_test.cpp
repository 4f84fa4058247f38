// The glyphs of bodies close together are spread apart, in their zodiac order and as little
// as they must; longitudes turn into the wheel's angles with the left point at 9 o'clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "wheel/wheel_layout.h"

namespace velmorix::wheel {
namespace {

// The glyphs, in zodiac order from the one after the widest empty stretch, keep at least
// the gap between neighbours all round the circle, and keep the order of their longitudes.
void ExpectSpreadInOrder(const std::vector<double>& longitudes, const std::vector<double>& spread,
                         double gap) {
  ASSERT_EQ(spread.size(), longitudes.size());
  std::vector<std::size_t> byLongitude(longitudes.size());
  std::iota(byLongitude.begin(), byLongitude.end(), std::size_t{0});
  std::sort(byLongitude.begin(), byLongitude.end(),
            [&](std::size_t a, std::size_t b) { return longitudes[a] < longitudes[b]; });
  for (std::size_t k = 0; k < byLongitude.size(); ++k) {
    const std::size_t a = byLongitude[k];
    const std::size_t b = byLongitude[(k + 1) % byLongitude.size()];
    EXPECT_GE(spread[a], 0.0);
    EXPECT_LT(spread[a], 360.0);
    if (byLongitude.size() > 1) {
      // Going on round the zodiac from a to b, the glyphs are as far apart as the gap asks.
      const double ahead = std::fmod(spread[b] - spread[a] + 720.0, 360.0);
      EXPECT_GE(ahead, gap - 1e-9) << "between " << longitudes[a] << " and " << longitudes[b];
    }
  }
}

TEST(SpreadLongitudes, BodiesFarApartStayWhereTheyAre) {
  const std::vector<double> longitudes = {10.0, 100.0, 200.0, 359.5};
  const std::vector<double> spread = SpreadLongitudes(longitudes, 8.0);
  for (std::size_t k = 0; k < longitudes.size(); ++k) {
    EXPECT_DOUBLE_EQ(spread[k], longitudes[k]);
  }
}

TEST(SpreadLongitudes, AClusterSpreadsAboutItsMiddleInOrder) {
  struct Case {
    std::vector<double> longitudes;
    double gap;
  };
  const Case cases[] = {
      {{50.0, 51.0}, 8.0},                                // two: 46.5 and 54.5
      {{45.2, 40.1, 47.0, 55.3, 58.0}, 8.0},              // the order given is not the zodiac's
      {{358.0, 2.0, 1.0, 359.0}, 8.0},                    // across 0 degrees Aries
      {{44.8, 50.1, 55.9, 65.4, 66.2, 70.3, 72.0}, 8.0},  // the stellium of 5 May 2000
      {{10.0, 10.0, 10.0}, 6.0},                          // at one longitude, kept in their order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitudes.front());
    const std::vector<double> spread = SpreadLongitudes(c.longitudes, c.gap);
    ExpectSpreadInOrder(c.longitudes, spread, c.gap);
    // About their middle: the shifts add up to nothing.
    double shifts = 0.0;
    for (std::size_t k = 0; k < spread.size(); ++k) {
      shifts += LongitudeDifference(spread[k], c.longitudes[k]);
    }
    EXPECT_NEAR(shifts, 0.0, 1e-9);
  }
  const std::vector<double> two = SpreadLongitudes({50.0, 51.0}, 8.0);
  EXPECT_DOUBLE_EQ(two[0], 46.5);
  EXPECT_DOUBLE_EQ(two[1], 54.5);
  const std::vector<double> same = SpreadLongitudes({10.0, 10.0, 10.0}, 6.0);
  EXPECT_EQ(same, (std::vector<double>{4.0, 10.0, 16.0}));
}

TEST(SpreadLongitudes, TooManyForTheCircleShareItEvenly) {
  std::vector<double> longitudes;
  for (int k = 0; k < 60; ++k) {
    longitudes.push_back(100.0 + k * 0.1);
  }
  const std::vector<double> spread = SpreadLongitudes(longitudes, 8.0);
  ExpectSpreadInOrder(longitudes, spread, 6.0);
}

TEST(WheelAngle, TheLeftPointIsAtNineOClockAndTheZodiacRunsCounterClockwise) {
  EXPECT_DOUBLE_EQ(WheelAngle(0.0, 0.0), 180.0);    // 0 Aries at 9 o'clock without angles
  EXPECT_DOUBLE_EQ(WheelAngle(90.0, 0.0), 270.0);   // Cancer at 6 o'clock
  EXPECT_DOUBLE_EQ(WheelAngle(24.0, 24.0), 180.0);  // the ascendant at 9 o'clock
  EXPECT_DOUBLE_EQ(WheelAngle(294.0, 24.0), 90.0);  // 90 degrees before it: 12 o'clock
  EXPECT_DOUBLE_EQ(LongitudeDifference(10.0, 350.0), 20.0);
  EXPECT_DOUBLE_EQ(LongitudeDifference(350.0, 10.0), -20.0);
}

}  // namespace
}  // namespace velmorix::wheel
