// The places of the GeoNames gazetteer (CC BY 4.0) that the system's geonames library
// carries: some 24,000 towns and cities of 15,000 people or more.
#pragma once

#include <vector>

#include "places/place.h"

namespace velmorix::places {

// Every place of the gazetteer; reading them takes some tens of milliseconds.
std::vector<Place> GeonamesPlaces();

}  // namespace velmorix::places
