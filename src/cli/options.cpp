#include "cli/options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "cli/place_option.h"
#include "text/utf8.h"

namespace velmorix::cli {

namespace {

// A whole number written with an optional sign and decimal digits only.
std::optional<long long> ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// A decimal number, whole text, finite.
std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string Quoted(std::string_view text) {
  return QuoteInput(text);
}

// The field that month, zone or lmt sets, and the numbers it takes.
struct WholeInput {
  long long low, high;
  std::int16_t chart::BirthDetails::*field;
};

std::optional<WholeInput> WholeInputOf(std::string_view key) {
  if (key == "month") {
    return WholeInput{0, 12, &chart::BirthDetails::MonthIndex};
  }
  if (key == "zone") {
    return WholeInput{-12, 12, &chart::BirthDetails::ZoneOffset};
  }
  if (key == "lmt") {
    return WholeInput{-3, 3, &chart::BirthDetails::LmtCorrection};
  }
  return std::nullopt;
}

// Sets a whole-number input from its number, when it has one; `shown` is the value as written.
std::optional<OptionError> SetWhole(Options& options, std::string_view key, const WholeInput& input,
                                    std::optional<long long> number, std::string_view shown,
                                    std::string_view label) {
  if (!number || *number < input.low || *number > input.high) {
    return OptionError{std::string(label) + " expects a whole number from " +
                       std::to_string(input.low) + " to " + std::to_string(input.high) + ", got " +
                       Quoted(shown)};
  }
  options.details.*input.field = static_cast<std::int16_t>(*number);
  if (key == "zone") {
    options.zoneGiven = true;
  } else if (key == "lmt") {
    options.lmtGiven = true;
  }
  return std::nullopt;
}

// A number with no fraction, within reach of every input's range without overflow.
std::optional<long long> WholeValue(std::optional<double> value) {
  if (!value || !std::isfinite(*value) || std::trunc(*value) != *value || std::abs(*value) > 1e15) {
    return std::nullopt;
  }
  return static_cast<long long>(*value);
}

}  // namespace

std::string_view TrimSpacesAndTabs(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string QuoteInput(std::string_view text, char quote) {
  constexpr std::size_t kShown = 80;
  std::string quoted(1, quote);
  std::size_t i = 0;
  for (std::size_t characters = 0; i < text.size() && characters < kShown; ++characters) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      quoted += '?';
      ++i;
    } else {
      const std::size_t start = i;
      text::DecodeUtf8(text, i);
      quoted.append(text, start, i - start);
    }
  }
  quoted += quote;
  if (i < text.size()) {
    quoted += "...";
  }
  return quoted;
}

bool IsPersonInput(std::string_view key) {
  for (const std::string_view input : kPersonInputs) {
    if (key == input) {
      return true;
    }
  }
  return false;
}

bool IsNumberInput(std::string_view key) {
  return key == "month" || key == "zone" || key == "lmt" || key == "latitude" || key == "longitude";
}

std::optional<OptionError> SetBatchFlag(Options& options, std::string_view key, bool value) {
  if (key != "sky") {
    return OptionError{std::string(key) + " expects a string or a number, got true or false"};
  }
  options.sky = value;
  return std::nullopt;
}

namespace {

std::optional<OptionError> SetLongitude(Options& options, double degrees, std::string_view shown,
                                        std::string_view label) {
  if (!std::isfinite(degrees) || degrees < -180.0 || degrees > 180.0) {
    return OptionError{std::string(label) + " expects degrees from -180 to 180, got " +
                       Quoted(shown)};
  }
  options.longitude = degrees;
  return std::nullopt;
}

}  // namespace

std::optional<OptionError> SetLatitude(Options& options, double degrees, std::string_view shown,
                                       std::string_view label) {
  if (!std::isfinite(degrees) || degrees < -90.0 || degrees > 90.0) {
    return OptionError{std::string(label) + " expects degrees from -90 to 90, got " +
                       Quoted(shown)};
  }
  options.details.Latitude = degrees;
  options.latitudeGiven = true;
  return std::nullopt;
}

std::optional<OptionError> SetInput(Options& options, std::string_view key, std::string_view value,
                                    std::string_view label) {
  auto& d = options.details;
  if (key == "name") {
    d.Name = value;
  } else if (key == "day") {
    d.DayText = value;
  } else if (key == "year") {
    d.YearText = value;
  } else if (key == "time") {
    d.TimeText = value;
  } else if (key == "place") {
    if (value.find_first_not_of(" \t,") == std::string_view::npos) {
      return OptionError{std::string(label) + " expects the name of a town or city, got " +
                         Quoted(value)};
    }
    if (auto error = PlaceTextError(value, label)) {
      return error;
    }
    options.place = std::string(value);
  } else if (key == "latitude") {
    const auto latitude = ParseDecimal(value);
    return SetLatitude(options, latitude.value_or(std::numeric_limits<double>::quiet_NaN()), value,
                       label);
  } else if (key == "longitude") {
    const auto longitude = ParseDecimal(value);
    return SetLongitude(options, longitude.value_or(std::numeric_limits<double>::quiet_NaN()),
                        value, label);
  } else if (key == "houses") {
    const auto houses = sky::HouseSystemOfName(value);
    if (!houses) {
      return OptionError{std::string(label) + " expects placidus, koch, equal or whole-sign, got " +
                         Quoted(value)};
    }
    options.houses = *houses;
  } else if (key == "sky") {
    // A batch's column: the flag written out.
    const std::string_view flag = TrimSpacesAndTabs(value);
    if (flag == "true" || flag == "1" || flag == "yes") {
      options.sky = true;
    } else if (flag == "false" || flag == "0" || flag == "no") {
      options.sky = false;
    } else {
      return OptionError{std::string(label) + " expects true or false, got " + Quoted(value)};
    }
  } else if (const auto whole = WholeInputOf(key)) {
    return SetWhole(options, key, *whole, ParseWholeNumber(value), value, label);
  } else {
    return OptionError{"unknown input " + Quoted(label)};
  }
  return std::nullopt;
}

std::optional<OptionError> SetBatchInput(Options& options, std::string_view key,
                                         std::string_view text) {
  if (!IsNumberInput(key)) {
    return SetInput(options, key, text, key);
  }
  const std::string_view trimmed = TrimSpacesAndTabs(text);
  if (const auto whole = WholeInputOf(key)) {
    std::optional<long long> number = ParseWholeNumber(trimmed);
    if (!number) {
      number = WholeValue(ParseDecimal(trimmed));
    }
    return SetWhole(options, key, *whole, number, trimmed, key);
  }
  return SetInput(options, key, trimmed, key);
}

std::optional<OptionError> SetBatchNumber(Options& options, std::string_view key, double value,
                                          std::string_view text) {
  if (key == "latitude") {
    return SetLatitude(options, value, text, key);
  }
  if (key == "longitude") {
    return SetLongitude(options, value, text, key);
  }
  if (key == "sky" && (value == 0.0 || value == 1.0)) {
    options.sky = value == 1.0;
    return std::nullopt;
  }
  if (const auto whole = WholeInputOf(key)) {
    return SetWhole(options, key, *whole, WholeValue(value), text, key);
  }
  return SetInput(options, key, text, key);
}

std::variant<Options, OptionError> ParseOptions(const std::vector<std::string_view>& args) {
  Options options;
  std::string firstPersonOption;  // none may come with --batch
  bool batchFormatGiven = false;
  ChartRequest chart;
  bool chartGiven = false;
  std::string_view chartDetailGiven;  // --chart-size or --chart-sky
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    if (const auto equals = name.find('=');
        name.starts_with("--") && equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }

    if (name == "--json" || name == "--help" || name == "--version" || name == "--sky") {
      if (value) {
        return OptionError{std::string(name) + " takes no value"};
      }
      (name == "--json"   ? options.json
       : name == "--help" ? options.help
       : name == "--sky"  ? options.sky
                          : options.version) = true;
      if (name == "--sky" && firstPersonOption.empty()) {
        firstPersonOption = name;
      }
      continue;
    }

    const bool person = name.starts_with("--") && name != "--sky" && IsPersonInput(name.substr(2));
    const bool known = person || name == "--summary" || name == "--batch" ||
                       name == "--batch-format" || name == "--chart" || name == "--chart-size" ||
                       name == "--chart-sky";
    if (!known) {
      return OptionError{name.starts_with("-") ? "unknown option " + Quoted(name)
                                               : "unexpected argument " + Quoted(name)};
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        return OptionError{std::string(name) + " needs a value"};
      }
      value = args[++i];
    }

    if (name == "--summary") {
      const auto format = richtext::SummaryFormatOf(*value);
      if (!format) {
        return OptionError{
            "--summary expects a file name ending in .rtf, .txt, .pdf, .odt or .html, got " +
            Quoted(*value)};
      }
      options.summary = SummaryRequest{std::string(*value), *format};
    } else if (name == "--chart") {
      const auto format = wheel::PictureFormatOf(*value);
      if (!format) {
        return OptionError{"--chart expects a file name ending in .svg or .png, got " +
                           Quoted(*value)};
      }
      chart.path = std::string(*value);
      chart.format = *format;
      chartGiven = true;
    } else if (name == "--chart-size") {
      const auto size = ParseDecimal(*value);
      if (!size || *size != std::floor(*size) || *size < wheel::kSmallestPictureSize ||
          *size > wheel::kLargestPictureSize) {
        return OptionError{"--chart-size expects a whole number of pixels from " +
                           std::to_string(wheel::kSmallestPictureSize) + " to " +
                           std::to_string(wheel::kLargestPictureSize) + ", got " + Quoted(*value)};
      }
      chart.size = static_cast<int>(*size);
      chartDetailGiven = name;
    } else if (name == "--chart-sky") {
      const auto sky = wheel::WheelSkyOfName(*value);
      if (!sky) {
        return OptionError{"--chart-sky expects true or model, got " + Quoted(*value)};
      }
      chart.sky = *sky;
      chartDetailGiven = name;
    } else if (name == "--batch") {
      if (value->empty()) {
        return OptionError{"--batch expects a file name, or - for standard input"};
      }
      options.batch = std::string(*value);
    } else if (name == "--batch-format") {
      if (*value != "jsonl" && *value != "csv") {
        return OptionError{"--batch-format expects jsonl or csv, got " + Quoted(*value)};
      }
      options.batchFormat = *value == "csv" ? BatchFormat::Csv : BatchFormat::JsonLines;
      batchFormatGiven = true;
    } else {
      if (firstPersonOption.empty()) {
        firstPersonOption = name;
      }
      if (auto error = SetInput(options, name.substr(2), *value, name)) {
        return std::move(*error);
      }
    }
  }
  if (options.batch && !firstPersonOption.empty()) {
    return OptionError{"--batch reads the people from its file and cannot be combined with " +
                       firstPersonOption};
  }
  if (options.batch && options.summary) {
    return OptionError{"--batch cannot be combined with --summary"};
  }
  if (chartGiven) {
    options.chart = chart;
  } else if (!chartDetailGiven.empty()) {
    return OptionError{std::string(chartDetailGiven) + " needs --chart"};
  }
  if (options.batch && options.chart) {
    return OptionError{"--batch cannot be combined with --chart"};
  }
  if (!options.batch && batchFormatGiven) {
    return OptionError{"--batch-format needs --batch"};
  }
  return options;
}

std::string_view UsageText() {
  return R"(Usage: velmorix-reading [OPTION]...
       velmorix-reading --batch FILE [--batch-format jsonl|csv]
Works out a Velmorix reading (star signs, ascendant and numerology) for one person,
or for many at once.

  --name TEXT       the name, as typed (its letters give the name numbers)
  --day TEXT        day of the month, as typed
  --month N         month 1..12; 0 is the blank entry; omitted means none chosen
  --year TEXT       year, as typed (1900..2099)
  --time TEXT       local clock time HH:MM in 24-hour form; omit when not known
  --zone H          hours ahead of GMT, -12..12 (default 0)
  --lmt H           hours added towards local mean time, -3..3 (default 0)
  --latitude DEG    latitude of birth, -90..90, north positive (default 0)
  --place TEXT      town or city of birth: "Name", "Name, Country", "Name, Region"
                    or "Name, CC" (two-letter country code); accents and letter
                    case do not matter, and of several places of that name the
                    most populous is used. It fills the latitude, and the zone and
                    correction in force there on the date and time of birth (noon
                    when no time is given); --latitude, --zone and --lmt given as
                    well win over what the place fills. A time the clocks skipped
                    there is read with the offset before the change, a time that
                    came twice with the first of its two, and a note says so.
                    At most 200 characters.
                    Example: --place "Paris, US" for Paris, Texas
  --sky             also give the true sky: the real positions of the Sun, Moon,
                    planets and lunar nodes (Swiss Ephemeris), with the ascendant,
                    midheaven, houses and aspects when the time and the longitude
                    are known; beside the Velmorix model, which the reading uses
  --longitude DEG   longitude of birth for the true sky, -180..180, east positive
                    (default: the place's, when --place is given)
  --houses SYSTEM   the true sky's houses: placidus (default), koch, equal or
                    whole-sign
  --json            print the result as one JSON object, with the birth as typed
                    ("ClockTime") and the GMT it truly was ("Gmt")
  --summary FILE    also write the summary report, as the window's Summary shows
                    it, to FILE; its extension gives the format: .rtf, .txt, .pdf,
                    .odt or .html. It needs a name and a valid date of birth.
                    Example: --summary ~/ann.pdf
  --chart FILE      also draw the wheel of the birth chart to FILE: .svg (vector)
                    or .png; the true sky's wheel has houses when the time and
                    the longitude are known. It needs a valid date of birth.
                    Example: --chart ~/ann.svg --place London
  --chart-size PX   the picture's side in pixels, 100..10000 (default 2000)
  --chart-sky SKY   true (default): the true sky; model: the Velmorix model
  --batch FILE      read many people from FILE (- for standard input), one per
                    line, and print one JSON object per person, as --json prints
                    it with "line": N first (N: the line where the person's
                    record starts), or {"line": N, "error": "..."} for a line
                    that cannot be read; blank lines are skipped, and a line
                    longer than 1 MiB (1048576 bytes) is not read. Not with the
                    options above.
  --batch-format F  jsonl (default): a JSON object per line with the keys name,
                    day, month, year, time, zone, lmt, latitude, place,
                    longitude, houses and sky, each optional, each a string or a
                    number (month, zone and lmt whole numbers; sky true or
                    false); csv: a header row naming the columns by the
                    same keys, then one row per person, with "double quotes"
                    around fields that hold commas, quotes or line breaks
                    Example: {"name": "Ann Lee", "day": "1", "month": 3, "year": "1990"}
  --help            print this help and exit
  --version         print the version and exit

Exit status: 0 when the reading was worked out (with or without messages) and
the summary and the chart, if asked for, were written; 1 when the summary or
the chart could not be made or written, or, with --batch, when some line could not be read or the file
could not be opened, and when standard output could not be written; 2 for a
malformed or out-of-range option, or for a place that is not found (the message
then offers up to five near names) or is longer than 200 characters.
)";
}

}  // namespace velmorix::cli
