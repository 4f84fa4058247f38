/*
 * Works out the ascendant from the Sun's angle from the equinox, the clock time, and a correction
 * from latitude and season. Works out the midheaven from the local sidereal angle and the season's
 * declination. Both longitudes map to a sign through SignPosition and then SignOfPosition.
 */
#include "astronomy/ascendant.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/sun.h"
#include "astronomy/time_scales.h"

namespace velmorix::astronomy {

namespace {
// 72.45 / 23.5: scales the season's declination into the ascendant's correction.
constexpr double kSeasonFactor = 3.08297872340425;
}  // namespace

double Ascendant(const DateTime& localClockTime, double latitudeDegrees) {
  const double a = SunAngleFromEquinox(localClockTime);
  const CalendarFields f = localClockTime.Fields();
  // The Sun's angle turned back a quarter turn, plus the clock at 15 degrees an hour; for example,
  // 06:30 adds 90 + 7.5 = 97.5 degrees.
  const double v = (a - 90.0) + f.hour / 24.0 * 360.0 + f.minute / 1440.0 * 360.0;
  // The season term grows with the distance from the equator: 0.05 at latitude 0, 1.05 at 75
  // degrees north or south.
  const double c =
      (std::abs(latitudeDegrees / 75.0) + 0.05) * SeasonDeclination(localClockTime) * kSeasonFactor;
  return Norm360(v + c);
}

int AscendantSignOf(double longitudeDegrees) {
  const auto position = static_cast<float>(SignPosition(longitudeDegrees));
  return SignOfPosition(position);
}

double Midheaven(const DateTime& universalTime, std::int16_t zoneOffsetHours) {
  const double declination = SeasonDeclination(universalTime);
  const double theta = LMSTAngle(universalTime, 15 * zoneOffsetHours);
  // atan keeps lambda within -90..90, so adding 175 and normalising always lands between 85 and
  // 265.
  const double lambda =
      std::atan(std::tan(theta * DegToRad) / std::cos(declination * DegToRad)) / DegToRad;
  return Norm360(lambda + 175.0);
}

int MidheavenSignOf(double longitudeDegrees) {
  return SignOfPosition(SignPosition(longitudeDegrees));
}

}  // namespace velmorix::astronomy
