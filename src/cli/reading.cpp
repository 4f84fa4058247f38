#include "cli/reading.h"

#include "chart/parse_birth_details.h"
#include "cli/sky_option.h"

namespace velmorix::cli {

std::optional<chart::BirthMoment> MomentOfBirth(const chart::BirthDetails& details,
                                                const BirthPlace* place) {
  return chart::MomentOfBirth(details, place && place->zoneFromPlace && place->setting
                                           ? place->setting->utcOffsetMinutes
                                           : details.ZoneOffset * 60);
}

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
  if (options.sky) {
    reading.sky = TrueSkyOf(options, reading.result, reading.place ? &*reading.place : nullptr);
  }
  return reading;
}

}  // namespace velmorix::cli
