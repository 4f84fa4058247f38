// The wheel of a birth chart drawn as an SVG document: the one drawing that the window shows,
// the files keep and the printer prints. Each part is named in it (the bodies by id
// "body-Sun" with a title that reads them, the signs "sign-Aries", the cusps "cusp-1", the
// aspects with their title), so that it reads back as well as it looks.
#pragma once

#include <string>

#include "wheel/wheel.h"

namespace velmorix::wheel {

// The drawing's own square, in its units; the document is `size` pixels square.
inline constexpr double kWheelUnits = 1000.0;

// Radii of the wheel's rings, in the drawing's units from its middle.
struct WheelRadii {
  double outer = 462.0;       // the signs' ring, outside
  double signs = 392.0;       // the signs' ring, inside
  double houses = 350.0;      // the house numbers' ring, inside; the bodies' marks start here
  double glyphs = 310.0;      // the bodies' glyphs
  double degrees = 255.0;     // their degrees
  double retrograde = 230.0;  // R under the degrees
  double aspects = 205.0;     // the aspects' circle
};
inline constexpr WheelRadii kRadii{};
// The least distance between the glyphs of two bodies, in degrees round the wheel.
inline constexpr double kGlyphGap = 9.0;
// The size of a body's glyph in the drawing's units.
inline constexpr double kBodyGlyphSize = 34.0;

// One kind of aspect as the wheel draws it.
struct AspectStyle {
  const char* aspect;  // "Conjunction"
  const char* colour;  // "#ffe066"
  const char* dashes;  // SVG stroke-dasharray, "none" for a solid line
};
const AspectStyle& StyleOf(const std::string& aspect);
inline constexpr const char* kWheelBack = "#4e0060";

std::string WheelSvg(const Wheel& wheel, int size = 1000);

}  // namespace velmorix::wheel
