// A calendar date with a time of day in exact whole seconds, on the proleptic Gregorian
// calendar. The zero value is 30 December 1899 00:00:00. Additions of months, days,
// hours and minutes cross day, month and year boundaries.
#pragma once

#include <cstdint>
#include <string>

namespace velmorix::astronomy {

struct CalendarFields {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

class DateTime {
 public:
  constexpr DateTime() = default;

  // The fields must form a real date and time of day.
  static DateTime FromCalendar(const CalendarFields& fields);
  static DateTime FromDate(int year, int month, int day) {
    return FromCalendar({year, month, day});
  }

  CalendarFields Fields() const;

  // Adding months keeps the day of the month, or takes the month's last day when the
  // target month is shorter.
  DateTime AddMonths(std::int64_t months) const;
  DateTime AddDays(std::int64_t days) const { return DateTime(seconds_ + days * 86400); }
  DateTime AddHours(std::int64_t hours) const { return DateTime(seconds_ + hours * 3600); }
  DateTime AddMinutes(std::int64_t minutes) const { return DateTime(seconds_ + minutes * 60); }

  // "YYYY-MM-DD HH:MM:SS"
  std::string ToIsoText() const;

  std::int64_t SecondsSinceZero() const { return seconds_; }
  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  explicit constexpr DateTime(std::int64_t seconds) : seconds_(seconds) {}
  std::int64_t seconds_ = 0;  // since 1899-12-30 00:00:00
};

bool IsGregorianLeapYear(std::int64_t year);

}  // namespace velmorix::astronomy
