// Where the solar-system view puts its rings and pictures, and how the latitude picker turns
// a height on its map into a latitude. Lengths are in twips (15 to a pixel at 96 dpi).
#pragma once

#include <array>
#include <string>

#include "astronomy/date_time.h"

namespace velmorix::chart {

// Orbital angles at the birth moment, 32-bit as the view keeps them: 0 the Earth,
// 1..8 Mercury..Pluto, 9 the Moon.
std::array<float, 10> ViewAngles(const astronomy::DateTime& universalTime);

struct PicturePlace {
  double left = 0.0;  // twips
  double top = 0.0;
};

struct SolarSystemLayout {
  PicturePlace centre;                      // of the rings, twips
  double ringSpacing = 0.0;                 // twips, the width / 23, 32-bit
  std::array<double, 10> ringRadius{};      // rings 1..9
  std::array<PicturePlace, 11> pictures{};  // as the angles, and 10 the Sun
};

// The layout in a drawing area of the given size in twips (already rounded to whole twips).
SolarSystemLayout LayOutSolarSystem(const std::array<float, 10>& angles, int viewWidth,
                                    int viewHeight);

// The latitude under a height y of the map, north positive, 1395 twips being the equator and
// 1600 twips 90 degrees; limited to -90..90, so that any height gives a latitude.
float LatitudeFromMapY(double yTwips);
// The map height in twips, on the 15-twip rows of the map's pixels, nearest the latitude.
double MapYOfLatitude(float latitude);
// The map's columns: 308 pixels (4620 twips) for the 360 degrees of longitude, 180 degrees
// west at its left edge.
inline constexpr double kMapWidthTwips = 4620.0;
// The longitude, east positive, at the middle of the pixel column under a position x of the
// map; a position off the map counts as its nearest column.
double LongitudeFromMapX(double xTwips);
// The map position in twips of the left edge of the pixel column the longitude lies in
// (-180..180; 180 degrees in the last column).
double MapXOfLongitude(double longitude);
// The latitude in whole degrees as it is shown and saved: the nearest, halves to the even.
long long WholeDegrees(double latitude);
// "35 °" for 34.7, "-1 °" for -0.84: the whole degrees of the latitude.
std::string LatitudeText(float latitude);

}  // namespace velmorix::chart
