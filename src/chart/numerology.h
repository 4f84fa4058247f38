// The numbers of a reading: the name number from the letter values of the name, the birth
// and life path numbers from the date, and the Major Arcana card of the birth day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/records.h"

namespace velmorix::chart {

// n when it has one digit, otherwise the sum of its digits (once).
std::int64_t DigitSum(std::int64_t n);
// Two passes of DigitSum: one digit, except 10 or 11 when the first sum is 19, 28, 29,
// 37 or 38 (199 -> 19 -> 10).
std::int64_t ReduceTwice(std::int64_t n);
// 11 and 22 stay whole; everything else is ReduceTwice.
std::int64_t ReduceKeepingMasters(std::int64_t n);

// The UTF-8 text upper-cased (Latin-1 letters only; no letter turns into two) with the
// accented vowels and Y folded to their base letters.
std::string UpperCaseAndFold(std::string_view text);

// The words of a name, upper-cased and folded. A space ends a word; a space met when no
// word has begun starts one, so runs of three or more spaces give words of spaces.
std::vector<std::string> SplitNameWords(std::string_view name);

// The letter-value total of one word: letters A..Z by their values, digits by their own.
std::int64_t WordTotal(std::string_view word);

// Name numbers from the name; nothing changes when the name is blank.
void ComputeNameNumbers(std::string_view name, ChartResult& result);

// Birth, life path and card numbers from BirthDay, BirthMonth and BirthYear.
void ComputeBirthNumbers(ChartResult& result);

// The card of a birth day 1..31.
std::uint8_t ArcanaOfDay(int day);

}  // namespace velmorix::chart
