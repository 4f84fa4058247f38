// The Sun on the zodiac: uniform motion from the March equinox estimate of the year,
// taken 44 hours before the moment asked, and the sign position of a longitude.
#pragma once

#include "astronomy/date_time.h"

namespace velmorix::astronomy {

// Length of the year the Sun's angle is measured in (not the tropical-year length).
inline constexpr double kSunYearDays = 365.2425;

// The Sun's angle from the March equinox of t's year, 0 <= angle < 360 degrees.
double SunAngleFromEquinox(const DateTime& t);

// The Sun's longitude for a moment in Universal Time, 0 < longitude <= 360 degrees.
double SunLongitude(const DateTime& universalTime);

// longitude / 30 + 1 - 1e-15: an exact multiple of 30 belongs to the earlier sign.
double SignPosition(double longitudeDegrees);

// The sign (1 Aries .. 12 Pisces) of a sign position: its whole part, where a position
// that lands on 13 (a longitude rounded onto 360) is Aries and one just below 1 (a
// longitude just above 0) is Aries as well.
int SignOfPosition(double position);

}  // namespace velmorix::astronomy
