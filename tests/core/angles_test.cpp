#include "astronomy/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorix::astronomy {
namespace {

TEST(Angles, DegToRadIsPiOver180FromFourArctanOne) {
  EXPECT_EQ(DegToRad, 4.0 * std::atan(1.0) / 180.0);
  EXPECT_EQ(DegToRad, 0.017453292519943295);
}

TEST(Angles, NormalisationFormsDifferOnlyAtMultiplesOfATurn) {
  struct Case {
    double x, mod360, norm360, norm360Zero;
  };
  const Case cases[] = {
      {0.0, 0.0, 360.0, 0.0},        {-360.0, 0.0, 360.0, 360.0},  {360.0, 0.0, 0.0, 0.0},
      {725.0, 5.0, 5.0, 5.0},        {-720.0, 0.0, 360.0, 360.0},  {-2.4, 357.6, 357.6, 357.6},
      {-725.0, 355.0, 355.0, 355.0}, {359.5, 359.5, 359.5, 359.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(Mod360(c.x), c.mod360, 1e-12);
    EXPECT_NEAR(Norm360(c.x), c.norm360, 1e-12);
    EXPECT_NEAR(Norm360Zero(c.x), c.norm360Zero, 1e-12);
  }
}

TEST(Angles, SlopeIsNeverZero) {
  EXPECT_EQ(LineSlope(0, 5, 10, 5), 1e-21);        // horizontal
  EXPECT_DOUBLE_EQ(LineSlope(3, 0, 3, 4), -4e21);  // vertical
  EXPECT_EQ(LineSlope(1, 1, 1, 1), 1e-21);         // one point
  EXPECT_EQ(LineSlope(0, 0, 2, 6), 3.0);
}

TEST(Angles, BearingQuadrantByDirection) {
  struct Case {
    double x2, y2, quadrant;  // from the origin toward (x2, y2)
  };
  const Case cases[] = {{1, 1, 0}, {1, -1, 180}, {-1, -1, 180}, {-1, 1, 360},
                        {1, 0, 0}, {0, -1, 0},   {-1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
    EXPECT_EQ(BearingQuadrant(0, 0, c.x2, c.y2), c.quadrant);
    // With atan(1/m) it gives the true bearing of every oblique direction.
    if (c.x2 != 0 && c.y2 != 0) {
      const double bearing = std::atan(1.0 / LineSlope(0, 0, c.x2, c.y2)) / DegToRad + c.quadrant;
      EXPECT_NEAR(bearing, Mod360(std::atan2(c.x2, c.y2) / DegToRad), 1e-12);
    }
  }
}

TEST(Angles, ExtendRayPlacesThePointBeyondTheSecond) {
  EXPECT_NEAR(ExtendRayX(0, 0, 3, 4, 5), 6.0, 1e-9);
  EXPECT_NEAR(ExtendRayY(0, 0, 3, 4, 5), 8.0, 1e-9);
  EXPECT_NEAR(ExtendRayX(1, 1, -2, -3, 10), -8.0, 1e-9);
  EXPECT_NEAR(ExtendRayY(1, 1, -2, -3, 10), -11.0, 1e-9);
  // A ray along -x gets the quadrant 0 and its x runs far away; the caller repairs it.
  EXPECT_GT(std::abs(ExtendRayX(0, 0, -1, 0, 1500000)), 1e7);
}

TEST(Angles, SegmentCrossingsIncludeEndPointsAndRejectTheRest) {
  // Two diagonals of a square cross in its middle.
  EXPECT_NEAR(SegmentCrossX(0, 0, 10, 10, 0, 10, 10, 0), 5.0, 1e-12);
  EXPECT_NEAR(SegmentCrossY(0, 0, 10, 10, 0, 10, 10, 0), 5.0, 1e-12);
  // A crossing at a shared end point counts.
  EXPECT_NEAR(SegmentCrossX(0, 0, 5, 5, 5, 5, 10, 0), 5.0, 1e-12);
  EXPECT_NEAR(SegmentCrossY(0, 0, 5, 5, 5, 5, 10, 0), 5.0, 1e-12);
  // The lines cross beyond the first segment.
  EXPECT_EQ(SegmentCrossX(0, 0, 1, 1, 0, 10, 10, 0), 0.0);
  // Parallel segments and segments on one line have no crossing.
  EXPECT_EQ(SegmentCrossX(0, 0, 10, 10, 0, 1, 10, 11), 0.0);
  EXPECT_EQ(SegmentCrossX(0, 0, 2, 2, 4, 4, 6, 6), 0.0);
  EXPECT_EQ(SegmentCrossY(0, 0, 2, 2, 4, 4, 6, 6), 0.0);
}

}  // namespace
}  // namespace velmorix::astronomy
