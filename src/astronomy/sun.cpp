/*
 * Measures the Sun's angle as the share of a 365.2425-day year that has passed since the March
 * equinox estimate of the moment's year, with both days first reduced into one such year.
 * Longitudes map to signs in steps of thirty degrees.
 */
#include "astronomy/sun.h"

#include <cmath>

#include "astronomy/angles.h"
#include "astronomy/time_scales.h"

namespace velmorix::astronomy {

double SunAngleFromEquinox(const DateTime& t) {
  constexpr double Y = kSunYearDays;
  const CalendarFields fields = t.Fields();
  const double E = MarchEquinoxDay(fields.year);
  // Floored modulo puts E and d in [0, Y); the check below catches rounding that leaves a value
  // just under 0.
  double e = E - std::floor(E / Y) * Y;
  if (e < 0.0) {
    e += Y;
  }
  const double d = DaysSinceJ2000(fields) + 0.5;
  double s = d - std::floor(d / Y) * Y;
  if (s < 0.0) {
    s += Y;
  }
  double a = (s - e) / Y * 360.0;
  if (a < 0.0) {
    a += 360.0;
    // A tiny negative angle plus a turn can round onto 360, which is 0 of the next turn.
    if (a >= 360.0) {
      a = 0.0;
    }
  }
  return a;
}

double SunLongitude(const DateTime& universalTime) {
  return Norm360(SunAngleFromEquinox(universalTime.AddHours(-44)));
}

double SignPosition(double longitudeDegrees) {
  // For example, 30 gives 1.999..., sign 1, and 45 gives 2.5, sign 2.
  return longitudeDegrees / 30.0 + 1.0 - 1e-15;
}

int SignOfPosition(double position) {
  const double whole = std::floor(position);
  if (whole >= 1.0 && whole <= 12.0) {
    return static_cast<int>(whole);
  }
  return 1;
}

}  // namespace velmorix::astronomy
