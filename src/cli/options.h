// The command line of velmorix-reading: the main window's inputs as options.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/records.h"

namespace velmorix::cli {

struct Options {
  chart::BirthDetails details;
  // The place of birth as typed ("Name", "Name, Country", "Name, Region" or "Name, CC"); it
  // fills the latitude, zone and correction that were not given as options.
  std::optional<std::string> place;
  bool latitudeGiven = false;
  bool zoneGiven = false;
  bool lmtGiven = false;
  bool json = false;
  bool help = false;
  bool version = false;
};

struct OptionError {
  std::string text;  // one line, without the program's name
};

// Reads the arguments after the program's name. Each valued option takes its value as the
// next argument or after "=". A later option overrides an earlier one.
std::variant<Options, OptionError> ParseOptions(const std::vector<std::string_view>& args);

std::string_view UsageText();

}  // namespace velmorix::cli
