/*
 * Serves the title, strengths, weaknesses and meditation of each day of a leap year from the
 * compiled-in birthdays table. MonthStarts turns MonthLength into each month's first row at
 * compile time. A static_assert checks that the table has exactly those 366 rows, keyed MM-DD in
 * calendar order, so Cell can go straight to a row without searching.
 */
#include "tables/birthday_tables.h"

#include <array>
#include <cstddef>

#include "tables/sign_tables.h"
#include "velmorix/content/birthdays.h"

namespace velmorix::tables {

namespace {

// Column indexes of a record; kKey holds the MM-DD text that the compile-time check reads.
enum Field : std::size_t { kKey, kTitle, kStrengths, kWeaknesses, kMeditation };

// The row of the first day of each month, the records running in calendar order.
constexpr std::array<std::size_t, 14> MonthStarts() {
  std::array<std::size_t, 14> starts{};
  for (std::size_t m = 1; m <= 12; ++m) {
    // starts[m + 1] = starts[m] + MonthLength[m], so starts[1] is 0, starts[3] is 31 + 29 = 60 (1
    // March is row 60), and starts[13] is 366, the record count.
    starts[m + 1] = starts[m] + MonthLength[m];
  }
  return starts;
}
constexpr std::array<std::size_t, 14> kMonthStart = MonthStarts();

constexpr bool KeysRunThroughTheYear() {
  if (content::birthdays.size() != kMonthStart[13]) {
    return false;
  }
  for (std::size_t m = 1; m <= 12; ++m) {
    for (std::size_t d = 1; d <= MonthLength[m]; ++d) {
      const char key[] = {static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10), '-',
                          static_cast<char>('0' + d / 10), static_cast<char>('0' + d % 10)};
      if (content::birthdays[kMonthStart[m] + d - 1][kKey] != std::string_view(key, 5)) {
        return false;
      }
    }
  }
  return true;
}
static_assert(KeysRunThroughTheYear(),
              "birthdays.txt: one record per day, MM-DD in calendar order");

std::string_view Cell(int day, int month, Field field) {
  // Nothing is range-checked here: day and month must be a pair that IsBirthdayKey accepts.
  const auto row = kMonthStart[static_cast<std::size_t>(month)] + static_cast<std::size_t>(day) - 1;
  return content::birthdays[row][field];
}

}  // namespace

bool IsBirthdayKey(int day, int month) {
  return month >= 1 && month <= 12 && day >= 1 &&
         day <= MonthLength[static_cast<std::size_t>(month)];
}

std::string_view DayTitle(int day, int month) {
  return Cell(day, month, kTitle);
}
std::string_view DayStrengths(int day, int month) {
  return Cell(day, month, kStrengths);
}
std::string_view DayWeaknesses(int day, int month) {
  return Cell(day, month, kWeaknesses);
}
std::string_view DayMeditation(int day, int month) {
  return Cell(day, month, kMeditation);
}

}  // namespace velmorix::tables
