// The command line of velmorix-reading: the main window's inputs as options.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/records.h"
#include "richtext/summary_file.h"

namespace velmorix::cli {

// The summary report asked for with --summary.
struct SummaryRequest {
  std::string path;
  richtext::SummaryFormat format = richtext::SummaryFormat::Rtf;  // from the extension
};

enum class BatchFormat { JsonLines, Csv };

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
  std::optional<SummaryRequest> summary;
  // --batch: the file of people, "-" for standard input.
  std::optional<std::string> batch;
  BatchFormat batchFormat = BatchFormat::JsonLines;
};

struct OptionError {
  std::string text;  // one line, without the program's name
};

// Reads the arguments after the program's name. Each valued option takes its value as the
// next argument or after "=". A later option overrides an earlier one.
std::variant<Options, OptionError> ParseOptions(const std::vector<std::string_view>& args);

// The inputs of one person, named as their options without the dashes.
inline constexpr std::array<std::string_view, 9> kPersonInputs = {
    "name", "day", "month", "year", "time", "zone", "lmt", "latitude", "place"};
bool IsPersonInput(std::string_view key);
// Of those, the ones that take numbers: "month", "zone", "lmt" and "latitude".
bool IsNumberInput(std::string_view key);

// Sets one input of the person from its text, as its option takes it. An error names the
// input as `label` does ("--month" on the command line, "month" in a batch).
std::optional<OptionError> SetInput(Options& options, std::string_view key, std::string_view value,
                                    std::string_view label);
// Sets the latitude from a number; `shown` is the value as it was written.
std::optional<OptionError> SetLatitude(Options& options, double degrees, std::string_view shown,
                                       std::string_view label);

std::string_view UsageText();

}  // namespace velmorix::cli
