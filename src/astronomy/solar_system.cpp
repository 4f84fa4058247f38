/*
 * Builds the model's table once, then turns a Universal Time into sign positions. ModelTime gives
 * days, OrbitAngle warps each body's mean angle, BodyPosition places the body on its shifted,
 * distorted circle, and the Moon is added to the Earth. The ray from the Earth through each body
 * is carried out to a far point and crossed with the twelve polygon sides. SignPositionByBearing
 * takes over when the side tests reject every crossing. The model is only read after
 * InitialiseSolarSystem, and SolarSystem hands out one shared instance.
 */
#include "astronomy/solar_system.h"

#include <algorithm>
#include <cmath>

#include "astronomy/sun.h"
#include "astronomy/time_scales.h"

namespace velmorix::astronomy {

namespace {

constexpr double kEarthOrbitRadius = 149.59787;
// Far beyond Pluto's orbit (about 149.6 times 39.54, near 5915), so the polygon encloses every
// orbit in the table.
constexpr double kPolygonRadius = 900000.0;
constexpr double kFirstVertexAngle = 81.667;
// Every body in the table lies within a few thousand of the Sun, so a point 1500000 beyond it is
// outside the polygon and the segment must cross a side.
constexpr double kFarDistance = 1500000.0;
constexpr double kFarLimit = 10000000.0;

// pow(100, 1 / 1.05): the warp keeps 0, 180 and 360 in place.
const double kWarpPower = 1.0 / 1.05;
// At v = 0 or 360 the scaled term is (180 / 1.8)^p = 100^p, so this scale makes l exactly 0 or
// 360.
const double kWarpScale = 180.0 / std::pow(100.0, kWarpPower);

// The angle is a bearing from +y toward +x, so sin gives x and cos gives y; 0 degrees points
// straight up.
PlanePoint PolygonVertex(double angleDegrees) {
  return {kPolygonRadius * std::sin(angleDegrees * DegToRad),
          kPolygonRadius * std::cos(angleDegrees * DegToRad)};
}

double Sgn(double v) {
  return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// Distance from the side's end vertex over the side's length: 0 at the end, 1 at the start.
double FractionAlong(const PolygonSide& side, PlanePoint crossing) {
  return PointDistance(side.end.x, side.end.y, crossing.x, crossing.y) /
         PointDistance(side.start.x, side.start.y, side.end.x, side.end.y);
}

// The sign position where the ray from `from` through `toward` leaves the circle round
// the polygon: the side whose vertex bearings hold that bearing, with the fraction of the
// side's bearings still ahead of it. Two equal points give the bearing of `from`.
double SignPositionByBearing(PlanePoint from, PlanePoint toward) {
  const double dx = toward.x - from.x;
  const double dy = toward.y - from.y;
  const double length = std::hypot(dx, dy);
  PlanePoint exit = from;
  if (length > 0.0) {
    const double ux = dx / length;
    const double uy = dy / length;
    // Solves |from + t u| = kPolygonRadius for the larger root; with from inside the circle the
    // square root is real and t is positive.
    const double along = from.x * ux + from.y * uy;
    const double t = -along + std::sqrt(along * along - (from.x * from.x + from.y * from.y) +
                                        kPolygonRadius * kPolygonRadius);
    exit = {from.x + t * ux, from.y + t * uy};
  }
  // The exit bearing measured past the first vertex; for example, bearing 100 gives 18.333, side
  // 1, and the result (30 - 18.333) / 30 + 12 = 12.389.
  const double pastFirstVertex = Mod360(std::atan2(exit.x, exit.y) / DegToRad - kFirstVertexAngle);
  // A value just under 360 can divide to exactly 12.0, which would give side 13 without the clamp.
  const int side = std::clamp(static_cast<int>(std::floor(pastFirstVertex / 30.0)) + 1, 1, 12);
  return (side * 30.0 - pastFirstVertex) / 30.0 + (13 - side);
}

double PerihelionShiftX(double radius, double shape, double perihelionAngle) {
  // For example, radius 100, shape 0.18 and angle 90 give an x shift of 10 and a y shift of about
  // 0.
  return radius * shape * std::sin(perihelionAngle * DegToRad) / 1.8;
}

double PerihelionShiftY(double radius, double shape, double perihelionAngle) {
  return radius * shape * std::cos(perihelionAngle * DegToRad) / 1.8;
}

void AddPerihelionShift(BodyRecord& body) {
  body.PerihelionShiftX = PerihelionShiftX(body.OrbitRadius, body.OrbitShape, body.PerihelionAngle);
  body.PerihelionShiftY = PerihelionShiftY(body.OrbitRadius, body.OrbitShape, body.PerihelionAngle);
}

// The distortion term of an orbit point, R (e / 60) sin or cos of (angle - 2w).
double DistortionX(double angle, double radius, double shape, double perihelionAngle) {
  return radius * (shape / 60.0) * std::sin((angle - 2.0 * perihelionAngle) * DegToRad);
}

double DistortionY(double angle, double radius, double shape, double perihelionAngle) {
  return radius * (shape / 60.0) * std::cos((angle - 2.0 * perihelionAngle) * DegToRad);
}

}  // namespace

SolarSystemModel InitialiseSolarSystem() {
  SolarSystemModel m;
  const double r = kEarthOrbitRadius;
  // Fields in struct order: name, radius, period, shape, perihelion angle, epoch angle, centre
  // offsets. The order matches kEarth at 0 and Mercury to Pluto at 1..8; only Pluto has a centre
  // offset.
  m.BodyTable = {{
      {"Earth", r, 365.2424, 0.03343166175025, 166, 342.085, 0, 0},
      {"Mercury", r * 0.387, 87.859, 0.34261241970021, 192, 188.61, 0, 0},
      {"Venus", r * 0.723, 224.704, 0.01373626373626, 180, 259.469, 0, 0},
      {"Mars", r * 1.524, 687.41, 0.17046818727491, 289, 85.57, 0, 0},
      {"Jupiter", r * 5.202, 4333, 0.09169264624977, 260, 49.885, 0, 0},
      {"Saturn", r * 9.554, 10770, 0.10605610070374, 203, 31.26, 0, 0},
      {"Uranus", r * 19.218, 30730, 0.08794269797055, 90, 127.335, 0, 0},
      {"Neptune", r * 30.109, 59500, 0.01784009742931, 23, 138.52, 0, 0},
      {"Pluto", r * 39.54, 75900, 0.39870405993723, 39, 200.127, 89.758722, 134.638083},
  }};
  // Radius in millions of km around the Earth; MoonPosition adds this orbit to the Earth's
  // position.
  m.MoonRecord = {"Moon", 0.384401, 27.3216667, 0.12378294649882, 135, 229.713, 0, 0};
  for (BodyRecord* body = m.BodyTable.data(); body != m.BodyTable.data() + 9; ++body) {
    AddPerihelionShift(*body);
  }
  AddPerihelionShift(m.MoonRecord);

  // Side i joins the vertex at 81.667 + 30 (i - 1) degrees to the one at 81.667 + 30 i.
  PlanePoint previous = PolygonVertex(kFirstVertexAngle + 0.0);
  // Slot 0 stays default. The twelfth vertex, at 81.667 + 360 degrees, meets the first up to
  // rounding, which closes the polygon.
  for (int i = 1; i <= 12; ++i) {
    const PlanePoint next = PolygonVertex(kFirstVertexAngle + 30.0 * i);
    m.ZodiacPolygon[i] = {previous, next, LineThrough(previous.x, previous.y, next.x, next.y)};
    previous = next;
  }
  return m;
}

const SolarSystemModel& SolarSystem() {
  // Built on the first call; later calls return the same object.
  static const SolarSystemModel model = InitialiseSolarSystem();
  return model;
}

double ModelTime(const DateTime& universalTime) {
  return DaysSinceJ2000(universalTime) + 0.5;
}

double AnomalyWarp(double meanAngle, double perihelionAngle, double shape) {
  // v is the mean angle relative to the perihelion angle, in (0, 360]. At exactly 360 the mean
  // angle equals the perihelion angle and returns unwarped, as 360 plus that angle.
  const double v = Norm360(Norm360(meanAngle) - perihelionAngle);
  if (v <= 0.0 || v >= 360.0) {
    return v + perihelionAngle;
  }
  // For example, v = 90 gives 180 - 180 * (50 / 100)^(1/1.05), about 87.0, so D is about -3.0.
  const double l = v > 180.0 ? 180.0 + kWarpScale * std::pow((v - 180.0) / 1.8, kWarpPower)
                             : 180.0 - kWarpScale * std::pow((180.0 - v) / 1.8, kWarpPower);
  const double D = l - v;
  // The result moves v by D (k - 1/k). Shape 0 gives k = 1 and no change; shape 0.6 gives k = 2
  // and 1.5 D.
  const double k = shape / 0.6 + 1.0;
  return v + D * k - D / k + perihelionAngle;
}

double OrbitAngle(const BodyRecord& body, double tDays) {
  // The mean angle falls 360 degrees per Period, so every orbital angle decreases as time goes on.
  return AnomalyWarp(body.EpochAngle - tDays / body.Period * 360.0, body.PerihelionAngle,
                     body.OrbitShape);
}

double OrbitPointX(double angle, double radius, double shape, double perihelionAngle) {
  return radius * std::sin(angle * DegToRad) + PerihelionShiftX(radius, shape, perihelionAngle) -
         DistortionX(angle, radius, shape, perihelionAngle);
}

double OrbitPointY(double angle, double radius, double shape, double perihelionAngle) {
  return radius * std::cos(angle * DegToRad) + PerihelionShiftY(radius, shape, perihelionAngle) -
         DistortionY(angle, radius, shape, perihelionAngle);
}

PlanePoint BodyPosition(const BodyRecord& body, double tDays) {
  // As OrbitPointX and OrbitPointY, with the perihelion shift worked out beforehand.
  const double theta = OrbitAngle(body, tDays);
  const double R = body.OrbitRadius;
  return {R * std::sin(theta * DegToRad) + body.PerihelionShiftX -
              DistortionX(theta, R, body.OrbitShape, body.PerihelionAngle) + body.CentreOffsetX,
          R * std::cos(theta * DegToRad) + body.PerihelionShiftY -
              DistortionY(theta, R, body.OrbitShape, body.PerihelionAngle) + body.CentreOffsetY};
}

PlanePoint MoonPosition(const SolarSystemModel& model, double tDays) {
  // Works out the Earth's position itself; the other overload reuses one already at hand.
  return MoonPosition(model, BodyPosition(model.BodyTable[kEarth], tDays), tDays);
}

PlanePoint MoonPosition(const SolarSystemModel& model, PlanePoint earth, double tDays) {
  const PlanePoint aroundEarth = BodyPosition(model.MoonRecord, tDays);
  return {earth.x + aroundEarth.x, earth.y + aroundEarth.y};
}

PlanePoint FarPoint(PlanePoint earth, PlanePoint body) {
  // ExtendRay lets one coordinate run far away for near-axis rays. That coordinate is replaced by
  // a step of kFarDistance along its axis, in the direction from the Earth to the body. Sgn of 0
  // leaves the coordinate on the body's own.
  PlanePoint far = ExtendRay(earth.x, earth.y, body.x, body.y, kFarDistance);
  if (far.x - body.x > kFarLimit || far.x - body.x < -kFarLimit) {
    far.x = Sgn(body.x - earth.x) * kFarDistance + body.x;
  }
  if (far.y - body.y > kFarLimit || far.y - body.y < -kFarLimit) {
    far.y = Sgn(body.y - earth.y) * kFarDistance + body.y;
  }
  return far;
}

double CrossingSignPosition(const SolarSystemModel& model, PlanePoint body, PlanePoint far) {
  // The crossing of the segment with the first side where both its coordinates lie on both
  // segments and neither is 0 (0 stands for "outside a segment"). The segment's line and
  // the sides' lines are the same for every side, so they are worked out once.
  const Line ray = LineThrough(body.x, body.y, far.x, far.y);
  for (int i = 1; i <= 12; ++i) {
    const PolygonSide& side = model.ZodiacPolygon[i];
    const PlanePoint c = LineCrossing(ray, side.line);
    if (c.x != 0.0 && c.y != 0.0 && Between(c.x, body.x, far.x) &&
        Between(c.x, side.start.x, side.end.x) && Between(c.y, body.y, far.y) &&
        Between(c.y, side.start.y, side.end.y)) {
      // For example, a crossing a quarter of side 3's length from its end vertex gives 0.25 + 10 =
      // 10.25.
      return FractionAlong(side, c) + (13 - i);
    }
  }
  // A crossing exactly on an axis, or one that rounding pushes just outside both sides
  // meeting at a vertex, still belongs to a side.
  return SignPositionByBearing(body, far);
}

double BodySignPosition(const SolarSystemModel& model, PlanePoint earth, PlanePoint body) {
  return CrossingSignPosition(model, body, FarPoint(earth, body));
}

std::array<double, 9> BodySignPositionsAt(const SolarSystemModel& model,
                                          const DateTime& universalTime) {
  const double tDays = ModelTime(universalTime);
  const PlanePoint earth = BodyPosition(model.BodyTable[kEarth], tDays);
  std::array<double, 9> positions{};
  // Bodies 1..8 go to slots 0..7; slot 8 holds the Moon, placed from the same Earth position.
  for (int k = 1; k <= kPlanetCount; ++k) {
    positions[static_cast<std::size_t>(k - 1)] =
        BodySignPosition(model, earth, BodyPosition(model.BodyTable[k], tDays));
  }
  positions[8] = BodySignPosition(model, earth, MoonPosition(model, earth, tDays));
  return positions;
}

std::array<int, 9> BodySignsAt(const SolarSystemModel& model, const DateTime& universalTime) {
  const std::array<double, 9> positions = BodySignPositionsAt(model, universalTime);
  std::array<int, 9> signs{};
  for (std::size_t k = 0; k < positions.size(); ++k) {
    // A position that lands on 13.0 comes back as sign 1.
    signs[k] = SignOfPosition(positions[k]);
  }
  return signs;
}

double LunarNodeLongitude(const DateTime& universalTime) {
  const double d = DaysSinceJ2000(universalTime);
  // Falls one turn per 6792 days from 125.067 at model time 0; 1698 days later it is 90 degrees
  // back, at 35.067.
  return Norm360(125.06666667 - (d + 0.5) / 6792.0 * 360.0);
}

}  // namespace velmorix::astronomy
