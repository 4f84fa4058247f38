// The places of the GeoNames gazetteer (CC BY 4.0) that the system's geonames library
// carries: some 24,000 towns and cities of 15,000 people or more.
#pragma once

#include <stdexcept>
#include <vector>

#include "places/place.h"

namespace velmorix::places {

// The gazetteer's library could not be loaded (it is not installed, or is not the one the
// program was built against).
class GazetteerUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every place of the gazetteer; reading them takes some tens of milliseconds. The library
// (and the GLib stack under it) is loaded only here, the first time, so that a start that
// never looks a place up does not pay for it. Throws GazetteerUnavailable when it cannot be
// loaded.
std::vector<Place> GeonamesPlaces();
// The same from the library file given (a test gives one that is not there).
std::vector<Place> GeonamesPlaces(const char* libraryFile);

}  // namespace velmorix::places
