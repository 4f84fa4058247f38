// A list of places searched by name, in memory.
#pragma once

#include <string>
#include <vector>

#include "places/place.h"

namespace velmorix::places {

class PlaceIndex : public PlaceFinder {
 public:
  explicit PlaceIndex(std::vector<Place> places);
  std::vector<Place> Find(std::string_view text, std::size_t limit) const override;
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Place place;
    // Folded: lower case, no accents, words of letters and digits one space apart.
    std::u16string name, region, country, countryCode;
  };
  std::vector<Entry> entries_;  // the most populous first
};

// Folds a text for comparing names: "Saint-Étienne" and "saint etienne" fold alike.
std::u16string FoldForSearch(std::string_view text);

}  // namespace velmorix::places
