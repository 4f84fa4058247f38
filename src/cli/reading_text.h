// The reading as a person reads it: what the main window shows, the planet signs and any
// message, as plain text.
#pragma once

#include <string>

#include "chart/calculate_chart.h"
#include "chart/records.h"
#include "cli/place_option.h"

namespace velmorix::cli {

// With a place, a line under the date of birth names it and the zone it keeps then.
std::string ReadingText(const chart::BirthDetails& details, const chart::ChartResult& result,
                        const chart::CalculationOutcome& outcome,
                        const BirthPlace* place = nullptr);

}  // namespace velmorix::cli
