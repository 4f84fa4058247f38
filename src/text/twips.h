// Twips, the unit of the forms' measures: 1440 to the inch, 15 to a pixel at 96 dots per
// inch (the toolkit scales pixels on other screens).
#pragma once

namespace velmorix::text {

inline constexpr double kTwipsPerPixel = 15.0;

inline constexpr double PixelsOfTwips(double twips) {
  return twips / kTwipsPerPixel;
}
inline constexpr double TwipsOfPixels(double pixels) {
  return pixels * kTwipsPerPixel;
}

}  // namespace velmorix::text
