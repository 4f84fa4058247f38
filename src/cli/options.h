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
#include "sky/true_sky.h"
#include "wheel/wheel.h"
#include "wheel/wheel_file.h"

namespace velmorix::cli {

// The summary report asked for with --summary.
struct SummaryRequest {
  std::string path;
  richtext::SummaryFormat format = richtext::SummaryFormat::Rtf;  // from the extension
};

// The wheel of the birth chart asked for with --chart.
struct ChartRequest {
  std::string path;
  wheel::PictureFormat format = wheel::PictureFormat::Svg;  // from the extension
  int size = wheel::kDefaultPictureSize;                    // pixels, square
  wheel::WheelSky sky = wheel::WheelSky::True;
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
  // --sky: the true sky beside the reading, for the longitude given or the place's, in the
  // house system asked for.
  bool sky = false;
  std::optional<double> longitude;  // east positive
  sky::HouseSystem houses = sky::HouseSystem::Placidus;
  bool json = false;
  bool help = false;
  bool version = false;
  std::optional<SummaryRequest> summary;
  std::optional<ChartRequest> chart;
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
inline constexpr std::array<std::string_view, 12> kPersonInputs = {
    "name", "day",      "month", "year",      "time",   "zone",
    "lmt",  "latitude", "place", "longitude", "houses", "sky"};
bool IsPersonInput(std::string_view key);
// Of those, the ones that take numbers: "month", "zone", "lmt", "latitude" and "longitude".
bool IsNumberInput(std::string_view key);

// Sets one input of the person from its text, as its option takes it. An error names the
// input as `label` does ("--month" on the command line, "month" in a batch).
std::optional<OptionError> SetInput(Options& options, std::string_view key, std::string_view value,
                                    std::string_view label);
// Sets "sky" of a batch from true or false.
std::optional<OptionError> SetBatchFlag(Options& options, std::string_view key, bool value);
// Sets the latitude from a number; `shown` is the value as it was written.
std::optional<OptionError> SetLatitude(Options& options, double degrees, std::string_view shown,
                                       std::string_view label);

// Sets one input of a person of a batch, named by its key, from its text. Programs that
// convert a table write numbers in their own ways, so the number inputs are read with the
// spaces and tabs around them trimmed, and month, zone and lmt also as a whole number with a
// fraction of zero ("3.0"). The other inputs are the text as it is.
std::optional<OptionError> SetBatchInput(Options& options, std::string_view key,
                                         std::string_view text);
// The same from a JSON number: `value` as read, `text` as written. The text inputs take the
// number as written.
std::optional<OptionError> SetBatchNumber(Options& options, std::string_view key, double value,
                                          std::string_view text);

// Text without the spaces and tabs around it.
std::string_view TrimSpacesAndTabs(std::string_view text);

// Input quoted for an error message: at most 80 characters of it, then "..." after the
// closing quote when there is more, control characters as "?", so that the message stays one
// short line whatever was typed.
std::string QuoteInput(std::string_view text, char quote = '"');

std::string_view UsageText();

}  // namespace velmorix::cli
