// The reading as a person reads it: what the main window shows, the planet signs and any
// message, as plain text.
#pragma once

#include <string>

#include "chart/calculate_chart.h"
#include "chart/records.h"

namespace velmorix::cli {

std::string ReadingText(const chart::BirthDetails& details, const chart::ChartResult& result,
                        const chart::CalculationOutcome& outcome);

}  // namespace velmorix::cli
