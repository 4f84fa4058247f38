// The true sky asked for with --sky: the moment and the place it is worked out for.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "chart/records.h"
#include "cli/options.h"
#include "cli/place_option.h"
#include "sky/true_sky.h"

namespace velmorix::cli {

// The true sky of a reading: what it was asked for, and the chart or why there is none.
struct SkyReading {
  std::optional<sky::SkyRequest> request;  // nothing without a valid date
  std::variant<sky::SkyChart, sky::SkyError> result;
};

// The request for the options of a reading already made (its place applied): universal time
// is the clock time typed less the zone the person meant (the place's exact offset when the
// place gave the zone), never the model's correction towards local mean time; without a time
// it is the day of birth in that zone, and the chart has no angles or houses. The latitude is
// the reading's, the longitude the one given, else the place's. Nothing without a valid date.
std::optional<sky::SkyRequest> SkyRequestOf(const Options& options, const chart::ChartResult& r,
                                            const BirthPlace* place);

// The true sky of a reading.
SkyReading TrueSkyOf(const Options& options, const chart::ChartResult& r, const BirthPlace* place);

}  // namespace velmorix::cli
