// The picker's map: its columns as longitudes (308 pixels for 360 degrees, 180 degrees west
// at the left edge), and back.
#include <gtest/gtest.h>

#include "chart/sky_layout.h"

namespace velmorix::chart {
namespace {

TEST(WorldMap, AColumnIsTheLongitudeAtItsMiddle) {
  struct Case {
    double xTwips, longitude;
  };
  const Case cases[] = {
      {0.0, -179.41558},     // the left edge's column
      {14.9, -179.41558},    // anywhere in that column
      {15.0, -178.24675},    // the next
      {2310.0, 0.58442},     // column 154 starts at the Greenwich meridian
      {4605.0, 179.41558},   // the last column
      {4620.0, 179.41558},   // the right edge counts as the last column
      {-300.0, -179.41558},  // off the map, its nearest column
      {1e9, 179.41558},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LongitudeFromMapX(c.xTwips), c.longitude, 1e-5) << c.xTwips;
  }
}

TEST(WorldMap, ALongitudeLiesInItsColumn) {
  struct Case {
    double longitude, xTwips;
  };
  const Case cases[] = {
      {-180.0, 0.0},   {-0.12574, 2295.0}, {0.0, 2310.0}, {2.3488, 2340.0},
      {179.9, 4605.0}, {180.0, 4605.0},  // the antimeridian's other side, still on the map
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapXOfLongitude(c.longitude), c.xTwips) << c.longitude;
    // And the column's longitude lies within the column's width of it.
    EXPECT_NEAR(LongitudeFromMapX(c.xTwips), c.longitude, 360.0 / 308.0) << c.longitude;
  }
}

}  // namespace
}  // namespace velmorix::chart
