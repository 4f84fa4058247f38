#include "chart/sky_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "astronomy/angles.h"
#include "astronomy/solar_system.h"
#include "text/twips.h"

namespace velmorix::chart {

std::array<float, 10> ViewAngles(const astronomy::DateTime& universalTime) {
  const astronomy::SolarSystemModel& model = astronomy::SolarSystem();
  const double tDays = astronomy::ModelTime(universalTime);
  std::array<float, 10> angles{};
  for (int k = 1; k <= astronomy::kPlanetCount; ++k) {
    angles[static_cast<std::size_t>(k)] = static_cast<float>(
        astronomy::OrbitAngle(model.BodyTable[static_cast<std::size_t>(k)], tDays));
  }
  angles[0] = static_cast<float>(astronomy::OrbitAngle(model.BodyTable[astronomy::kEarth], tDays));
  angles[9] = static_cast<float>(astronomy::OrbitAngle(model.MoonRecord, tDays));
  return angles;
}

SolarSystemLayout LayOutSolarSystem(const std::array<float, 10>& angles, int viewWidth,
                                    int viewHeight) {
  using astronomy::DegToRad;
  SolarSystemLayout layout;
  const float spacing = static_cast<float>(viewWidth) / 23.0F;
  layout.ringSpacing = spacing;
  for (int k = 1; k <= 9; ++k) {
    layout.ringRadius[static_cast<std::size_t>(k)] = k * static_cast<double>(spacing) + 50.0;
  }
  const double cx = viewWidth / 2.0;
  const double cy = viewHeight / 2.0;
  layout.centre = {cx, cy};
  layout.pictures[10] = {cx - 202.5, cy - 202.5};
  // Mercury and Venus on rings 1 and 2, the Earth on 3, Mars .. Pluto on their index + 1.
  for (std::size_t body = 0; body <= 8; ++body) {
    const int ring =
        body == 0 ? 3 : (body <= 2 ? static_cast<int>(body) : static_cast<int>(body) + 1);
    const double r = layout.ringRadius[static_cast<std::size_t>(ring)];
    const double a = static_cast<double>(angles[body]) * DegToRad;
    layout.pictures[body] = {cx - 120.0 + r * std::sin(a), cy - 120.0 - r * std::cos(a)};
  }
  // The Moon on a small circle centred 50 twips right of and above the Earth's centre.
  const double m = static_cast<double>(angles[9]) * DegToRad;
  const PicturePlace earth = layout.pictures[0];
  layout.pictures[9] = {earth.left + 120.0 - 67.5 + (spacing / 2.1 * std::sin(m) + 50.0),
                        earth.top + 120.0 - 67.5 - (spacing / 2.1 * std::cos(m) + 50.0)};
  return layout;
}

float LatitudeFromMapY(double yTwips) {
  const double rounded = std::nearbyint(std::clamp(yTwips, -32768.0, 32767.0));
  const auto r = static_cast<std::int16_t>(rounded);
  const double latitude = (1395 - r) / 1600.0 * 90.0;
  return static_cast<float>(std::clamp(latitude, -90.0, 90.0));
}

double MapYOfLatitude(float latitude) {
  return text::TwipsOfPixels(
      std::nearbyint(text::PixelsOfTwips(1395.0 - latitude / 90.0 * 1600.0)));
}

namespace {

constexpr double kMapColumns = kMapWidthTwips / text::kTwipsPerPixel;

}  // namespace

double LongitudeFromMapX(double xTwips) {
  const double column = std::clamp(std::floor(text::PixelsOfTwips(xTwips)), 0.0, kMapColumns - 1.0);
  return (column + 0.5) / kMapColumns * 360.0 - 180.0;
}

double MapXOfLongitude(double longitude) {
  const double column =
      std::clamp(std::floor((longitude + 180.0) / 360.0 * kMapColumns), 0.0, kMapColumns - 1.0);
  return text::TwipsOfPixels(column);
}

long long WholeDegrees(double latitude) {
  return static_cast<long long>(std::nearbyint(latitude));
}

std::string LatitudeText(float latitude) {
  return std::to_string(WholeDegrees(latitude)) + " \u00B0";
}

}  // namespace velmorix::chart
