#include "cli/options.h"

#include <charconv>
#include <cmath>
#include <optional>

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
  return "\"" + std::string(text) + "\"";
}

}  // namespace

std::variant<Options, OptionError> ParseOptions(const std::vector<std::string_view>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    if (const auto equals = name.find('=');
        name.starts_with("--") && equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }

    if (name == "--json" || name == "--help" || name == "--version") {
      if (value) {
        return OptionError{std::string(name) + " takes no value"};
      }
      (name == "--json" ? options.json : name == "--help" ? options.help : options.version) = true;
      continue;
    }

    const bool known = name == "--name" || name == "--day" || name == "--month" ||
                       name == "--year" || name == "--time" || name == "--zone" ||
                       name == "--lmt" || name == "--latitude" || name == "--place";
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

    auto& d = options.details;
    if (name == "--name") {
      d.Name = *value;
    } else if (name == "--day") {
      d.DayText = *value;
    } else if (name == "--year") {
      d.YearText = *value;
    } else if (name == "--time") {
      d.TimeText = *value;
    } else if (name == "--place") {
      if (value->find_first_not_of(" \t,") == std::string_view::npos) {
        return OptionError{"--place expects the name of a town or city, got " + Quoted(*value)};
      }
      options.place = std::string(*value);
    } else if (name == "--latitude") {
      const auto latitude = ParseDecimal(*value);
      if (!latitude || *latitude < -90.0 || *latitude > 90.0) {
        return OptionError{"--latitude expects degrees from -90 to 90, got " + Quoted(*value)};
      }
      d.Latitude = *latitude;
      options.latitudeGiven = true;
    } else {
      struct Range {
        long long low, high;
        std::int16_t* field;
      };
      const Range range = name == "--month"  ? Range{0, 12, &d.MonthIndex}
                          : name == "--zone" ? Range{-12, 12, &d.ZoneOffset}
                                             : Range{-3, 3, &d.LmtCorrection};
      const auto number = ParseWholeNumber(*value);
      if (!number || *number < range.low || *number > range.high) {
        return OptionError{std::string(name) + " expects a whole number from " +
                           std::to_string(range.low) + " to " + std::to_string(range.high) +
                           ", got " + Quoted(*value)};
      }
      *range.field = static_cast<std::int16_t>(*number);
      if (name == "--zone") {
        options.zoneGiven = true;
      } else if (name == "--lmt") {
        options.lmtGiven = true;
      }
    }
  }
  return options;
}

std::string_view UsageText() {
  return R"(Usage: velmorix-reading [OPTION]...
Works out a Velmorix reading (star signs, ascendant and numerology) for one person.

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
                    well win over what the place fills.
                    Example: --place "Paris, US" for Paris, Texas
  --json            print the result as one JSON object
  --help            print this help and exit
  --version         print the version and exit

Exit status: 0 when the reading was worked out (with or without messages),
2 for a malformed or out-of-range option, or for a place that is not found
(the message then offers up to five near names).
)";
}

}  // namespace velmorix::cli
