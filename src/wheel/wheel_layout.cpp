#include "wheel/wheel_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace velmorix::wheel {

namespace {

double Turned(double degrees) {
  const double turned = std::fmod(degrees, 360.0);
  return turned < 0.0 ? turned + 360.0 : turned;
}

// The least-squares non-decreasing fit of the values, by pooling adjacent violators.
std::vector<double> NonDecreasingFit(const std::vector<double>& values) {
  struct Pool {
    double sum;
    std::size_t count;
    double Mean() const { return sum / static_cast<double>(count); }
  };
  std::vector<Pool> pools;
  for (const double v : values) {
    pools.push_back({v, 1});
    while (pools.size() > 1 && pools[pools.size() - 2].Mean() > pools.back().Mean()) {
      pools[pools.size() - 2].sum += pools.back().sum;
      pools[pools.size() - 2].count += pools.back().count;
      pools.pop_back();
    }
  }
  std::vector<double> fit;
  fit.reserve(values.size());
  for (const Pool& pool : pools) {
    fit.insert(fit.end(), pool.count, pool.Mean());
  }
  return fit;
}

}  // namespace

double WheelAngle(double longitude, double left) {
  return Turned(180.0 + longitude - left);
}

double LongitudeDifference(double to, double from) {
  const double d = Turned(to - from);
  return d > 180.0 ? d - 360.0 : d;
}

std::vector<double> SpreadLongitudes(const std::vector<double>& longitudes, double gap) {
  const std::size_t n = longitudes.size();
  if (n < 2) {
    std::vector<double> alone;
    for (const double l : longitudes) {
      alone.push_back(Turned(l));
    }
    return alone;
  }
  gap = std::min(gap, 360.0 / static_cast<double>(n));
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return Turned(longitudes[a]) < Turned(longitudes[b]);
  });
  // The circle is cut in its widest empty stretch, so that the glyphs on either side of the
  // cut have the most room to move towards it.
  std::size_t first = 0;
  double widest = -1.0;
  for (std::size_t k = 0; k < n; ++k) {
    const double before = Turned(longitudes[order[k]]) -
                          Turned(longitudes[order[(k + n - 1) % n]]) + (k == 0 ? 360.0 : 0.0);
    if (before > widest) {
      widest = before;
      first = k;
    }
  }
  std::vector<double> line(n);  // increasing from the cut, less the gaps that must be kept
  const double start = Turned(longitudes[order[first]]);
  for (std::size_t k = 0; k < n; ++k) {
    const double l = Turned(longitudes[order[(first + k) % n]]);
    line[k] = (l < start ? l + 360.0 : l) - static_cast<double>(k) * gap;
  }
  std::vector<double> placed = NonDecreasingFit(line);
  for (std::size_t k = 0; k < n; ++k) {
    placed[k] += static_cast<double>(k) * gap;
  }
  // Spread wider than the circle allows across the cut: evenly round it, about their middle.
  if (placed.back() - placed.front() > 360.0 - gap) {
    const double middle = (placed.front() + placed.back()) / 2.0;
    const double step = 360.0 / static_cast<double>(n);
    for (std::size_t k = 0; k < n; ++k) {
      placed[k] = middle + (static_cast<double>(k) - static_cast<double>(n - 1) / 2.0) * step;
    }
  }
  std::vector<double> spread(n);
  for (std::size_t k = 0; k < n; ++k) {
    spread[order[(first + k) % n]] = Turned(placed[k]);
  }
  return spread;
}

}  // namespace velmorix::wheel
