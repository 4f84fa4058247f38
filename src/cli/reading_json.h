// The reading as one JSON object, for other programs.
#pragma once

#include <string>

#include "chart/calculate_chart.h"
#include "chart/records.h"

namespace velmorix::cli {

// {"messages": [...], "ChartResult": {...}, "Ascendant": null | {...}, "Birthday": null |
// {...}}; the birthday is that of a valid date. Floats carry 17
// significant digits; the 32-bit percentages are widened to double first.
std::string ReadingJson(const chart::ChartResult& result, const chart::CalculationOutcome& outcome);

// A JSON string literal; malformed UTF-8 becomes U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace velmorix::cli
