#include "places/geonames_places.h"

#include <geonames.h>

namespace velmorix::places {

namespace {

std::string Text(const char* text) {
  return text ? std::string(text) : std::string();
}

}  // namespace

std::vector<Place> GeonamesPlaces() {
  const int count = geonames_get_n_cities();
  std::vector<Place> places;
  places.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (!city) {
      continue;
    }
    Place place;
    place.name = Text(geonames_city_get_name(city));
    place.region = Text(geonames_city_get_state(city));
    place.country = Text(geonames_city_get_country(city));
    place.countryCode = Text(geonames_city_get_country_code(city));
    place.timeZone = Text(geonames_city_get_timezone(city));
    place.latitudeDegrees = geonames_city_get_latitude(city);
    place.longitudeDegrees = geonames_city_get_longitude(city);
    place.population = geonames_city_get_population(city);
    geonames_city_free(city);
    places.push_back(std::move(place));
  }
  return places;
}

}  // namespace velmorix::places
