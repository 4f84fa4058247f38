// The summary report of a reading, written to a file with --summary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/calculate_chart.h"
#include "chart/records.h"
#include "chart/summary_report.h"
#include "cli/options.h"

namespace velmorix::cli {

// What the summary report shows, as the main window just opened holds it after this one
// calculation: each number as its box shows it (a compound of 0 as an empty box), the
// ascendant as its caption (empty without a time), the rest from the result.
chart::SummaryInputs SummaryInputsOf(const chart::BirthDetails& details,
                                     const chart::ChartResult& result,
                                     const chart::CalculationOutcome& outcome);

// Why the window would offer no summary of this reading: the reading's message when the
// details are not valid, or what is missing. Nothing when it would.
std::optional<std::string> NoSummaryReason(const chart::BirthDetails& details,
                                           const chart::ChartResult& result,
                                           const chart::CalculationOutcome& outcome);

struct SummaryWritten {
  std::vector<std::string> unreadDocuments;  // their sections are left empty
  std::string error;  // empty when the file was written; else it names the file and why
};

// Builds the report with the documents of `documentFolder` and writes it to the file: a
// regular file whole or not at all, a pipe or a device where it is. A PDF gains the chart's
// wheel (an SVG document; none when empty) on a page of its own.
SummaryWritten WriteSummary(const SummaryRequest& request, const chart::SummaryInputs& inputs,
                            const std::string& documentFolder, const std::string& chartSvg = {});

}  // namespace velmorix::cli
