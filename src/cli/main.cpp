// velmorix-reading: one reading on the command line, as text or as JSON.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/calculate_chart.h"
#include "cli/options.h"
#include "cli/place_option.h"
#include "cli/reading_json.h"
#include "cli/reading_text.h"
#include "places/geonames_places.h"
#include "places/place_index.h"
#include "velmorix/version.h"

int main(int argc, char** argv) {
  using namespace velmorix;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = cli::ParseOptions(args);
  if (const auto* error = std::get_if<cli::OptionError>(&parsed)) {
    std::cerr << "velmorix-reading: " << error->text << " (see --help)\n";
    return 2;
  }
  auto options = std::get<cli::Options>(parsed);
  if (options.help) {
    std::cout << cli::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << "velmorix-reading " << kVersion << "\n";
    return 0;
  }

  std::optional<cli::BirthPlace> place;
  if (options.place) {
    // The gazetteer is read only for a reading that names a place.
    const places::PlaceIndex gazetteer(places::GeonamesPlaces());
    auto applied = cli::ApplyPlace(gazetteer, options);
    if (const auto* error = std::get_if<cli::OptionError>(&applied)) {
      std::cerr << "velmorix-reading: " << error->text << "\n";
      return 2;
    }
    place = std::move(std::get<cli::BirthPlace>(applied));
  }

  chart::ChartResult result;
  const chart::CalculationOutcome outcome = chart::CalculateChart(options.details, result);
  const cli::BirthPlace* usedPlace = place ? &*place : nullptr;
  std::cout << (options.json ? cli::ReadingJson(result, outcome, usedPlace)
                             : cli::ReadingText(options.details, result, outcome, usedPlace));
  std::cout.flush();
  return std::cout ? 0 : 1;
}
