#include "places/geonames_places.h"

#include <dlfcn.h>
#include <geonames.h>

#include <string>

namespace velmorix::places {

namespace {

std::string Text(const char* text) {
  return text ? std::string(text) : std::string();
}

// The library's functions, found by name; the declarations of its header give their types.
struct Gazetteer {
  decltype(&geonames_get_n_cities) countCities;
  decltype(&geonames_get_city) city;
  decltype(&geonames_city_free) freeCity;
  decltype(&geonames_city_get_name) name;
  decltype(&geonames_city_get_state) region;
  decltype(&geonames_city_get_country) country;
  decltype(&geonames_city_get_country_code) countryCode;
  decltype(&geonames_city_get_timezone) timeZone;
  decltype(&geonames_city_get_latitude) latitude;
  decltype(&geonames_city_get_longitude) longitude;
  decltype(&geonames_city_get_population) population;
};

template <typename Function>
void Find(void* library, const char* name, Function& function, const char* libraryFile) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) {
    throw GazetteerUnavailable(std::string(libraryFile) + " has no " + name);
  }
}

// The library stays loaded for the rest of the run (GLib's types cannot be unloaded).
Gazetteer Load(const char* libraryFile) {
  void* library = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    throw GazetteerUnavailable(why ? why : std::string(libraryFile) + " could not be loaded");
  }
  Gazetteer g{};
  Find(library, "geonames_get_n_cities", g.countCities, libraryFile);
  Find(library, "geonames_get_city", g.city, libraryFile);
  Find(library, "geonames_city_free", g.freeCity, libraryFile);
  Find(library, "geonames_city_get_name", g.name, libraryFile);
  Find(library, "geonames_city_get_state", g.region, libraryFile);
  Find(library, "geonames_city_get_country", g.country, libraryFile);
  Find(library, "geonames_city_get_country_code", g.countryCode, libraryFile);
  Find(library, "geonames_city_get_timezone", g.timeZone, libraryFile);
  Find(library, "geonames_city_get_latitude", g.latitude, libraryFile);
  Find(library, "geonames_city_get_longitude", g.longitude, libraryFile);
  Find(library, "geonames_city_get_population", g.population, libraryFile);
  return g;
}

}  // namespace

std::vector<Place> GeonamesPlaces() {
  return GeonamesPlaces(VELMORIX_GEONAMES_LIBRARY);
}

std::vector<Place> GeonamesPlaces(const char* libraryFile) {
  const Gazetteer g = Load(libraryFile);
  const int count = g.countCities();
  std::vector<Place> places;
  places.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    GeonamesCity* city = g.city(i);
    if (!city) {
      continue;
    }
    Place place;
    place.name = Text(g.name(city));
    place.region = Text(g.region(city));
    place.country = Text(g.country(city));
    place.countryCode = Text(g.countryCode(city));
    place.timeZone = Text(g.timeZone(city));
    place.latitudeDegrees = g.latitude(city);
    place.longitudeDegrees = g.longitude(city);
    place.population = g.population(city);
    g.freeCity(city);
    places.push_back(std::move(place));
  }
  return places;
}

}  // namespace velmorix::places
