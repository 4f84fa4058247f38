// The wheel of the birth chart drawn to a picture file with --chart.
#pragma once

#include <string>
#include <variant>

#include "cli/options.h"
#include "cli/reading.h"
#include "wheel/wheel.h"

namespace velmorix::cli {

// The wheel of a reading in the sky --chart-sky asks for (the true sky's for the reading's
// moment and place, worked out here when --sky did not), or why there is none.
std::variant<wheel::Wheel, std::string> WheelOf(const ChartRequest& request, const Options& options,
                                                const Reading& reading);

// Draws the wheel to the file; empty when it was written, else what went wrong, naming the
// file.
std::string WriteChart(const ChartRequest& request, const Options& options, const Reading& reading);

}  // namespace velmorix::cli
