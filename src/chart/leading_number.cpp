/*
 * Reads the number a text begins with. LeadingNumber first scans by hand the longest prefix of the
 * plain form, keeping the sign aside, and then hands only the unsigned span to std::from_chars.
 * When the span is out of range for a double, DecimalMagnitude's sign decides between the largest
 * double and zero. The sign is applied last.
 */
#include "chart/leading_number.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace velmorix::chart {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
  }
  return i;
}

// Roughly the power of ten of a plain decimal number with a non-zero digit; only its sign
// is used, to tell a number too large for a double from one too small.
long long DecimalMagnitude(std::string_view number) {
  long long magnitude = 0;
  bool seenNonZero = false;
  bool inFraction = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      inFraction = true;
    } else if (!inFraction) {
      seenNonZero = seenNonZero || c != '0';
      magnitude += seenNonZero ? 1 : 0;
    } else if (!seenNonZero) {
      seenNonZero = c != '0';
      magnitude -= seenNonZero ? 0 : 1;
    }
  }
  if (i < number.size()) {
    const bool negativeExponent = i + 1 < number.size() && number[i + 1] == '-';
    long long exponent = 0;
    for (++i; i < number.size(); ++i) {
      // Digits after the cap are still skipped, but no longer added, so the exponent cannot
      // overflow.
      if (IsDigit(number[i]) && exponent < 1'000'000'000) {
        exponent = exponent * 10 + (number[i] - '0');
      }
    }
    magnitude += negativeExponent ? -exponent : exponent;
  }
  return magnitude;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  // Only spaces are skipped; a leading tab makes the text read as 0.
  while (i < text.size() && text[i] == ' ') {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t start = i;
  i = SkipDigits(text, i);
  bool hasDigits = i > start;
  // "5." and ".5" both count as numbers; a lone "." has no digits and reads as 0.
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, i + 1);
    hasDigits = hasDigits || fractionEnd > i + 1;
    i = fractionEnd;
  }
  if (!hasDigits) {
    return 0.0;
  }
  // An exponent is taken only if digits follow it, so "2e" and "2e+" read as 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    const std::size_t exponentEnd = SkipDigits(text, j);
    if (exponentEnd > j) {
      i = exponentEnd;
    }
  }

  double value = 0.0;
  const char* first = text.data() + start;
  const char* last = text.data() + i;
  // The span holds no sign, so from_chars sees only digits, a point and an exponent.
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // The span already ends at the exponent's last digit, so DecimalMagnitude reads the same text
    // from_chars rejected.
    value = DecimalMagnitude(std::string_view(first, static_cast<std::size_t>(last - first))) > 0
                ? std::numeric_limits<double>::max()
                : 0.0;
  } else if (error != std::errc() || end != last) {
    value = 0.0;
  }
  return negative ? -value : value;
}

}  // namespace velmorix::chart
