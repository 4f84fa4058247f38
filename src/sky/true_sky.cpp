#include "sky/true_sky.h"

#include <swephexp.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "sky/aspects.h"
#include "sky/houses.h"

#ifndef VELMORIX_SYSTEM_EPHEMERIS_FOLDER
#define VELMORIX_SYSTEM_EPHEMERIS_FOLDER "/usr/share/libswe/ephe"
#endif

namespace velmorix::sky {

namespace {

constexpr std::array<std::string_view, 12> kBodyNames = {
    "Sun",    "Moon",   "Mercury", "Venus", "Mars",      "Jupiter",
    "Saturn", "Uranus", "Neptune", "Pluto", "Mean Node", "True Node"};
constexpr std::array<int, 12> kEphemerisBodies = {
    SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,      SE_JUPITER,
    SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE, SE_TRUE_NODE};
constexpr std::array<std::string_view, 12> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Inside these years the analytical ephemeris answers for every body (from February of
// -3001 to April of 3003), so a moment shifted by a zone's offset stays inside too.
constexpr int kFirstYear = -3000;
constexpr int kLastYear = 3000;
constexpr int kLongestDayOffsetMinutes = 18 * 60;
// The library keeps the folder with a '/' added in a buffer of AS_MAXCH bytes.
constexpr std::size_t kLongestFolder = AS_MAXCH - 2;

using std::chrono::sys_days;
using std::chrono::sys_seconds;

// The first second of a date of the proleptic Gregorian calendar.
sys_seconds StartOf(int year, int month, int day) {
  return sys_days(std::chrono::year(year) / month / day);
}

UniversalTime TimeAt(sys_seconds moment) {
  const sys_days day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(moment - day);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

// The shortest text that reads back as the value: "91", "-180.5".
std::string NumberText(double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

// "70°N", "66.56°S": degrees to two places, without trailing zeros.
std::string LatitudeText(double latitude) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          std::abs(latitude), std::chars_format::fixed, 2);
  std::string text = error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
    text.pop_back();
  }
  return text + (latitude < 0.0 ? "°S" : "°N");
}

std::string TimeText(const UniversalTime& t) {
  std::array<char, 48> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d %02d:%02d:%02d UT", t.year, t.month,
                t.day, t.hour, t.minute, t.second);
  return buffer.data();
}

std::string DateText(const UniversalTime& t) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", t.year, t.month, t.day);
  return buffer.data();
}

// The library's message without the spaces and line breaks it ends with.
std::string LibraryText(const char* text) {
  std::string s(text);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == ';')) {
    s.pop_back();
  }
  return s.empty() ? std::string("no reason given") : s;
}

std::optional<std::string> ProblemWith(const SkyRequest& request) {
  const UniversalTime& t = request.time;
  if (t.month < 1 || t.month > 12) {
    return "the month " + std::to_string(t.month) + " is not 1 to 12";
  }
  // The calendar keeps a day in a byte: one beyond 31 is refused before it is made one.
  if (t.day < 1 || t.day > 31 ||
      !std::chrono::year_month_day(std::chrono::year(t.year) / t.month / t.day).ok()) {
    return "the date " + DateText(t) + " does not exist";
  }
  if (t.year < kFirstYear || t.year > kLastYear) {
    return "the year " + std::to_string(t.year) + " is outside the years " +
           std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
           " that the true sky covers";
  }
  if (request.timeKnown) {
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 59) {
      std::array<char, 48> buffer{};
      std::snprintf(buffer.data(), buffer.size(), "%02d:%02d:%02d", t.hour, t.minute, t.second);
      return "the time " + std::string(buffer.data()) + " is not a time of day";
    }
  } else if (request.dayOffsetMinutes < -kLongestDayOffsetMinutes ||
             request.dayOffsetMinutes > kLongestDayOffsetMinutes) {
    return "the offset of " + std::to_string(request.dayOffsetMinutes) +
           " minutes from UT is more than 18 hours";
  }
  if (!std::isfinite(request.latitudeDegrees)) {
    return std::string("the latitude is not a number");
  }
  if (request.latitudeDegrees < -90.0 || request.latitudeDegrees > 90.0) {
    return "the latitude " + NumberText(request.latitudeDegrees) + " is not between -90 and 90";
  }
  if (request.longitudeDegrees) {
    const double longitude = *request.longitudeDegrees;
    if (!std::isfinite(longitude)) {
      return std::string("the longitude is not a number");
    }
    if (longitude < -180.0 || longitude > 180.0) {
      return "the longitude " + NumberText(longitude) + " is not between -180 and 180";
    }
  }
  return std::nullopt;
}

// The library keeps its state (the folder, the open files, the last positions worked out)
// in globals, or, as Debian builds it, in each thread's own copy of them. Every use of it,
// from the window's threads or the command line, holds this lock from setting the folder to
// the last position, so either way one chart at a time uses it.
std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

// Counts the closings of the library's files (each ends its state, the folder too).
std::atomic<unsigned> closings{0};

// The folder of the library's state in this thread. The folder is set once for a thread, and
// again only when another is asked for or the state was closed since: setting it closes the
// open files and forgets what was read. When the thread ends its state is closed, or a thread
// of the window's pool would leave its files open when it expires.
class LibraryState {
 public:
  ~LibraryState() {
    if (set_) {
      const std::lock_guard lock(LibraryLock());
      swe_close();
      ++closings;
    }
  }

  // Under the lock.
  void UseFolder(const std::string& folder) {
    const unsigned closed = closings.load();
    if (!set_ || folder != folder_ || closed != closings_) {
      swe_set_ephe_path(folder.c_str());
      folder_ = folder;
      closings_ = closed;
      set_ = true;
    }
  }

 private:
  std::string folder_;
  unsigned closings_ = 0;
  bool set_ = false;
};

void UseFolder(const std::string& folder) {
  thread_local LibraryState state;
  state.UseFolder(folder);
}

double JulianDay(const UniversalTime& t) {
  return swe_julday(t.year, t.month, t.day, t.hour + t.minute / 60.0 + t.second / 3600.0,
                    SE_GREG_CAL);
}

double Normalized(double longitude) {
  double l = std::fmod(longitude, 360.0);
  if (l < 0.0) {
    l += 360.0;
  }
  return l < 360.0 ? l : 0.0;
}

struct Worked {
  double longitude = 0.0;
  double speed = 0.0;
  bool analytical = false;
};

std::variant<Worked, SkyError> Position(Body body, const UniversalTime& t) {
  const auto index = static_cast<std::size_t>(body);
  std::array<double, 6> values{};
  std::array<char, AS_MAXCH> message{};
  const int32 flags = swe_calc_ut(JulianDay(t), kEphemerisBodies[index], SEFLG_SWIEPH | SEFLG_SPEED,
                                  values.data(), message.data());
  if (flags < 0 || !std::isfinite(values[0]) || !std::isfinite(values[3])) {
    return SkyError{"the Swiss Ephemeris could not work out the " + std::string(kBodyNames[index]) +
                    " for " + TimeText(t) + ": " + LibraryText(message.data())};
  }
  // Without its files the library turns to its analytical ephemeris by itself and says so
  // in the flags it returns. The mean node is a formula either way and tells nothing.
  return Worked{Normalized(values[0]), values[3], (flags & SEFLG_MOSEPH) != 0};
}

struct Angles {
  double ascendant = 0.0, midheaven = 0.0;
  double ascendantSpeed = 0.0, midheavenSpeed = 0.0;
  std::array<double, 12> cusps{};
};

// Each house system: how the command line names it, how a person reads it, and the
// library's code for it.
struct HouseSystemNames {
  HouseSystem system;
  std::string_view name, title;
  char code;
};
constexpr std::array<HouseSystemNames, 4> kHouseSystems = {{
    {HouseSystem::Placidus, "placidus", "Placidus", 'P'},
    {HouseSystem::Koch, "koch", "Koch", 'K'},
    {HouseSystem::Equal, "equal", "Equal", 'E'},
    {HouseSystem::WholeSign, "whole-sign", "Whole Sign", 'W'},
}};

const HouseSystemNames& NamesOf(HouseSystem system) {
  for (const HouseSystemNames& names : kHouseSystems) {
    if (names.system == system) {
      return names;
    }
  }
  return kHouseSystems.front();
}

char SystemCode(HouseSystem system) {
  return NamesOf(system).code;
}

// The angles and cusps in a system, or nothing when the library cannot draw that system
// there (Placidus and Koch inside the polar circles), with its reason in `reason`.
std::optional<Angles> Houses(const UniversalTime& t, double latitude, double longitude,
                             HouseSystem system, std::string& reason) {
  std::array<double, 13> cusps{};
  std::array<double, 10> angles{};
  std::array<double, 13> cuspSpeeds{};
  std::array<double, 10> angleSpeeds{};
  std::array<char, AS_MAXCH> message{};
  const int status =
      swe_houses_ex2(JulianDay(t), 0, latitude, longitude, SystemCode(system), cusps.data(),
                     angles.data(), cuspSpeeds.data(), angleSpeeds.data(), message.data());
  if (status < 0) {
    reason = LibraryText(message.data());
    return std::nullopt;
  }
  Angles result;
  result.ascendant = Normalized(angles[SE_ASC]);
  result.midheaven = Normalized(angles[SE_MC]);
  result.ascendantSpeed = angleSpeeds[SE_ASC];
  result.midheavenSpeed = angleSpeeds[SE_MC];
  bool finite = std::isfinite(angles[SE_ASC]) && std::isfinite(angles[SE_MC]) &&
                std::isfinite(result.ascendantSpeed) && std::isfinite(result.midheavenSpeed);
  for (std::size_t i = 0; i < 12; ++i) {
    result.cusps[i] = Normalized(cusps[i + 1]);
    finite = finite && std::isfinite(cusps[i + 1]);
  }
  if (!finite) {
    reason = "the library gave no number";
    return std::nullopt;
  }
  return result;
}

}  // namespace

std::string_view BodyName(Body body) {
  return kBodyNames[static_cast<std::size_t>(body)];
}

int SignOf(double longitude) {
  const auto sign = static_cast<int>(Normalized(longitude) / 30.0) + 1;
  return sign <= 12 ? sign : 12;
}

std::string_view SignName(int sign) {
  return sign >= 1 && sign <= 12 ? kSignNames[static_cast<std::size_t>(sign - 1)]
                                 : std::string_view();
}

int MinutesIntoSign(double longitude) {
  const double turned = std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
  const int minutes = static_cast<int>((turned - 30.0 * (SignOf(longitude) - 1)) * 60.0);
  return std::clamp(minutes, 0, 30 * 60 - 1);
}

std::string SignPositionText(double longitude) {
  const int minutes = MinutesIntoSign(longitude);
  char text[32];
  std::snprintf(text, sizeof text, " %d\u00B0%02d'", minutes / 60, minutes % 60);
  return std::string(SignName(SignOf(longitude))) + text;
}

std::optional<HouseSystem> HouseSystemOfName(std::string_view name) {
  for (const HouseSystemNames& names : kHouseSystems) {
    if (names.name == name) {
      return names.system;
    }
  }
  return std::nullopt;
}

std::string_view HouseSystemName(HouseSystem system) {
  return NamesOf(system).name;
}

std::string_view HouseSystemTitle(HouseSystem system) {
  return NamesOf(system).title;
}

std::string_view EphemerisName(Ephemeris ephemeris) {
  return ephemeris == Ephemeris::Files ? "Swiss Ephemeris files" : "analytical";
}

std::string_view SystemEphemerisFolder() {
  return VELMORIX_SYSTEM_EPHEMERIS_FOLDER;
}

std::variant<SkyChart, SkyError> TrueSky(const SkyRequest& request,
                                         const std::string& ephemerisFolder) {
  if (std::optional<std::string> problem = ProblemWith(request)) {
    return SkyError{*std::move(problem)};
  }
  const std::string folder =
      ephemerisFolder.empty() ? std::string(SystemEphemerisFolder()) : ephemerisFolder;
  if (folder.size() > kLongestFolder) {
    return SkyError{"the name of the ephemeris folder is longer than " +
                    std::to_string(kLongestFolder) + " bytes"};
  }

  SkyChart chart;
  chart.houseSystem = request.houses;
  chart.time = request.time;
  // Without a time, the day is the day of birth on the clocks of the place.
  const sys_seconds dayStart = StartOf(request.time.year, request.time.month, request.time.day) -
                               std::chrono::minutes(request.dayOffsetMinutes);
  if (!request.timeKnown) {
    chart.time = TimeAt(dayStart + std::chrono::hours(12));
  }
  const double latitude = request.latitudeDegrees;
  const bool angles = request.timeKnown && request.longitudeDegrees && std::abs(latitude) < 90.0;

  const std::lock_guard lock(LibraryLock());
  UseFolder(folder);

  bool analytical = false;
  chart.bodies.reserve(kBodies.size());
  for (const Body body : kBodies) {
    std::variant<Worked, SkyError> worked = Position(body, chart.time);
    if (auto* error = std::get_if<SkyError>(&worked)) {
      return std::move(*error);
    }
    const Worked& w = std::get<Worked>(worked);
    analytical = analytical || w.analytical;
    chart.bodies.push_back({body, w.longitude, w.speed, w.speed < 0.0, std::nullopt});
  }

  if (!request.timeKnown) {
    chart.notes.emplace_back("the houses need the time of birth");
    // The Moon moves less than 16 degrees a day, so it changes sign at most once.
    std::array<int, 2> signs{};
    for (std::size_t i = 0; i < 2; ++i) {
      std::variant<Worked, SkyError> moon =
          Position(Body::Moon, TimeAt(dayStart + std::chrono::days(static_cast<int>(i))));
      if (auto* error = std::get_if<SkyError>(&moon)) {
        return std::move(*error);
      }
      analytical = analytical || std::get<Worked>(moon).analytical;
      signs[i] = SignOf(std::get<Worked>(moon).longitude);
    }
    if (signs[0] != signs[1]) {
      chart.notes.push_back("the Moon moves from " + std::string(SignName(signs[0])) + " into " +
                            std::string(SignName(signs[1])) + " that day");
    }
  }
  if (!request.longitudeDegrees) {
    chart.notes.emplace_back("the houses need the place of birth");
  }
  if (request.timeKnown && request.longitudeDegrees && !angles) {
    // On the horizon of a pole the ecliptic neither rises nor sets.
    chart.notes.emplace_back(
        std::string("the ascendant, midheaven and houses are not defined at ") +
        (latitude > 0.0 ? "the North Pole" : "the South Pole"));
  }

  std::vector<AspectPoint> points;
  points.reserve(kBodies.size() + 2);
  for (const BodyPosition& position : chart.bodies) {
    if (position.body != Body::MeanNode) {
      points.push_back({BodyName(position.body), position.longitude, position.speed, false});
    }
  }

  if (angles) {
    std::string reason;
    std::optional<Angles> houses =
        Houses(chart.time, latitude, *request.longitudeDegrees, request.houses, reason);
    if (!houses &&
        (request.houses == HouseSystem::Placidus || request.houses == HouseSystem::Koch)) {
      // The library draws them as Porphyry's then; we say so and use Equal houses instead.
      chart.houseSystem = HouseSystem::Equal;
      chart.notes.push_back(std::string(HouseSystemTitle(request.houses)) +
                            " houses are not defined at " + LatitudeText(latitude) +
                            ": Equal houses are used");
      houses = Houses(chart.time, latitude, *request.longitudeDegrees, HouseSystem::Equal, reason);
    }
    if (!houses) {
      return SkyError{"the Swiss Ephemeris could not work out the houses for " +
                      TimeText(chart.time) + ": " + reason};
    }
    chart.ascendant = houses->ascendant;
    chart.midheaven = houses->midheaven;
    chart.houses = houses->cusps;
    for (BodyPosition& position : chart.bodies) {
      position.house = HouseOf(position.longitude, houses->cusps);
    }
    points.push_back({"Ascendant", houses->ascendant, houses->ascendantSpeed, true});
    points.push_back({"Midheaven", houses->midheaven, houses->midheavenSpeed, true});
  }
  chart.aspects = MajorAspects(points);

  if (analytical) {
    chart.ephemeris = Ephemeris::Analytical;
    chart.notes.emplace_back(
        "the ephemeris files could not be read: the analytical ephemeris is used");
  }
  return chart;
}

}  // namespace velmorix::sky
