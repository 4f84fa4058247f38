// Turning the typed birth details into a checked date, the corrected local time of birth
// and the same instant at GMT, with the Sun's sign at that instant.
#pragma once

#include <optional>
#include <string_view>

#include "astronomy/date_time.h"
#include "chart/messages.h"
#include "chart/records.h"

namespace velmorix::chart {

// The two numbers of a typed time of day, before any check: the run of digits it begins
// with, then, after exactly one character of any kind, the next run of digits. An empty
// run is 0; a run too long to matter stops at a million.
struct TimeDigits {
  int hour = 0;
  int minute = 0;
};
TimeDigits ReadTimeDigits(std::string_view time);

// Clears InputsValid; when the details are complete and valid, sets it and writes the
// birth date and times and the Sun's longitude, sign and ruler number. Returns the one
// message for the user, if any. Date errors stop the parse; time errors let it go on with
// the hour and minute already in the result (those of the previous calculation).
std::optional<Message> ParseBirthDetails(const BirthDetails& details, ChartResult& result);

// The date and clock time of birth as the reading reads them, before the correction towards
// local mean time: noon when no time was typed or the time is refused. Nothing without a
// valid date. (The place of birth takes its zone offset at this moment.)
struct BirthClock {
  int year, month, day, hour, minute;
};
std::optional<BirthClock> ClockOfBirth(const BirthDetails& details);

// The birth as the person meant it: the date and clock time typed, in the zone they meant.
// (The reading's model adds the correction towards local mean time to the clock hour before
// it takes its whole-hour zone off, so its own times are neither of these.)
struct BirthMoment {
  astronomy::DateTime clock;  // the date and clock time as typed
  int utcOffsetMinutes = 0;   // the zone meant, exactly (a place's offset then: +05:30)
  astronomy::DateTime gmt;    // the clock time less that offset
};
// The details' date and clock time in a zone utcOffsetMinutes east of GMT; their own zone
// offset and correction do not count. Nothing without a valid date and a time of birth the
// reading accepts.
std::optional<BirthMoment> MomentOfBirth(const BirthDetails& details, int utcOffsetMinutes);

}  // namespace velmorix::chart
