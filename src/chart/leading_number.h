// Reading the number a typed text begins with.
#pragma once

#include <string_view>

namespace velmorix::chart {

// The value of the plain decimal number at the start of text: leading spaces skipped, an
// optional sign, digits with an optional fraction and an optional exponent. A text that
// does not begin with such a number is 0. No hexadecimal, infinities, NaN or grouping;
// a magnitude too large for a double reads as the largest double.
double LeadingNumber(std::string_view text);

}  // namespace velmorix::chart
