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

// A small gazetteer of its own, listed out of order of population, its names and regions
// spelt as the gazetteer spells them.
const PlaceIndex& SmallIndex() {
  static const PlaceIndex index({
      Town("Paris", "Texas", "United States of America", "US", 24782),
      Town("Saint-Étienne", "Auvergne-Rhône-Alpes", "France", "FR", 171483),
      Town("Paris", "Île-de-France Region", "France", "FR", 2138551),
      Town("Cormeilles-en-Parisis", "Île-de-France Region", "France", "FR", 21973),
      Town("Göttingen", "Lower Saxony", "Germany", "DE", 122149),
      Town("St. John's", "Newfoundland and Labrador", "Canada", "CA", 99182),
      Town("Parisot", "", "France", "FR", 16000),
      Town("Lodz", "Łódź Voivodeship", "Poland", "PL", 768755),
      Town("Aleksandrów Łódzki", "Łódź Voivodeship", "Poland", "PL", 20292),
      Town("Wroclaw", "Lower Silesian Voivodeship", "Poland", "PL", 634893),
      Town("Bialystok", "Podlasie Voivodship", "Poland", "PL", 291855),
      Town("Giessen", "Hesse", "Germany", "DE", 74411),
      Town("Da Nang", "Da Nang", "Vietnam", "VN", 988561),
      Town("Saint Petersburg", "Saint Petersburg", "Russia", "RU", 5028000),
      Town("St. Petersburg", "Florida", "United States of America", "US", 257083),
      Town("Stockholm", "Stockholm County", "Sweden", "SE", 1515017),
      Town("Sainte-Julie", "Quebec", "Canada", "CA", 29019),
      Town("Fort Worth", "Texas", "United States of America", "US", 918915),
      Town("Mount Vernon", "New York", "United States of America", "US", 68628),
      Town("Portland", "State of Maine", "United States of America", "US", 66881),
      Town("Portland", "Oregon", "United States of America", "US", 652503),
      Town("Springfield", "Missouri", "United States of America", "US", 166810),
      Town("Springfield", "Illinois", "United States of America", "US", 116565),
      Town("San Jose", "California", "United States of America", "US", 1026908),
      Town("New York", "New York", "United States of America", "US", 8804190),
      Town("Perth", "Western Australia", "Australia", "AU", 1896548),
      Town("Perth", "Scotland", "United Kingdom", "GB", 47180),
      Town("Sydney", "New South Wales", "Australia", "AU", 4627345),
      Town("London", "England", "United Kingdom", "GB", 8961989),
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
      // Letters with no accent to drop, on either side.
      {"Łódź", {"Lodz, Łódź Voivodeship, Poland", "Aleksandrów Łódzki, Łódź Voivodeship, Poland"}},
      {"lodz", {"Lodz, Łódź Voivodeship, Poland", "Aleksandrów Łódzki, Łódź Voivodeship, Poland"}},
      {"Wrocław", {"Wroclaw, Lower Silesian Voivodeship, Poland"}},
      {"Białystok", {"Bialystok, Podlasie Voivodship, Poland"}},
      {"Gießen", {"Giessen, Hesse, Germany"}},
      {"Đà Nẵng", {"Da Nang, Vietnam"}},
      // Short words and long, both ways; a word still being typed is the start of a word.
      {"St. Petersburg",
       {"Saint Petersburg, Russia", "St. Petersburg, Florida, United States of America"}},
      {"saint petersburg",
       {"Saint Petersburg, Russia", "St. Petersburg, Florida, United States of America"}},
      {"Saint John's", {"St. John's, Newfoundland and Labrador, Canada"}},
      {"St",
       {"Stockholm, Stockholm County, Sweden", "St. Petersburg, Florida, United States of America",
        "St. John's, Newfoundland and Labrador, Canada"}},
      {"Ste-Julie", {"Sainte-Julie, Quebec, Canada"}},
      {"Ft. Worth", {"Fort Worth, Texas, United States of America"}},
      {"Mt Vernon", {"Mount Vernon, New York, United States of America"}},
      // States and provinces by their codes and their usual names; more parts after more
      // commas; the usual short names of countries.
      {"Paris, TX", {"Paris, Texas, United States of America"}},
      {"Portland, ME", {"Portland, State of Maine, United States of America"}},
      {"Portland, Maine", {"Portland, State of Maine, United States of America"}},
      {"Portland",
       {"Portland, Oregon, United States of America",
        "Portland, State of Maine, United States of America"}},
      {"Springfield, IL", {"Springfield, Illinois, United States of America"}},
      {"Springfield, Illinois", {"Springfield, Illinois, United States of America"}},
      {"Perth, WA", {"Perth, Western Australia, Australia"}},
      {"Sydney, NSW", {"Sydney, New South Wales, Australia"}},
      {"Mt Vernon, NY", {"Mount Vernon, New York, United States of America"}},
      {"Perth, UK", {"Perth, Scotland, United Kingdom"}},
      {"Paris, USA", {"Paris, Texas, United States of America"}},
      {"Paris, Texas, United States of America", {"Paris, Texas, United States of America"}},
      {"Paris, Texas, France", {}},
      // California and Canada both.
      {"S, CA",
       {"San Jose, California, United States of America",
        "St. John's, Newfoundland and Labrador, Canada", "Sainte-Julie, Quebec, Canada"}},
      // "City" as people add it.
      {"New York City", {"New York, United States of America"}},
      {"New York City, NY", {"New York, United States of America"}},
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

TEST(PlaceSearch, ACountTellsHowManyPlacesASearchFindsInAll) {
  const struct {
    const char* text;
    std::size_t limit;
    std::size_t places, total;
  } cases[] = {
      {"Paris", 10, 4, 4}, {"Paris", 2, 2, 4},          {"Paris", 0, 0, 4},
      {"St", 1, 1, 3},     {"New York City", 10, 1, 1}, {"Xanadu", 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.limit));
    const velmorix::places::Found found = SmallIndex().Search(c.text, c.limit);
    EXPECT_EQ(found.places.size(), c.places);
    EXPECT_EQ(found.total, c.total);
  }
}

TEST(PlaceSearch, ANameThatFindsNothingOffersNearNames) {
  const SearchCase cases[] = {
      // A letter left out, swapped, put in or changed.
      {"Gottingn", {"Göttingen, Lower Saxony, Germany"}},
      {"Gotingen", {"Göttingen, Lower Saxony, Germany"}},
      {"Lodnon",
       {"London, England, United Kingdom", "Lodz, Łódź Voivodeship, Poland",
        "Aleksandrów Łódzki, Łódź Voivodeship, Poland"}},
      {"Stockholmm", {"Stockholm, Stockholm County, Sweden"}},
      {"Wroclav", {"Wroclaw, Lower Silesian Voivodeship, Poland"}},
      {"Perht", {"Perth, Western Australia, Australia", "Perth, Scotland, United Kingdom"}},
      {"St. Petersbrug",
       {"Saint Petersburg, Russia", "St. Petersburg, Florida, United States of America"}},
      // In the region given first; then the places the name's start finds anywhere.
      {"Portlnad, ME",
       {"Portland, State of Maine, United States of America",
        "Portland, Oregon, United States of America"}},
      {"Parix, France",
       {"Paris, Île-de-France Region, France", "Paris, Texas, United States of America",
        "Parisot, France", "Cormeilles-en-Parisis, Île-de-France Region, France"}},
      // By its ending: more than two letters away, but its start finds the place.
      {"Göttingenstadt", {"Göttingen, Lower Saxony, Germany"}},
      // A cut never splits a character: "Göx" shortens to "Gö", not to half an "ö".
      {"Göx", {"Göttingen, Lower Saxony, Germany"}},
      {"Xanadu", {}},
      {"", {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NearNames(SmallIndex(), c.text, 10), c.found);
  }
}

TEST(PlaceSearch, ALongNameOffersTheNamesItsStartIsNear) {
  // A name of the longest a place text may be, and one longer still, of which only as much
  // is looked at.
  for (const std::size_t length : {velmorix::places::kLongestPlaceText, std::size_t{100000}}) {
    SCOPED_TRACE(length);
    const std::string text = "Gottingn" + std::string(length - 8, 'x');
    EXPECT_EQ(NearNames(SmallIndex(), text),
              std::vector<std::string>{"Göttingen, Lower Saxony, Germany"});
    EXPECT_TRUE(SmallIndex().Find(text, 10).empty());
  }
}

TEST(PlaceSearch, NamesFoldToPlainLowerCaseLettersAndDigits) {
  const struct {
    const char* text;
    std::u16string folded;
  } cases[] = {
      {"Saint-Étienne", u"saint etienne"},
      {"St. John's", u"st johns"},
      {"Łódź", u"lodz"},
      {"Gießen", u"giessen"},
      {"Đà Nẵng", u"da nang"},
      {"Þórshöfn", u"thorshofn"},
      {"Diyarbakır", u"diyarbakir"},
      {"Москва", u"moskva"},
      {"  Paris  13e ", u"paris 13e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FoldForSearch(c.text), c.folded);
  }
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

  // The first place found, as people write its name.
  const SearchCase best[] = {
      {"Łódź", {"Lodz, Łódź Voivodeship, Poland"}},
      {"Wrocław", {"Wroclaw, Lower Silesian Voivodeship, Poland"}},
      {"Białystok", {"Bialystok, Podlasie Voivodship, Poland"}},
      {"Gießen", {"Giessen, Hesse, Germany"}},
      {"Đà Nẵng", {"Da Nang, Vietnam"}},
      {"St. Petersburg", {"Saint Petersburg, Russia"}},
      {"Saint Johns", {"St. John's, Newfoundland and Labrador, Canada"}},
      {"Paris, TX", {"Paris, Texas, United States of America"}},
      {"Portland, ME", {"Portland, State of Maine, United States of America"}},
      {"Portland, Maine", {"Portland, State of Maine, United States of America"}},
      {"Springfield, IL", {"Springfield, Illinois, United States of America"}},
      {"New York City", {"New York, United States of America"}},
      {"Perth, WA", {"Perth, Western Australia, Australia"}},
      {"Ft. Lauderdale", {"Fort Lauderdale, Florida, United States of America"}},
  };
  for (const SearchCase& c : best) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Found(index, c.text, 1), c.found);
  }
  EXPECT_EQ(Found(index, "St. Petersburg", 10),
            (std::vector<std::string>{"Saint Petersburg, Russia",
                                      "St. Petersburg, Florida, United States of America"}));

  // The place meant, first among the near names.
  const SearchCase near[] = {
      {"Lodnon", {"London, England, United Kingdom"}},
      {"Gotingen", {"Göttingen, Lower Saxony, Germany"}},
      {"Springfeld, IL", {"Springfield, Illinois, United States of America"}},
      {"Portlnad, Maine", {"Portland, State of Maine, United States of America"}},
  };
  for (const SearchCase& c : near) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NearNames(index, c.text, 1), c.found);
  }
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

// A point picked on a map has no name and no zone, and is written as its whole degrees.
TEST(PointOnMap, IsWrittenAsItsWholeDegrees) {
  struct Case {
    double latitude, longitude;
    const char* text;
  };
  const Case cases[] = {
      {51.46875, -0.12574, "51\u00B0N, 0\u00B0W"},
      {-33.75, 151.34, "34\u00B0S, 151\u00B0E"},
      {0.5, 112.5, "0\u00B0N, 112\u00B0E"},  // halves to the even
      {-0.4, -179.4, "0\u00B0S, 179\u00B0W"},
  };
  for (const Case& c : cases) {
    const Place point = velmorix::places::PointOnMap(c.latitude, c.longitude);
    EXPECT_TRUE(velmorix::places::IsPointOnMap(point));
    EXPECT_EQ(PlaceText(point), c.text);
    EXPECT_EQ(velmorix::places::PointText(c.latitude, c.longitude), c.text);
  }
  EXPECT_FALSE(velmorix::places::IsPointOnMap(Town("Gotha", "", "Germany", "DE", 45000)));
}

}  // namespace
