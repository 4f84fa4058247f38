// velmorix-reading: one reading on the command line, as text or as JSON.
#include <cstdio>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/calculate_chart.h"
#include "cli/options.h"
#include "cli/reading_json.h"
#include "cli/reading_text.h"
#include "velmorix/version.h"

int main(int argc, char** argv) {
  using namespace velmorix;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = cli::ParseOptions(args);
  if (const auto* error = std::get_if<cli::OptionError>(&parsed)) {
    std::cerr << "velmorix-reading: " << error->text << " (see --help)\n";
    return 2;
  }
  const auto& options = std::get<cli::Options>(parsed);
  if (options.help) {
    std::cout << cli::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "velmorix-reading " << kVersion << "\n";
    return 0;
  }

  chart::ChartResult result;
  const chart::CalculationOutcome outcome = chart::CalculateChart(options.details, result);
  std::cout << (options.json ? cli::ReadingJson(result, outcome)
                             : cli::ReadingText(options.details, result, outcome));
  std::cout.flush();
  return std::cout ? 0 : 1;
}
