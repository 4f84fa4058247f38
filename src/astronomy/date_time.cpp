/*
 * Converts between the stored second count and calendar fields through day counts from 1970-01-01,
 * moved by the day count of 1899-12-30 so that zero seconds is that date's midnight. Fields,
 * AddMonths and ToIsoText each split the seconds into a floored day and a second of the day, then
 * turn the day into a civil date. FromCalendar and AddMonths go back from a civil date to seconds.
 */
#include "astronomy/date_time.h"

#include <algorithm>
#include <cstdio>

namespace velmorix::astronomy {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
constexpr std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // Years are counted from March so that the leap day falls last; January and February count in
  // the previous year, and doy is 0 on 1 March and 306 on 1 January.
  y -= m <= 2 ? 1 : 0;
  // Subtracting 399 makes the division floor for negative years, so era is the 400-year cycle that
  // holds y.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

constexpr CivilDate CivilFromDays(std::int64_t z) {
  // The inverse of DaysFromCivil: z is counted from year 0's 1 March, since DaysFromCivil(0, 3, 1)
  // is -719468, then split into era, year of era and March-based day of year.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Months 1 and 2 belong to the next civil year, because the March-based year began in the one
  // before.
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Negative, since 1899-12-30 lies before 1970-01-01; subtracting it makes that date day 0.
constexpr std::int64_t kZeroDay = DaysFromCivil(1899, 12, 30);

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  // C++ division truncates toward zero, so an inexact quotient with operands of opposite signs is
  // lowered by one; FloorDiv(-1, 86400) is -1, so second -1 is 23:59:59 on 1899-12-29.
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int DaysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsGregorianLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsGregorianLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

DateTime DateTime::FromCalendar(const CalendarFields& f) {
  const std::int64_t days = DaysFromCivil(f.year, f.month, f.day) - kZeroDay;
  return DateTime(days * kSecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second);
}

CalendarFields DateTime::Fields() const {
  const std::int64_t days = FloorDiv(seconds_, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds_ - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days + kZeroDay);
  return {static_cast<int>(date.year),
          date.month,
          date.day,
          static_cast<int>(secondOfDay / 3600),
          static_cast<int>(secondOfDay / 60 % 60),
          static_cast<int>(secondOfDay % 60)};
}

DateTime DateTime::AddMonths(std::int64_t months) const {
  const std::int64_t days = FloorDiv(seconds_, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds_ - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days + kZeroDay);
  // Months are counted from year 0 so that floor division carries into other years; for example,
  // 31 January plus one month is February of the same year, with the day clamped to 28 or 29.
  const std::int64_t monthCount = date.year * 12 + (date.month - 1) + months;
  const std::int64_t year = FloorDiv(monthCount, 12);
  const auto month = static_cast<int>(monthCount - year * 12 + 1);
  const int day = std::min(date.day, DaysInMonth(year, month));
  return DateTime((DaysFromCivil(year, month, day) - kZeroDay) * kSecondsPerDay + secondOfDay);
}

std::string DateTime::ToIsoText() const {
  const CalendarFields f = Fields();
  char buffer[48];
  // snprintf stops at the buffer's size, cutting the text short rather than writing past it.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day,
                f.hour, f.minute, f.second);
  return buffer;
}

}  // namespace velmorix::astronomy
