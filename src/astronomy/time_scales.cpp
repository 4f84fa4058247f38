/*
 * Gives a day count by a whole-day calendar formula with the time of day added as a fraction. Each
 * year's March and September equinox is estimated by stepping tropical years from one of four
 * bases, built on first use from fixed equinox times in 2000. The seasonal sine and declination
 * come from the September estimate, and the sidereal angle from a linear daily rate.
 */
#include "astronomy/time_scales.h"

#include <array>
#include <cmath>

#include "astronomy/angles.h"

namespace velmorix::astronomy {

namespace {

constexpr double kTenMinutesInDays = 10.0 / 60.0 / 24.0;
constexpr CalendarFields kMarchEquinox2000{2000, 3, 20, 7, 35, 0};
constexpr CalendarFields kSeptemberEquinox2000{2000, 9, 22, 17, 27, 0};

struct EquinoxBase {
  double b;  // day count of the reference instant, moved half a day and ten minutes
  double L;  // the tropical-year length at b
};

EquinoxBase BaseFrom(const CalendarFields& reference, bool after2000) {
  double b = DaysSinceJ2000(reference);
  b = after2000 ? b - 0.5 : b + 0.5;
  b = b - kTenMinutesInDays;
  // The day count itself, not a Julian day, has 2451545 taken from it.
  const double T = (b - 2451545.0) / 36525.0;
  return {b, TropicalYearLength(T)};
}

// Only four bases exist: March or September, up to 2000 or after it.
EquinoxEstimate EquinoxFrom(bool march, int year) {
  // Built on the first call, from the two fixed equinoxes with the shift each side of 2000 needs.
  static const std::array<EquinoxBase, 4> kBases = {
      BaseFrom(kMarchEquinox2000, false), BaseFrom(kMarchEquinox2000, true),
      BaseFrom(kSeptemberEquinox2000, false), BaseFrom(kSeptemberEquinox2000, true)};
  const EquinoxBase& base = kBases[(march ? 0 : 2) + (year > 2000 ? 1 : 0)];
  // Whole tropical years from the base; for example, March 2003 is b + 3 L from the after-2000
  // March base.
  return {static_cast<double>(year - 2000) * base.L + base.b, base.L};
}

}  // namespace

double DaysSinceJ2000(const CalendarFields& f) {
  const double Y = f.year;
  const double M = f.month;
  // For 2000-01-01 00:00 the terms give 734000 - 3500 + 30 + 1 = 730531, so the result is -0.5.
  const double whole = 367.0 * Y - std::floor((std::floor((M + 9.0) / 12.0) + Y) * 7.0 / 4.0) +
                       std::floor(275.0 * M / 9.0) + f.day;
  return whole - 730531.5 + (f.hour + f.minute / 60.0 + f.second / 3600.0) / 24.0;
}

double DaysSinceJ2000(const DateTime& t) {
  return DaysSinceJ2000(t.Fields());
}

double TropicalYearLength(double T) {
  return 365.2421896698 - 6.15359e-6 * T - 7.29e-10 * std::pow(T, 2) + 2.64e-10 * std::pow(T, 3);
}

EquinoxEstimate MarchEquinox(int year) {
  return EquinoxFrom(true, year);
}
EquinoxEstimate SeptemberEquinox(int year) {
  return EquinoxFrom(false, year);
}
double MarchEquinoxDay(int year) {
  return MarchEquinox(year).day;
}
double SeptemberEquinoxDay(int year) {
  return SeptemberEquinox(year).day;
}

double SeasonSine(const DateTime& t) {
  const CalendarFields f = t.Fields();
  const double d = DaysSinceJ2000(f);
  // The half day and ten minutes shift the day count on the same side of 2000 as the base used;
  // the sine's angle is the share of a tropical year since the September estimate, so the result
  // lies in -100..100.
  double shifted = f.year <= 2000 ? d + 0.5 : d - 0.5;
  shifted = shifted - kTenMinutesInDays;
  const EquinoxEstimate september = SeptemberEquinox(f.year);
  return 100.0 * std::sin((shifted - september.day) / september.yearLength * 360.0 * DegToRad);
}

double SeasonDeclination(const DateTime& t) {
  return SeasonSine(t) / 100.0 * 23.5;
}

double LocalMeanSiderealAngle(double x, double longitudeDegrees) {
  // 360.98564736629 degrees per day of x; Mod360 keeps the result in [0, 360).
  return Mod360(280.46061837 + 360.98564736629 * x + longitudeDegrees);
}

double LMSTAngle(const DateTime& t, double longitudeDegrees) {
  const double d = DaysSinceJ2000(t);
  // Subtracting the constant can go just below 0; Norm360Zero wraps such values to just below 360
  // and keeps an exact 0 at 0.
  return Norm360Zero(LocalMeanSiderealAngle(d + 0.5, longitudeDegrees) - 1.9170075);
}

}  // namespace velmorix::astronomy
