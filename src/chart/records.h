// The inputs of one reading as the user entered them, and the results of the last
// calculation. Sign-, element- and modality-indexed arrays keep slot 0 unused so that
// they are indexed by the 1-based index directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astronomy/date_time.h"

namespace velmorix::chart {

struct BirthDetails {
  std::string Name;              // as typed, UTF-8; may be empty
  std::string DayText;           // day of the month as typed
  std::int16_t MonthIndex = -1;  // -1 nothing chosen, 0 the blank entry, 1..12 January..December
  std::string YearText;
  std::string TimeText;            // "HH:MM" local clock time; empty when no time is known
  std::int16_t ZoneOffset = 0;     // hours ahead of GMT, -12..12
  std::int16_t LmtCorrection = 0;  // hours added toward local mean time, -3..3
  double Latitude = 0.0;           // degrees, north positive
};

// Body slots of BodySigns: 1 Mercury .. 8 Pluto, 9 the Moon.
inline constexpr int kMoonBody = 9;

struct ChartResult {
  bool InputsValid = false;
  std::uint8_t BirthDay = 0;
  std::uint8_t BirthMonth = 0;
  std::int16_t BirthYear = 0;
  std::int16_t BirthHour = 0;    // 0..24, after the local-mean-time correction
  std::int16_t BirthMinute = 0;  // 0..59
  std::string BirthTimeText;     // the time as parsed; empty means no time was given
  astronomy::DateTime LocalBirthTime;
  astronomy::DateTime UniversalBirthTime;
  double SunLongitude = 0.0;
  double SunSignPosition = 0.0;
  std::uint8_t SunSign = 0;
  std::uint8_t SunRulerNumber = 0;

  // Letter-value total of each word of the name. A word total is not bounded by the
  // width of a small integer: a long enough word must not overflow.
  std::vector<std::int64_t> NameWordTotals;
  std::int64_t NameWordCount = 0;
  std::uint8_t NameRoot = 0;
  std::int16_t NameCompound = 0;  // 0 means none

  std::int16_t BirthNumber = 0;
  std::int16_t BirthCompound = 0;
  std::uint8_t LifePathRoot = 0;
  std::int16_t LifePathCompound = 0;
  std::uint8_t ArcanaIndex = 0;
  std::int16_t DecanIndex = 0;

  // Only meaningful while a calculation runs; 0 again when it ends.
  std::uint8_t AscendantSign = 0;
  std::uint8_t MidheavenSign = 0;

  double NorthNodeLongitude = 0.0;
  double NorthNodeSignPosition = 0.0;
  double SouthNodeLongitude = 0.0;
  double SouthNodeSignPosition = 0.0;

  std::array<std::int16_t, 10> BodySigns{};  // 1..9
  std::array<float, 5> ElementPercent{};     // 1 Fire .. 4 Water, percent plus 3
  std::array<float, 4> ModalityPercent{};    // 1 Cardinal .. 3 Mutable

  std::int16_t PrimaryModality = 0;
  std::int16_t PrimaryElement = 0;
  std::string_view PrimaryModalityText;
  std::string_view PrimaryElementText;
};

}  // namespace velmorix::chart
