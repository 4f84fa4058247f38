// The flat solar-system model: every planet circles the Sun, and the Moon the Earth, on a
// slightly off-centre, slightly distorted circle at a warped mean rate. A body's sign is
// where the ray from the Earth through the body crosses a twelve-sided polygon around the
// Sun. Positions are in millions of kilometres, x to the right and y upward.
#pragma once

#include <array>
#include <string_view>

#include "astronomy/angles.h"
#include "astronomy/date_time.h"

namespace velmorix::astronomy {

struct BodyRecord {
  std::string_view BodyName;
  double OrbitRadius = 0.0;      // millions of km
  double Period = 0.0;           // days per revolution
  double OrbitShape = 0.0;       // 0 is a centred circle with uniform motion
  double PerihelionAngle = 0.0;  // degrees
  double EpochAngle = 0.0;       // orbital angle at model time 0, degrees
  double CentreOffsetX = 0.0;    // millions of km
  double CentreOffsetY = 0.0;
  // The shift of the orbit's centre toward the perihelion angle, R e sin(w) / 1.8 and
  // R e cos(w) / 1.8; worked out once by InitialiseSolarSystem.
  double PerihelionShiftX = 0.0;
  double PerihelionShiftY = 0.0;
};

struct PolygonSide {
  PlanePoint start;
  PlanePoint end;
  Line line;  // through start and end
};

// Indices into BodyTable: 0 the Earth, 1 Mercury .. 8 Pluto.
inline constexpr int kEarth = 0;
inline constexpr int kPlanetCount = 8;

struct SolarSystemModel {
  std::array<BodyRecord, 9> BodyTable;
  BodyRecord MoonRecord;
  std::array<PolygonSide, 13> ZodiacPolygon;  // sides 1..12; slot 0 unused
};

// Builds the orbits and the zodiac polygon.
SolarSystemModel InitialiseSolarSystem();
// The model built once, on first use.
const SolarSystemModel& SolarSystem();

// Model time in days from 1 January 2000 00:00 Universal Time (tDays in the functions below).
double ModelTime(const DateTime& universalTime);

// The mean angle warped away from 180 degrees relative to the perihelion angle; not
// normalised.
double AnomalyWarp(double meanAngle, double perihelionAngle, double shape);
double OrbitAngle(const BodyRecord& body, double tDays);
double OrbitPointX(double angle, double radius, double shape, double perihelionAngle);
double OrbitPointY(double angle, double radius, double shape, double perihelionAngle);
PlanePoint BodyPosition(const BodyRecord& body, double tDays);
PlanePoint MoonPosition(const SolarSystemModel& model, double tDays);
// The same, from the Earth's position at tDays.
PlanePoint MoonPosition(const SolarSystemModel& model, PlanePoint earth, double tDays);

// Where the ray from the Earth through the body crosses the zodiac polygon, as a sign
// position: side i gives 13 - i plus the fraction measured from the side's end vertex,
// so 1.0 .. 13.0. When no crossing passes the usual tests (one lying exactly on a
// coordinate axis), the crossed side is still found.
double BodySignPosition(const SolarSystemModel& model, PlanePoint earth, PlanePoint body);

// The far point of the ray from the Earth through the body, 1500000 beyond the body; a
// coordinate that runs more than 10000000 away is put 1500000 beyond the body's, away
// from the Earth.
PlanePoint FarPoint(PlanePoint earth, PlanePoint body);
// The sign position where the segment from the body to its far point crosses the polygon.
double CrossingSignPosition(const SolarSystemModel& model, PlanePoint body, PlanePoint far);

// Sign positions (1.0 .. 13.0, see BodySignPosition) of Mercury .. Pluto and the Moon, in
// that order.
std::array<double, 9> BodySignPositionsAt(const SolarSystemModel& model,
                                          const DateTime& universalTime);
// Their signs (1..12).
std::array<int, 9> BodySignsAt(const SolarSystemModel& model, const DateTime& universalTime);

// The Moon's north node, going backward one turn in 6792 days; degrees.
double LunarNodeLongitude(const DateTime& universalTime);

}  // namespace velmorix::astronomy
