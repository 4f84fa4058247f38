// Angles in degrees and the plane geometry of lines, rays and segment crossings that the
// flat solar-system model is built on. Every function is pure; all values are doubles.
#pragma once

#include <numbers>

namespace velmorix::astronomy {

// pi / 180 with pi = 4 atan(1) in double precision (the two are the same double).
inline constexpr double DegToRad = std::numbers::pi / 180.0;

struct PlanePoint {
  double x = 0.0;  // grows to the right
  double y = 0.0;  // grows upward
};

// x - floor(x / 360) * 360: [0, 360) for every finite x.
double Mod360(double x);
// One turn; x <= 0 maps into (0, 360], so 0 and -360 give 360 while 360 gives 0.
double Norm360(double x);
// As Norm360, but 0 gives 0 (only negative multiples of 360 give 360).
double Norm360Zero(double x);

// Slope of the line through two points; never 0 (1e-21 stands in for 0 and for dx = 0).
double LineSlope(double x1, double y1, double x2, double y2);
// Where the line of slope m through (x, y) meets y = 0.
double LineXIntercept(double x, double y, double m);
// Where the line of slope m through (x, y) meets x = 0.
double LineYIntercept(double x, double y, double m);
double LineXAt(double y, double m, double x0);
double LineYAt(double x, double m, double b);
double PointDistance(double x1, double y1, double x2, double y2);

// 0, 180 or 360 degrees: added to atan(1/m) it gives the bearing (from +y toward +x) of
// the direction from (x1, y1) toward (x2, y2). 0 whenever dx or dy is exactly 0.
double BearingQuadrant(double x1, double y1, double x2, double y2);

// The x (or y) of the point a distance D beyond (x2, y2) on the ray from (x1, y1) through
// (x2, y2). Each coordinate comes from the other's offset, so one of them runs far away
// for rays that are almost horizontal or vertical; callers repair that.
double ExtendRayX(double x1, double y1, double x2, double y2, double D);
double ExtendRayY(double x1, double y1, double x2, double y2, double D);
// Both coordinates at once: (ExtendRayX, ExtendRayY).
PlanePoint ExtendRay(double x1, double y1, double x2, double y2, double D);

// The x (or y) of the crossing of segment 1-2 with segment 3-4, or 0 when the crossing
// lies outside either segment (bounds included).
double SegmentCrossX(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4);
double SegmentCrossY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4);

// The line through two points as y = slope * x + intercept, the slope from LineSlope.
struct Line {
  double slope = 0.0;
  double intercept = 0.0;
};
Line LineThrough(double x1, double y1, double x2, double y2);

// Where two lines cross; lines of equal slope get a difference of 1e-21 instead of 0.
PlanePoint LineCrossing(const Line& first, const Line& second);

// Whether v lies between a and b, bounds included.
bool Between(double v, double a, double b);

}  // namespace velmorix::astronomy
