#include "astronomy/angles.h"

#include <algorithm>
#include <cmath>

namespace velmorix::astronomy {

namespace {
constexpr double kTinySlope = 1e-21;
}

double Mod360(double x) {
  return x - std::floor(x / 360.0) * 360.0;
}

double Norm360(double x) {
  if (x > 0.0) {
    return Mod360(x);
  }
  return x - std::trunc(x / 360.0) * 360.0 + 360.0;
}

double Norm360Zero(double x) {
  if (x >= 0.0) {
    return Mod360(x);
  }
  return x - std::trunc(x / 360.0) * 360.0 + 360.0;
}

double LineSlope(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  const double slope = dx != 0.0 ? dy / dx : dy / kTinySlope;
  return slope == 0.0 ? kTinySlope : slope;
}

double LineXIntercept(double x, double y, double m) {
  return x - (1.0 / m) * y;
}
double LineYIntercept(double x, double y, double m) {
  return y - x * m;
}
double LineXAt(double y, double m, double x0) {
  return (1.0 / m) * y + x0;
}
double LineYAt(double x, double m, double b) {
  return x * m + b;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  const double dx = std::abs(x2 - x1);
  const double dy = std::abs(y2 - y1);
  return std::sqrt(dx * dx + dy * dy);
}

double BearingQuadrant(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  if (dx < 0.0 && dy > 0.0) {
    return 180.0;
  }
  if (dx > 0.0 && dy > 0.0) {
    return 180.0;
  }
  if (dx > 0.0 && dy < 0.0) {
    return 360.0;
  }
  return 0.0;
}

PlanePoint ExtendRay(double x1, double y1, double x2, double y2, double D) {
  const double m = LineSlope(x1, y1, x2, y2);
  const double bearing = std::atan(1.0 / m) / DegToRad + BearingQuadrant(x1, y1, x2, y2);
  // Each coordinate comes from the other one's offset along the bearing.
  const double farY = y2 + D * std::cos(bearing * DegToRad);
  const double farX = x2 + D * std::sin(bearing * DegToRad);
  return {LineXAt(farY, m, LineXIntercept(x1, y1, m)), LineYAt(farX, m, LineYIntercept(x1, y1, m))};
}

double ExtendRayX(double x1, double y1, double x2, double y2, double D) {
  return ExtendRay(x1, y1, x2, y2, D).x;
}

double ExtendRayY(double x1, double y1, double x2, double y2, double D) {
  return ExtendRay(x1, y1, x2, y2, D).y;
}

bool Between(double v, double a, double b) {
  return v >= std::min(a, b) && v <= std::max(a, b);
}

Line LineThrough(double x1, double y1, double x2, double y2) {
  const double m = LineSlope(x1, y1, x2, y2);
  return {m, y1 - m * x1};
}

PlanePoint LineCrossing(const Line& first, const Line& second) {
  double den = second.slope - first.slope;
  if (den == 0.0) {
    den = kTinySlope;
  }
  return {(first.intercept - second.intercept) * (1.0 / den),
          (second.slope * first.intercept - first.slope * second.intercept) * (1.0 / den)};
}

double SegmentCrossX(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4) {
  const double x = LineCrossing(LineThrough(x1, y1, x2, y2), LineThrough(x3, y3, x4, y4)).x;
  return Between(x, x1, x2) && Between(x, x3, x4) ? x : 0.0;
}

double SegmentCrossY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4) {
  const double y = LineCrossing(LineThrough(x1, y1, x2, y2), LineThrough(x3, y3, x4, y4)).y;
  return Between(y, y1, y2) && Between(y, y3, y4) ? y : 0.0;
}

}  // namespace velmorix::astronomy
