// The title, strengths, weaknesses and meditation of every day of the year, 29 February
// included.
#pragma once

#include <string_view>

namespace velmorix::tables {

// Whether (day, month) is a day of a leap year: the days the tables hold.
bool IsBirthdayKey(int day, int month);

// For a day that IsBirthdayKey accepts.
std::string_view DayTitle(int day, int month);
std::string_view DayStrengths(int day, int month);
std::string_view DayWeaknesses(int day, int month);
std::string_view DayMeditation(int day, int month);

}  // namespace velmorix::tables
