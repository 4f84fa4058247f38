#include "cli/reading.h"

namespace velmorix::cli {

std::variant<Reading, OptionError> MakeReading(Options& options,
                                               const PlaceFinderSource& gazetteer) {
  Reading reading;
  if (options.place) {
    auto applied = ApplyPlace(gazetteer(), options);
    if (auto* error = std::get_if<OptionError>(&applied)) {
      return std::move(*error);
    }
    reading.place = std::move(std::get<BirthPlace>(applied));
  }
  reading.outcome = chart::CalculateChart(options.details, reading.result);
  return reading;
}

}  // namespace velmorix::cli
