#include "astronomy/solar_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/sun.h"

namespace velmorix::astronomy {
namespace {

TEST(SolarSystem, AnomalyWarp) {
  struct Case {
    double mean, perihelion, shape, expected;
  };
  const Case cases[] =
      {
          {100, 0, 0, 100},          {100, 0, 0.3, 97.3752},
          {270, 0, 0.3, 272.5168},   {0, 0, 0.3, 0},
          {360, 0, 0.3, 360},        {180, 0, 0.3, 180},
          {-260, 0, 0.3, 97.3752},    // the mean angle is brought into one turn first
          {200, 100, 0.3, 197.3752},  // and measured from the perihelion angle
      };
  for (const Case& c : cases) {
    EXPECT_NEAR(AnomalyWarp(c.mean, c.perihelion, c.shape), c.expected, 1e-4)
        << c.mean << " " << c.perihelion << " " << c.shape;
  }
}

TEST(SolarSystem, PolygonSidesRunFromVertexToVertex) {
  const SolarSystemModel& m = SolarSystem();
  // Side 1 runs from the vertex at 81.667 degrees to the one at 111.667.
  EXPECT_NEAR(m.ZodiacPolygon[1].start.x, 900000 * std::sin(81.667 * DegToRad), 1e-6);
  EXPECT_NEAR(m.ZodiacPolygon[1].end.y, 900000 * std::cos(111.667 * DegToRad), 1e-6);
  for (int i = 2; i <= 12; ++i) {
    EXPECT_EQ(m.ZodiacPolygon[i].start.x, m.ZodiacPolygon[i - 1].end.x);
    EXPECT_EQ(m.ZodiacPolygon[i].start.y, m.ZodiacPolygon[i - 1].end.y);
  }
  EXPECT_NEAR(m.ZodiacPolygon[12].end.x, m.ZodiacPolygon[1].start.x, 1e-6);
  EXPECT_NEAR(m.BodyTable[8].OrbitRadius, 149.59787 * 39.54, 1e-9);
}

TEST(SolarSystem, PositionsAndSignsAtJ2000) {
  const SolarSystemModel& m = SolarSystem();
  const DateTime t = DateTime::FromCalendar({2000, 1, 1, 12, 0, 0});
  EXPECT_DOUBLE_EQ(ModelTime(t), 0.5);
  const PlanePoint earth = BodyPosition(m.BodyTable[kEarth], 0.5);
  EXPECT_NEAR(earth.x, -46.81, 0.005);
  EXPECT_NEAR(earth.y, 139.09, 0.005);
  const PlanePoint moon = MoonPosition(m, 0.5);
  EXPECT_NEAR(moon.x, -47.05, 0.005);
  EXPECT_NEAR(moon.y, 138.78, 0.005);

  const std::array<int, 9> expected = {10, 9, 11, 1, 2, 11, 11, 9, 8};
  EXPECT_EQ(BodySignsAt(m, t), expected);
  EXPECT_NEAR(LunarNodeLongitude(t), 125.04, 0.005);
}

TEST(SolarSystem, FarPointRepairsCoordinatesThatRunAway) {
  // Along -x the ray functions place x far away; it is put 1500000 beyond the body.
  const PlanePoint far = FarPoint({10, 0}, {0, 0});
  EXPECT_EQ(far.x, -1500000.0);
  EXPECT_NEAR(far.y, 0.0, 1e-6);
}

TEST(SolarSystem, SidesGiveSignsFromTheirEndVertex) {
  const SolarSystemModel& m = SolarSystem();
  // From the Sun toward a bearing inside side i, the sign is 13 - i.
  for (int side = 1; side <= 12; ++side) {
    const double bearing = 81.667 + 30.0 * (side - 1) + 10.0;
    const PlanePoint toward{1000 * std::sin(bearing * DegToRad),
                            1000 * std::cos(bearing * DegToRad)};
    const double position = BodySignPosition(m, {0.001, 0.002}, toward);
    EXPECT_EQ(SignOfPosition(position), 13 - side) << side;
    // Twenty of the side's thirty degrees still lie ahead of the body.
    EXPECT_NEAR(position - (13 - side), 2.0 / 3.0, 0.02) << side;
  }
}

// The crossing search, written out with the two segment-crossing functions.
double LiteralSignPosition(const SolarSystemModel& m, PlanePoint b, PlanePoint f) {
  for (int i = 1; i <= 12; ++i) {
    const PolygonSide& s = m.ZodiacPolygon[i];
    const double x = SegmentCrossX(b.x, b.y, f.x, f.y, s.start.x, s.start.y, s.end.x, s.end.y);
    const double y = SegmentCrossY(b.x, b.y, f.x, f.y, s.start.x, s.start.y, s.end.x, s.end.y);
    if (x != 0.0 && y != 0.0) {
      return PointDistance(s.end.x, s.end.y, x, y) /
                 PointDistance(s.start.x, s.start.y, s.end.x, s.end.y) +
             (13 - i);
    }
  }
  return 0.0;
}

TEST(SolarSystem, CrossingSearchMatchesTheSegmentCrossingFunctions) {
  const SolarSystemModel& m = SolarSystem();
  DateTime t = DateTime::FromCalendar({1900, 1, 1, 0, 0, 0});
  for (int i = 0; i < 5000; ++i, t = t.AddMinutes(21000 + 7)) {
    const double time = ModelTime(t);
    const PlanePoint earth = BodyPosition(m.BodyTable[kEarth], time);
    for (int k = 1; k <= kPlanetCount; ++k) {
      const PlanePoint body = BodyPosition(m.BodyTable[k], time);
      const PlanePoint far = FarPoint(earth, body);
      ASSERT_EQ(CrossingSignPosition(m, body, far), LiteralSignPosition(m, body, far))
          << t.ToIsoText() << " body " << k;
    }
  }
}

TEST(SolarSystem, CrossingsThatFailTheTestsStillGiveTheirSide) {
  const SolarSystemModel& m = SolarSystem();
  // An exactly vertical segment: its crossings with the sides fail the range tests.
  // Bearing 0 lies on side 10, which is Gemini.
  EXPECT_EQ(SignOfPosition(CrossingSignPosition(m, {0, 100}, {0, 1500000})), 3);
  // Exactly horizontal toward -x: bearing 270 lies on side 7, which is Virgo.
  EXPECT_EQ(SignOfPosition(CrossingSignPosition(m, {-100, 0}, {-1500100, 0})), 6);
  // A body on the Earth gives no ray at all; it still gets a sign.
  const double onEarth = BodySignPosition(m, {100, 50}, {100, 50});
  EXPECT_GE(onEarth, 1.0);
  EXPECT_LE(onEarth, 13.0);
  // Straight at the vertex shared by sides 12 and 1: Aries, never 13.
  const PlanePoint vertex = m.ZodiacPolygon[1].start;
  EXPECT_EQ(SignOfPosition(CrossingSignPosition(m, {0, 0}, {vertex.x * 2, vertex.y * 2})), 1);
}

TEST(SolarSystem, EveryBodySignIsInRangeOverTwoCenturies) {
  const SolarSystemModel& m = SolarSystem();
  DateTime t = DateTime::FromCalendar({1899, 12, 29, 0, 0, 0});
  for (int i = 0; i < 20000; ++i, t = t.AddMinutes(5260 + 13)) {
    for (const int sign : BodySignsAt(m, t)) {
      ASSERT_GE(sign, 1) << t.ToIsoText();
      ASSERT_LE(sign, 12) << t.ToIsoText();
    }
    const double node = LunarNodeLongitude(t);
    ASSERT_GT(node, 0.0);
    ASSERT_LE(node, 360.0);
  }
}

TEST(SolarSystem, RaysAlongTheAxesStillFindASign) {
  const SolarSystemModel& m = SolarSystem();
  const PlanePoint earths[] = {{0, 0}, {0, 150}, {150, 0}, {0, -150}, {-150, 0}};
  const PlanePoint bodies[] = {{0, 300}, {300, 0}, {0, -300}, {-300, 0}, {0, 0}, {150, 150}};
  for (const PlanePoint e : earths) {
    for (const PlanePoint b : bodies) {
      if (e.x == b.x && e.y == b.y) {
        continue;
      }
      const double position = BodySignPosition(m, e, b);
      EXPECT_GE(position, 1.0) << e.x << "," << e.y << " " << b.x << "," << b.y;
      EXPECT_LE(position, 13.0);
    }
  }
}

}  // namespace
}  // namespace velmorix::astronomy
