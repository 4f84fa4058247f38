// The two time-of-day angles of the chart: the ascendant, from the local clock time and
// the latitude, and the midheaven, from Universal Time and the zone's central meridian.
#pragma once

#include <cstdint>

#include "astronomy/date_time.h"

namespace velmorix::astronomy {

// The ascendant's longitude, 0 < value <= 360 degrees: the Sun's angle from the equinox
// turned back a quarter turn and on by the clock time at 15 degrees an hour, corrected
// by the latitude (north positive) and the season.
double Ascendant(const DateTime& localClockTime, double latitudeDegrees);

// The sign of an ascendant longitude; its sign position is rounded to a 32-bit float first.
int AscendantSignOf(double longitudeDegrees);

// The midheaven's longitude, always between 85 and 265 degrees.
double Midheaven(const DateTime& universalTime, std::int16_t zoneOffsetHours);

// The sign of a midheaven longitude (3 Gemini .. 9 Sagittarius).
int MidheavenSignOf(double longitudeDegrees);

}  // namespace velmorix::astronomy
