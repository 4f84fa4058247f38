// Where the wheel of a birth chart puts things: longitudes turned to the wheel's angles, and
// the glyphs of bodies standing close together spread apart in their zodiac order.
#pragma once

#include <vector>

namespace velmorix::wheel {

// The angle on the wheel, counter-clockwise from 3 o'clock in degrees, of an ecliptic
// longitude when `left` (the ascendant, or 0 degrees Aries) stands at 9 o'clock and the
// zodiac runs counter-clockwise.
double WheelAngle(double longitude, double left);

// The longitudes at which the glyphs stand, one for each longitude given and in the same
// order: in the zodiac order of the longitudes, neighbours at least `gap` degrees apart
// (less when there are too many for the circle: 360 divided by their number), and together
// as near their own longitudes as that allows (the least sum of squared shifts). Each result
// lies within 0 to 360 degrees.
std::vector<double> SpreadLongitudes(const std::vector<double>& longitudes, double gap);

// The longitude `to` less `from`, from -180 to 180 degrees.
double LongitudeDifference(double to, double from);

}  // namespace velmorix::wheel
