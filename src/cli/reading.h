// One person's reading as the command line makes it, alone or in a batch.
#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "chart/calculate_chart.h"
#include "chart/parse_birth_details.h"
#include "chart/records.h"
#include "cli/options.h"
#include "cli/place_option.h"
#include "cli/sky_option.h"
#include "places/place.h"

namespace velmorix::cli {

// Gives the gazetteer; asked only when a reading names a place.
using PlaceFinderSource = std::function<const places::PlaceFinder&()>;

// The birth in the zone the person meant: the place's exact offset when the place gave the
// zone, else the zone given. Nothing without a valid date and a time of birth the reading
// accepts.
std::optional<chart::BirthMoment> MomentOfBirth(const chart::BirthDetails& details,
                                                const BirthPlace* place);

struct Reading {
  chart::ChartResult result;
  chart::CalculationOutcome outcome;
  std::optional<BirthPlace> place;  // with a place named
  std::optional<SkyReading> sky;    // with --sky
};

// Applies the place named, if any (see ApplyPlace), then calculates on a fresh result, as
// the main window just opened does. The error when no place has that name.
std::variant<Reading, OptionError> MakeReading(Options& options,
                                               const PlaceFinderSource& gazetteer);

}  // namespace velmorix::cli
