// What a birth chart's wheel shows: the bodies at their longitudes, the ascendant and
// midheaven, the houses and the aspects, of the true sky or of the program's own model, and
// what it cannot show without the time or the place of birth.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/calculate_chart.h"
#include "chart/records.h"
#include "sky/true_sky.h"

namespace velmorix::wheel {

enum class WheelSky { True, Model };
// "True sky", "Velmorix model".
std::string_view SkyTitle(WheelSky sky);
// "true", "model"; nothing for another name.
std::optional<WheelSky> WheelSkyOfName(std::string_view name);

// The glyphs of the bodies, as the program draws them.
enum class Glyph { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Node };

struct WheelBody {
  std::string name;  // "Sun", "True Node"
  Glyph glyph = Glyph::Sun;
  double longitude = 0.0;  // 0 <= longitude < 360
  bool retrograde = false;
  std::optional<int> house;  // 1..12, when there are houses
};

struct Wheel {
  WheelSky sky = WheelSky::True;
  std::vector<WheelBody> bodies;
  std::optional<double> ascendant, midheaven;
  std::optional<std::array<double, 12>> houses;  // cusps, the first of house 1
  std::string houseSystem;                       // "Placidus", ...; empty without houses
  std::vector<sky::Aspect> aspects;
  // Why there are no angles or houses: "needs the time of birth", "needs the place of birth";
  // empty when there are.
  std::string missing;
  std::vector<std::string> notes;  // what a person should know besides
};

// The wheel of the true sky worked out for the request. The mean node is left to the table:
// the true node stands for the nodes on the wheel, as in the aspects.
Wheel WheelOfSky(const sky::SkyChart& chart, const sky::SkyRequest& request);
// The wheel of the program's own model for a reading: the Sun, the Moon and the planets at
// the positions of their signs that the model gives, its north node, and its ascendant
// (when a time was given). The model has no midheaven, houses or aspects of its own.
Wheel WheelOfModel(const chart::ChartResult& reading,
                   const std::optional<chart::AscendantReading>& ascendant);

// "10°": the whole degrees into the sign (rounded down, as SignPositionText).
std::string DegreesInSignText(double longitude);

}  // namespace velmorix::wheel
