// Day counts from J2000.0, the equinox estimates, the seasonal declination and the local
// mean sidereal angle, with the offsets that the rest of the astronomy depends on.
#pragma once

#include "astronomy/date_time.h"

namespace velmorix::astronomy {

// Days from 1 January 2000 12:00, from the calendar fields alone. The formula has no
// century correction: it is the Julian day less 2451545 from 1 March 1900 to 28 February
// 2100 and one day less in January and February 1900.
double DaysSinceJ2000(const CalendarFields& f);
double DaysSinceJ2000(const DateTime& t);

// Days in the tropical year at T Julian centuries.
double TropicalYearLength(double T);

struct EquinoxEstimate {
  double day;         // day count of the equinox in the asked year
  double yearLength;  // the tropical-year length the estimate stepped with
};

// Equinox estimates stepped from the equinoxes of 2000 by whole tropical years. The
// reference instant moves half a day (forward up to 2000, backward after) and ten
// minutes back.
EquinoxEstimate MarchEquinox(int year);
EquinoxEstimate SeptemberEquinox(int year);
double MarchEquinoxDay(int year);
double SeptemberEquinoxDay(int year);

// 0 at the September equinox, +100 a quarter year later, -100 three quarters later.
double SeasonSine(const DateTime& t);
// SeasonSine scaled to +-23.5 degrees: the Sun's declination with its sign reversed.
double SeasonDeclination(const DateTime& t);

// Mod360(280.46061837 + 360.98564736629 x + longitude), x a day count.
double LocalMeanSiderealAngle(double x, double longitudeDegrees);
// The sidereal angle the chart uses: taken half a day on and lowered by 1.9170075 degrees.
double LMSTAngle(const DateTime& t, double longitudeDegrees);

}  // namespace velmorix::astronomy
