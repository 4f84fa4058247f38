// Places of birth: a town or city with where it lies and the time zone it keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorix::places {

struct Place {
  std::string name;               // as the place writes it, accents and all: "Göttingen"
  std::string region;             // state, province or region; may be empty
  std::string country;            // "Germany"
  std::string countryCode;        // ISO 3166 two letters: "DE"
  std::string timeZone;           // IANA name: "Europe/Berlin"
  double latitudeDegrees = 0.0;   // north positive
  double longitudeDegrees = 0.0;  // east positive
  std::uint32_t population = 0;
};

// The longest place text searched, in characters: no place's name with its region and
// country comes near it, and the search box takes no more.
inline constexpr std::size_t kLongestPlaceText = 200;
// More characters (UTF-8 code points) than kLongestPlaceText.
bool PlaceTextTooLong(std::string_view text);
// The text's first kLongestPlaceText characters (all of a text no longer).
std::string_view WithinLongestPlaceText(std::string_view text);

// A point picked on a map rather than a place of the gazetteer: a latitude and a longitude,
// with no name and no zone.
Place PointOnMap(double latitude, double longitude);
bool IsPointOnMap(const Place& place);
// "51°N, 0°W": the nearest whole degrees (halves to the even), the hemisphere from the sign.
std::string PointText(double latitude, double longitude);
// "0°W": the longitude alone, as PointText gives it.
std::string LongitudeText(double longitude);

// "Göttingen, Lower Saxony, Germany" ("Name, Country" when the region is empty); a point on
// the map as PointText gives it.
std::string PlaceText(const Place& place);

// What a search found: the first places, and how many there are in all.
struct Found {
  std::vector<Place> places;
  std::size_t total = 0;
};

// Finds places by the start of their name.
class PlaceFinder {
 public:
  virtual ~PlaceFinder() = default;
  // Places whose name, or a word of it, starts with the text, in any letter case and with
  // or without accents: those whose whole name starts with it first, each group the most
  // populous first. "Name, Country", "Name, CC" (country code) or "Name, Region" keeps
  // only the places there. At most `limit` places, and the number of all it finds.
  virtual Found Search(std::string_view text, std::size_t limit) const = 0;
  // The places alone.
  std::vector<Place> Find(std::string_view text, std::size_t limit) const {
    return Search(text, limit).places;
  }
  // Places with a name like the text's, for a text that finds nothing: by default those
  // found by the longest start of its name that finds any ("Gottingn" offers Göttingen).
  virtual std::vector<Place> Near(std::string_view text, std::size_t limit) const;
};

// The most populous place the text finds, if any.
std::optional<Place> BestPlace(const PlaceFinder& finder, std::string_view text);
// Up to `limit` names close to a text that finds nothing: the finder's near places, as
// PlaceText gives them.
std::vector<std::string> NearNames(const PlaceFinder& finder, std::string_view text,
                                   std::size_t limit = 5);

// What a place fills in for a birth on a given date and clock time.
struct PlaceSetting {
  Place place;
  int utcOffsetMinutes = 0;  // the zone's exact offset then, summer time included
  int zoneOffset = 0;        // hours, nearest to the exact offset (halves away from zero),
                             // within -12..+12
  int lmtCorrection = 0;     // hours, nearest to longitude / 15 - exact offset, -3..+3
};

// The setting of a place whose zone is utcOffsetMinutes from GMT at the birth.
PlaceSetting SettingFor(const Place& place, int utcOffsetMinutes);

// "+05:30", "-03:30", "+00:00".
std::string OffsetText(int utcOffsetMinutes);

}  // namespace velmorix::places
