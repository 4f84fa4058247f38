#include "wheel/wheel.h"

#include <cmath>
#include <cstddef>

#include "astronomy/solar_system.h"

namespace velmorix::wheel {

namespace {

constexpr std::array<Glyph, 10> kPlanetGlyphs = {
    Glyph::Sun,     Glyph::Moon,   Glyph::Mercury, Glyph::Venus,   Glyph::Mars,
    Glyph::Jupiter, Glyph::Saturn, Glyph::Uranus,  Glyph::Neptune, Glyph::Pluto};

double Turned(double degrees) {
  const double turned = std::fmod(degrees, 360.0);
  return turned < 0.0 ? turned + 360.0 : turned;
}

}  // namespace

std::string_view SkyTitle(WheelSky sky) {
  return sky == WheelSky::True ? "True sky" : "Velmorix model";
}

std::optional<WheelSky> WheelSkyOfName(std::string_view name) {
  if (name == "true") {
    return WheelSky::True;
  }
  if (name == "model") {
    return WheelSky::Model;
  }
  return std::nullopt;
}

Wheel WheelOfSky(const sky::SkyChart& chart, const sky::SkyRequest& request) {
  Wheel wheel;
  wheel.sky = WheelSky::True;
  for (const sky::BodyPosition& position : chart.bodies) {
    if (position.body == sky::Body::MeanNode) {
      continue;
    }
    const auto index = static_cast<std::size_t>(position.body);
    wheel.bodies.push_back({std::string(sky::BodyName(position.body)),
                            index < kPlanetGlyphs.size() ? kPlanetGlyphs[index] : Glyph::Node,
                            position.longitude, position.retrograde, position.house});
  }
  wheel.ascendant = chart.ascendant;
  wheel.midheaven = chart.midheaven;
  wheel.houses = chart.houses;
  if (chart.houses) {
    wheel.houseSystem = std::string(sky::HouseSystemTitle(chart.houseSystem));
  }
  wheel.aspects = chart.aspects;
  if (!request.timeKnown) {
    wheel.missing = "needs the time of birth";
  } else if (!request.longitudeDegrees) {
    wheel.missing = "needs the place of birth";
  }
  // What the houses need is `missing`; the other notes stand as the true sky gives them.
  for (const std::string& note : chart.notes) {
    if (!note.starts_with("the houses need")) {
      wheel.notes.push_back(note);
    }
  }
  return wheel;
}

Wheel WheelOfModel(const chart::ChartResult& reading,
                   const std::optional<chart::AscendantReading>& ascendant) {
  Wheel wheel;
  wheel.sky = WheelSky::Model;
  // Mercury .. Pluto, then the Moon, as sign positions: 1.0 at 0 degrees Aries.
  const std::array<double, 9> positions =
      astronomy::BodySignPositionsAt(astronomy::SolarSystem(), reading.UniversalBirthTime);
  const auto longitudeOf = [](double signPosition) { return Turned((signPosition - 1.0) * 30.0); };
  wheel.bodies.push_back({"Sun", Glyph::Sun, Turned(reading.SunLongitude), false, std::nullopt});
  wheel.bodies.push_back({"Moon", Glyph::Moon, longitudeOf(positions[8]), false, std::nullopt});
  for (std::size_t k = 0; k < 8; ++k) {
    const sky::Body body = sky::kBodies[k + 2];
    wheel.bodies.push_back({std::string(sky::BodyName(body)), kPlanetGlyphs[k + 2],
                            longitudeOf(positions[k]), false, std::nullopt});
  }
  wheel.bodies.push_back(
      {"North Node", Glyph::Node, Turned(reading.NorthNodeLongitude), false, std::nullopt});
  if (ascendant) {
    wheel.ascendant = Turned(ascendant->longitude);
  } else {
    wheel.missing = "needs the time of birth";
  }
  wheel.notes.push_back(
      "The Velmorix model gives the signs of the bodies and the ascendant; it has no "
      "midheaven, houses or aspects");
  return wheel;
}

std::string DegreesInSignText(double longitude) {
  return std::to_string(sky::MinutesIntoSign(longitude) / 60) + "\u00B0";
}

}  // namespace velmorix::wheel
