// The true sky at a moment: the real positions of the Sun, Moon, planets and lunar nodes, the
// ascendant, midheaven and houses, and the aspects between them, from the Swiss Ephemeris.
// Plain C++ beside the reading's own model of the sky, never inside it: the readings do not
// use it. Every angle is in degrees, ecliptic longitudes tropical and of date.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmorix::sky {

enum class Body {
  Sun,
  Moon,
  Mercury,
  Venus,
  Mars,
  Jupiter,
  Saturn,
  Uranus,
  Neptune,
  Pluto,
  MeanNode,
  TrueNode
};
// In the order the true sky lists them.
inline constexpr std::array<Body, 12> kBodies = {
    Body::Sun,    Body::Moon,   Body::Mercury, Body::Venus, Body::Mars,     Body::Jupiter,
    Body::Saturn, Body::Uranus, Body::Neptune, Body::Pluto, Body::MeanNode, Body::TrueNode};
// "Sun", ..., "Mean Node", "True Node".
std::string_view BodyName(Body body);

// The sign of an ecliptic longitude: 1 for Aries (0 to 30 degrees) to 12 for Pisces.
int SignOf(double longitude);
// "Aries", ..., "Pisces" for 1..12; nothing for another number.
std::string_view SignName(int sign);
// The whole minutes of a longitude into its sign, 0 .. 30 * 60 - 1: rounded down, so that
// 29°59.9' stays in its sign.
int MinutesIntoSign(double longitude);
// "Capricorn 10°22'": the sign and the whole degrees and minutes into it.
std::string SignPositionText(double longitude);

enum class HouseSystem { Placidus, Koch, Equal, WholeSign };
inline constexpr std::array<HouseSystem, 4> kAllHouseSystems = {
    HouseSystem::Placidus, HouseSystem::Koch, HouseSystem::Equal, HouseSystem::WholeSign};
// "placidus", "koch", "equal", "whole-sign"; nothing for another name.
std::optional<HouseSystem> HouseSystemOfName(std::string_view name);
// "Placidus", "Koch", "Equal", "Whole Sign".
std::string_view HouseSystemTitle(HouseSystem system);
// "placidus", "koch", "equal", "whole-sign": the name HouseSystemOfName reads.
std::string_view HouseSystemName(HouseSystem system);

// Which ephemeris gave the positions.
enum class Ephemeris { Files, Analytical };
// "Swiss Ephemeris files", "analytical".
std::string_view EphemerisName(Ephemeris ephemeris);

// The system's folder of the ephemeris files: /usr/share/libswe/ephe.
std::string_view SystemEphemerisFolder();

// A moment in universal time, to the second, on the Gregorian calendar (before 1582 too).
struct UniversalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 12, minute = 0, second = 0;
};

struct SkyRequest {
  UniversalTime time;
  // false: only the date of `time` counts, as the day of birth on the clocks of a zone
  // `dayOffsetMinutes` east of UT; the bodies are given for that day's noon, the Moon's two
  // signs where it changes sign between its midnights, and there are no angles or houses.
  bool timeKnown = true;
  int dayOffsetMinutes = 0;                // -1080..1080; 0: the day in UT
  double latitudeDegrees = 0.0;            // -90..90, north positive
  std::optional<double> longitudeDegrees;  // -180..180, east positive; without it no angles or
                                           // houses
  HouseSystem houses = HouseSystem::Placidus;
};

struct BodyPosition {
  Body body = Body::Sun;
  double longitude = 0.0;  // 0 <= longitude < 360
  double speed = 0.0;      // degrees a day; negative when retrograde
  bool retrograde = false;
  std::optional<int> house;  // 1..12, when there are houses
};

// Major aspects: "Conjunction", "Sextile", "Square", "Trine", "Opposition". The bodies take
// part except the mean node (the true node stands for the nodes), and so do the ascendant and
// the midheaven, though not with each other.
struct Aspect {
  std::string a, b;  // body names, or "Ascendant", "Midheaven"; a comes first in the list
  std::string aspect;
  double orb = 0.0;       // degrees from exact, >= 0
  bool applying = false;  // the orb is closing (from the speeds; the angles turn with the Earth)
};

struct SkyChart {
  UniversalTime time;  // the moment worked out: the noon of the day when the time is unknown
  Ephemeris ephemeris = Ephemeris::Files;
  std::vector<BodyPosition> bodies;  // in the order of kBodies
  std::optional<double> ascendant, midheaven;
  HouseSystem houseSystem = HouseSystem::Placidus;  // Equal where the one asked for fails
  std::optional<std::array<double, 12>> houses;     // cusps, the first of house 1
  std::vector<Aspect> aspects;
  // What a person should know: "the houses need the place of birth", "the houses need the
  // time of birth", "Placidus houses are not defined at 70°N: Equal houses are used", "the
  // ascendant, midheaven and houses are not defined at the North Pole", "the Moon moves from
  // Aries into Taurus that day", "the ephemeris files could not be read: the analytical
  // ephemeris is used".
  std::vector<std::string> notes;
};

// Why the true sky could not be worked out, in words.
struct SkyError {
  std::string text;
};

// The true sky for the request: the years -3000 to 3000; the files of the system's ephemeris
// cover 1800 to 2399, the analytical ephemeris the rest. The ephemeris files are looked for
// in the system's folder unless a folder is given. Safe to call from several threads at once.
std::variant<SkyChart, SkyError> TrueSky(const SkyRequest& request,
                                         const std::string& ephemerisFolder = {});

}  // namespace velmorix::sky
