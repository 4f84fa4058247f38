#include "places/place.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmorix::places {

Place PointOnMap(double latitude, double longitude) {
  Place point;
  point.latitudeDegrees = latitude;
  point.longitudeDegrees = longitude;
  return point;
}

bool IsPointOnMap(const Place& place) {
  return place.name.empty() && place.timeZone.empty();
}

namespace {

std::string DegreesText(double value, char positive, char negative) {
  return std::to_string(static_cast<long long>(std::abs(std::nearbyint(value)))) + "\u00B0" +
         (std::signbit(value) ? negative : positive);
}

}  // namespace

std::string LongitudeText(double longitude) {
  return DegreesText(longitude, 'E', 'W');
}

std::string PointText(double latitude, double longitude) {
  return DegreesText(latitude, 'N', 'S') + ", " + LongitudeText(longitude);
}

std::string PlaceText(const Place& place) {
  if (IsPointOnMap(place)) {
    return PointText(place.latitudeDegrees, place.longitudeDegrees);
  }
  std::string text = place.name;
  if (!place.region.empty() && place.region != place.name) {
    text += ", " + place.region;
  }
  if (!place.country.empty()) {
    text += ", " + place.country;
  }
  return text;
}

std::string_view WithinLongestPlaceText(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every byte but a continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > kLongestPlaceText) {
      return text.substr(0, i);
    }
  }
  return text;
}

bool PlaceTextTooLong(std::string_view text) {
  return WithinLongestPlaceText(text).size() < text.size();
}

namespace {

void DropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
    text.pop_back();
  }
  if (!text.empty()) {
    text.pop_back();
  }
}

}  // namespace

std::optional<Place> BestPlace(const PlaceFinder& finder, std::string_view text) {
  std::vector<Place> found = finder.Find(text, 1);
  if (found.empty()) {
    return std::nullopt;
  }
  return std::move(found.front());
}

std::vector<Place> PlaceFinder::Near(std::string_view text, std::size_t limit) const {
  // The name part alone, a character shorter each time; no longer than a place text, as a
  // longer start finds nothing either.
  std::string name(WithinLongestPlaceText(text.substr(0, text.find(','))));
  std::vector<Place> near;
  while (near.empty()) {
    DropLastCharacter(name);
    if (name.find_first_not_of(' ') == std::string::npos) {
      break;
    }
    near = Find(name, limit);
  }
  return near;
}

std::vector<std::string> NearNames(const PlaceFinder& finder, std::string_view text,
                                   std::size_t limit) {
  std::vector<std::string> names;
  for (const Place& place : finder.Near(text, limit)) {
    names.push_back(PlaceText(place));
  }
  return names;
}

PlaceSetting SettingFor(const Place& place, int utcOffsetMinutes) {
  PlaceSetting setting;
  setting.place = place;
  setting.utcOffsetMinutes = utcOffsetMinutes;
  const double offsetHours = utcOffsetMinutes / 60.0;
  setting.zoneOffset = static_cast<int>(std::clamp(std::lround(offsetHours), -12L, 12L));
  setting.lmtCorrection = static_cast<int>(
      std::clamp(std::lround(place.longitudeDegrees / 15.0 - offsetHours), -3L, 3L));
  return setting;
}

std::string OffsetText(int utcOffsetMinutes) {
  const int minutes = std::abs(utcOffsetMinutes);
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d:%02d", utcOffsetMinutes < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return text;
}

}  // namespace velmorix::places
