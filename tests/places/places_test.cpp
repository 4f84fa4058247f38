// Places of birth: the search by name, and what a place fills in for a date, through the
// system's gazetteer and time-zone database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "places/geonames_places.h"
#include "places/place.h"
#include "places/place_index.h"
#include "places/zone_offset.h"

namespace {

using velmorix::places::BestPlace;
using velmorix::places::FoldForSearch;
using velmorix::places::NearNames;
using velmorix::places::OffsetText;
using velmorix::places::Place;
using velmorix::places::PlaceIndex;
using velmorix::places::PlaceText;
using velmorix::places::SettingFor;
using velmorix::places::UtcOffsetMinutes;

Place Town(std::string name, std::string region, std::string country, std::string code,
           std::uint32_t population) {
  Place place;
  place.name = std::move(name);
  place.region = std::move(region);
  place.country = std::move(country);
  place.countryCode = std::move(code);
  place.population = population;
  return place;
}

// A small gazetteer of its own, listed out of order of population.
const PlaceIndex& SmallIndex() {
  static const PlaceIndex index({
      Town("Paris", "Texas", "United States of America", "US", 24782),
      Town("Saint-Étienne", "Auvergne-Rhône-Alpes", "France", "FR", 171483),
      Town("Paris", "Île-de-France Region", "France", "FR", 2138551),
      Town("Cormeilles-en-Parisis", "Île-de-France Region", "France", "FR", 21973),
      Town("Göttingen", "Lower Saxony", "Germany", "DE", 122149),
      Town("St. John's", "Newfoundland and Labrador", "Canada", "CA", 99182),
      Town("Parisot", "", "France", "FR", 16000),
  });
  return index;
}

std::vector<std::string> Found(const PlaceIndex& index, const std::string& text,
                               std::size_t limit = 10) {
  std::vector<std::string> texts;
  for (const Place& place : index.Find(text, limit)) {
    texts.push_back(PlaceText(place));
  }
  return texts;
}

struct SearchCase {
  const char* text;
  std::vector<std::string> found;
};

TEST(PlaceSearch, FindsByTheStartOfANameAsPeopleTypeIt) {
  const SearchCase cases[] = {
      // Whole names first, by population, then names with a word starting so.
      {"Paris",
       {"Paris, Île-de-France Region, France", "Paris, Texas, United States of America",
        "Parisot, France", "Cormeilles-en-Parisis, Île-de-France Region, France"}},
      {"pARIS, us", {"Paris, Texas, United States of America"}},
      {"Paris, Texas", {"Paris, Texas, United States of America"}},
      {"Paris, Fr",
       {"Paris, Île-de-France Region, France", "Parisot, France",
        "Cormeilles-en-Parisis, Île-de-France Region, France"}},
      {"Gött", {"Göttingen, Lower Saxony, Germany"}},
      {"gott", {"Göttingen, Lower Saxony, Germany"}},
      {"GÖTTINGEN", {"Göttingen, Lower Saxony, Germany"}},
      {"saint etienne", {"Saint-Étienne, Auvergne-Rhône-Alpes, France"}},
      {"Etienne", {"Saint-Étienne, Auvergne-Rhône-Alpes, France"}},
      {"St Johns", {"St. John's, Newfoundland and Labrador, Canada"}},
      {"Xanadu", {}},
      {"Paris, Japan", {}},
      {"", {}},
      {" , France", {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Found(SmallIndex(), c.text), c.found);
  }
  EXPECT_EQ(Found(SmallIndex(), "Paris", 2),
            (std::vector<std::string>{"Paris, Île-de-France Region, France",
                                      "Paris, Texas, United States of America"}));
}

TEST(PlaceSearch, ANameThatFindsNothingOffersNearNames) {
  EXPECT_EQ(NearNames(SmallIndex(), "Gottingn"),
            std::vector<std::string>{"Göttingen, Lower Saxony, Germany"});
  EXPECT_EQ(NearNames(SmallIndex(), "Parix, France").front(),
            "Paris, Île-de-France Region, France");
  EXPECT_EQ(NearNames(SmallIndex(), "Xanadu"), std::vector<std::string>{});
  // A cut never splits a character: "Göx" shortens to "Gö", not to half an "ö".
  EXPECT_EQ(NearNames(SmallIndex(), "Göx"),
            std::vector<std::string>{"Göttingen, Lower Saxony, Germany"});
  EXPECT_EQ(FoldForSearch("Saint-Étienne"), u"saint etienne");
}

TEST(PlaceSearch, TheGazetteerFindsTheKnownPlaces) {
  const PlaceIndex index(velmorix::places::GeonamesPlaces());
  EXPECT_GT(index.Size(), 20000u);
  const std::vector<Place> paris = index.Find("Paris", 10);
  ASSERT_GE(paris.size(), 2u);
  EXPECT_EQ(paris[0].countryCode, "FR");
  EXPECT_EQ(paris[1].countryCode, "US");
  EXPECT_EQ(paris[1].region, "Texas");
  EXPECT_EQ(BestPlace(index, "Paris, US")->region, "Texas");
  EXPECT_EQ(BestPlace(index, "Gött")->name, "Göttingen");
  EXPECT_FALSE(BestPlace(index, "Qqqqzz").has_value());
}

TEST(PlaceSearch, AGazetteerLibraryThatCannotBeUsedIsReported) {
  // Not there at all, and a library that is there but is not the gazetteer.
  for (const char* file : {"libvelmorix-no-gazetteer.so.0", "libm.so.6"}) {
    try {
      velmorix::places::GeonamesPlaces(file);
      ADD_FAILURE() << file << " gave places";
    } catch (const velmorix::places::GazetteerUnavailable& error) {
      EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
  }
}

struct Birth {
  const char* place;
  int year, month, day, hour, minute;
  int utcOffsetMinutes, zoneOffset, lmtCorrection;
  double latitudeDegrees;
};

TEST(PlaceSetting, EachPlaceFillsTheOffsetOfThatDateAndTheCorrection) {
  const PlaceIndex index(velmorix::places::GeonamesPlaces());
  const Birth births[] = {
      {"London, GB", 1980, 7, 1, 12, 0, 60, 1, -1, 51.5085},         // summer time
      {"London, GB", 1972, 11, 22, 12, 0, 0, 0, 0, 51.5085},         // winter
      {"London, GB", 1969, 1, 15, 12, 0, 60, 1, -1, 51.5085},        // summer time all year
      {"New York, US", 1990, 7, 4, 12, 0, -240, -4, -1, 40.7143},    //
      {"New York, US", 1960, 7, 1, 12, 0, -240, -4, -1, 40.7143},    // before 1970
      {"Sydney, AU", 1990, 1, 15, 8, 0, 660, 11, -1, -33.8678},      // southern summer
      {"Mumbai", 1990, 1, 15, 12, 0, 330, 6, -1, 19.0728},           // half hour: away from 0
      {"Kathmandu", 1990, 1, 15, 12, 0, 345, 6, 0, 27.7017},         // quarter hour
      {"St. John's, CA", 1990, 1, 15, 12, 0, -210, -4, 0, 47.5649},  // half hour, west
      {"Honolulu", 1990, 1, 15, 12, 0, -600, -10, -1, 21.3069},      //
      {"Reykjavik", 1990, 1, 15, 12, 0, 0, 0, -1, 64.1355},          //
      {"Madrid, ES", 2000, 1, 15, 12, 0, 60, 1, -1, 40.4165},        //
      {"Göttingen", 1990, 1, 15, 12, 0, 60, 1, 0, 51.5344},          // winter
      {"Göttingen", 1990, 7, 15, 12, 0, 120, 2, -1, 51.5344},        // summer
  };
  for (const Birth& b : births) {
    SCOPED_TRACE(std::string(b.place) + " " + std::to_string(b.year) + "-" +
                 std::to_string(b.month));
    const auto place = BestPlace(index, b.place);
    ASSERT_TRUE(place.has_value());
    EXPECT_NEAR(place->latitudeDegrees, b.latitudeDegrees, 0.0001);
    const auto offset = UtcOffsetMinutes(place->timeZone, b.year, b.month, b.day, b.hour, b.minute);
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(*offset, b.utcOffsetMinutes);
    const auto setting = SettingFor(*place, *offset);
    EXPECT_EQ(setting.zoneOffset, b.zoneOffset);
    EXPECT_EQ(setting.lmtCorrection, b.lmtCorrection);
  }
}

TEST(PlaceSetting, OffsetsBeyondTheBarsAreHeldAtTheirEnds) {
  Place kiritimati;
  kiritimati.longitudeDegrees = -157.4;
  const auto setting = SettingFor(kiritimati, 14 * 60);
  EXPECT_EQ(setting.zoneOffset, 12);
  EXPECT_EQ(setting.lmtCorrection, -3);
  EXPECT_EQ(OffsetText(330), "+05:30");
  EXPECT_EQ(OffsetText(-210), "-03:30");
  EXPECT_EQ(OffsetText(0), "+00:00");
  EXPECT_FALSE(UtcOffsetMinutes("Nowhere/Atlantis", 1990, 1, 1, 12, 0).has_value());
  EXPECT_FALSE(UtcOffsetMinutes("Europe/Berlin", 1990, 2, 30, 12, 0).has_value());
}

}  // namespace
