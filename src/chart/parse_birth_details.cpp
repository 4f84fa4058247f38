#include "chart/parse_birth_details.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "astronomy/sun.h"
#include "chart/leading_number.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace velmorix::chart {

namespace {

using astronomy::DateTime;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Rounds to the nearest integer, halves to the even one (the default rounding mode).
std::int64_t RoundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

// The value of the run of digits at text[pos..]; pos moves past it. A run of any length
// is read without overflow: values beyond a million stay at a million.
int ReadDigitRun(std::string_view text, std::size_t& pos) {
  int value = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    value = std::min(value * 10 + (text[pos] - '0'), 1'000'000);
  }
  return value;
}

// Reads the time of day into BirthHour and BirthMinute.
std::optional<Message> ParseTimeOfDay(std::string_view time, std::int16_t lmtCorrection,
                                      ChartResult& result) {
  const Message invalidTime{kInvalidTime, MessageIcon::Exclamation, FocusTarget::Text12};
  if (!time.empty() && (time.back() == 'M' || time.back() == 'm')) {
    return Message{kUse24Hour, MessageIcon::Exclamation, FocusTarget::Text12};
  }
  if (time.empty()) {
    // Noon, without the correction toward local mean time.
    result.BirthHour = 12;
    result.BirthMinute = 0;
    return std::nullopt;
  }

  const auto [hour, minute] = ReadTimeDigits(time);
  if (hour > 23) {
    return invalidTime;
  }
  const int corrected = hour + lmtCorrection;
  if (corrected > 24) {
    result.BirthHour = 24;
    result.BirthMinute = 0;
    return std::nullopt;
  }
  result.BirthHour = static_cast<std::int16_t>(std::max(corrected, 0));
  if (minute > 59) {
    return invalidTime;
  }
  result.BirthMinute = static_cast<std::int16_t>(minute);
  return std::nullopt;
}

}  // namespace

TimeDigits ReadTimeDigits(std::string_view time) {
  TimeDigits digits;
  std::size_t pos = 0;
  digits.hour = ReadDigitRun(time, pos);
  // Exactly one character separates the hour from the minutes, whatever it is.
  if (pos < time.size()) {
    text::DecodeUtf8(time, pos);
  }
  digits.minute = ReadDigitRun(time, pos);
  return digits;
}

std::optional<Message> ParseBirthDetails(const BirthDetails& details, ChartResult& result) {
  result.InputsValid = false;
  if (details.MonthIndex < 0 || text::TrimBlanks(details.YearText).empty() ||
      text::TrimBlanks(details.DayText).empty()) {
    return std::nullopt;
  }

  const int month = details.MonthIndex;
  const double day = LeadingNumber(details.DayText);
  const double year = LeadingNumber(details.YearText);
  if (month > 12 || day > tables::MonthLength[static_cast<std::size_t>(month)]) {
    return Message{kInvalidDay, MessageIcon::Exclamation, FocusTarget::Text2};
  }
  if (day > 31 || day < 1 || year < 3 || year > 9999) {
    return Message{kInvalidDate, MessageIcon::Exclamation, FocusTarget::Text2};
  }
  if (year < 1900 || year > 2099) {
    return Message{kYearOutOfRange, MessageIcon::None, FocusTarget::Text4};
  }
  // The rounded day is the one stored, so "28.6" February is the 29th as well.
  const std::int64_t roundedDay = RoundHalfEven(day);
  const std::int64_t roundedYear = RoundHalfEven(year);
  if (month == 2 && roundedDay == 29 && !astronomy::IsGregorianLeapYear(roundedYear)) {
    return Message{kInvalidDate, MessageIcon::Exclamation, FocusTarget::Unchanged};
  }

  result.InputsValid = true;
  result.BirthDay = static_cast<std::uint8_t>(roundedDay);
  result.BirthMonth = static_cast<std::uint8_t>(month);
  result.BirthYear = static_cast<std::int16_t>(roundedYear);

  const std::string_view time = text::TrimBlanks(details.TimeText);
  result.BirthTimeText = time;
  std::optional<Message> message = ParseTimeOfDay(time, details.LmtCorrection, result);

  result.LocalBirthTime = DateTime::FromDate(result.BirthYear, 1, 1)
                              .AddMonths(result.BirthMonth - 1)
                              .AddDays(result.BirthDay - 1)
                              .AddHours(result.BirthHour)
                              .AddMinutes(result.BirthMinute);
  result.UniversalBirthTime = result.LocalBirthTime.AddHours(-details.ZoneOffset);

  result.SunLongitude = astronomy::SunLongitude(result.UniversalBirthTime);
  result.SunSignPosition = astronomy::SignPosition(result.SunLongitude);
  result.SunSign = static_cast<std::uint8_t>(astronomy::SignOfPosition(result.SunSignPosition));
  result.SunRulerNumber = tables::SignRulerNumber[result.SunSign];
  return message;
}

std::optional<BirthClock> ClockOfBirth(const BirthDetails& details) {
  BirthDetails clockOnly = details;
  clockOnly.LmtCorrection = 0;
  clockOnly.ZoneOffset = 0;
  ChartResult parsed;
  const std::optional<Message> message = ParseBirthDetails(clockOnly, parsed);
  if (!parsed.InputsValid) {
    return std::nullopt;
  }
  // With a valid date, a message is about the time.
  if (message) {
    return BirthClock{parsed.BirthYear, parsed.BirthMonth, parsed.BirthDay, 12, 0};
  }
  // "24:00" is read as the last minute of the day.
  const bool endOfDay = parsed.BirthHour >= 24;
  return BirthClock{parsed.BirthYear, parsed.BirthMonth, parsed.BirthDay,
                    endOfDay ? 23 : parsed.BirthHour, endOfDay ? 59 : parsed.BirthMinute};
}

std::optional<BirthMoment> MomentOfBirth(const BirthDetails& details, int utcOffsetMinutes) {
  // Read without the correction and the zone, the reading's local time is the clock time.
  BirthDetails clockOnly = details;
  clockOnly.LmtCorrection = 0;
  clockOnly.ZoneOffset = 0;
  ChartResult parsed;
  const std::optional<Message> message = ParseBirthDetails(clockOnly, parsed);
  // With a valid date, a message is about the time.
  if (!parsed.InputsValid || parsed.BirthTimeText.empty() || message) {
    return std::nullopt;
  }
  return BirthMoment{parsed.LocalBirthTime, utcOffsetMinutes,
                     parsed.LocalBirthTime.AddMinutes(-utcOffsetMinutes)};
}

}  // namespace velmorix::chart
