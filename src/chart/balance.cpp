/*
 * Computes how strongly the elements and modalities show in a chart and which one leads.
 * Accumulate adds a weight for each sign held by the bodies, the Sun, both nodes and, when an
 * ascendant exists, the ascendant and midheaven, into slots chosen by a sign-to-category table.
 * The two Compute functions turn those sums into percentages over a fixed divisor. PickPrimaries
 * reads those percentages, so it must run after both, and the paragraph pickers take the
 * percentage of the chosen primary.
 */
#include "chart/balance.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "astronomy/sun.h"
#include "tables/level_texts.h"
#include "tables/sign_tables.h"

namespace velmorix::chart {

namespace {

// One weight for each source of a sign, and the two divisors that Divisor chooses between by
// AscendantSign.
struct Weights {
  float body, sun, node, ascendant, midheaven;
  int divisorWithoutAscendant, divisorWithAscendant;
};

// The divisors with an ascendant are 15 and 17, not the sums of the weights.
constexpr Weights kElementWeights{1.0F, 2.0F, 1.0F, 1.5F, 1.0F, 13, 15};
constexpr Weights kModalityWeights{1.0F, 2.0F, 1.0F, 2.5F, 2.0F, 13, 17};

// Adds the chart's weights to accumulators indexed by what `of` gives for each sign.
template <std::size_t N>
std::array<float, N> Accumulate(const ChartResult& r, const Weights& w,
                                const std::array<std::int16_t, 13>& of) {
  // Zero-initialised; slot 0 collects whatever category 0 signs map to and is never read by the
  // percentage loops, which start at 1.
  std::array<float, N> c{};
  const auto add = [&](int sign, float weight) {
    // Precondition: sign lies in 0..12 and the table gives a category below N, or the write falls
    // outside c.
    c[static_cast<std::size_t>(of[static_cast<std::size_t>(sign)])] += weight;
  };
  for (int body = 1; body <= kMoonBody; ++body) {
    add(r.BodySigns[static_cast<std::size_t>(body)], w.body);
  }
  add(r.SunSign, w.sun);
  // The nodes are stored as sign positions, so SignOfPosition turns them back into signs 1..12.
  add(astronomy::SignOfPosition(r.NorthNodeSignPosition), w.node);
  add(astronomy::SignOfPosition(r.SouthNodeSignPosition), w.node);
  // The midheaven counts only together with the ascendant, although CalculateChart sets
  // MidheavenSign either way.
  if (r.AscendantSign != 0) {
    add(r.AscendantSign, w.ascendant);
    add(r.MidheavenSign, w.midheaven);
  }
  return c;
}

int Divisor(const ChartResult& r, const Weights& w) {
  return r.AscendantSign != 0 ? w.divisorWithAscendant : w.divisorWithoutAscendant;
}

// The index of the first largest value of slots 1..N-1.
template <std::size_t N>
std::int16_t FirstLargest(const std::array<float, N>& values) {
  // Starting at 0 means a slot only wins by being positive; if every slot is zero, the second loop
  // returns slot 1.
  float largest = 0.0F;
  for (std::size_t i = 1; i < N; ++i) {
    if (values[i] > largest) {
      largest = values[i];
    }
  }
  // Exact float comparison works here because largest was copied from the array itself.
  for (std::size_t i = 1; i < N; ++i) {
    if (values[i] == largest) {
      return static_cast<std::int16_t>(i);
    }
  }
  return 0;
}

}  // namespace

void ComputeElementBalance(ChartResult& result) {
  const auto c = Accumulate<5>(result, kElementWeights, tables::SignElement);
  const int divisor = Divisor(result, kElementWeights);
  for (std::size_t e = 1; e <= 4; ++e) {
    // For example, an element sum of 4.0 without an ascendant gives 4 / 13 × 100 + 3 = 33.77.
    result.ElementPercent[e] =
        static_cast<float>(static_cast<double>(c[e]) / divisor * 100.0 + 3.0);
  }
}

void ComputeModalityBalance(ChartResult& result) {
  const auto m = Accumulate<4>(result, kModalityWeights, tables::SignModality);
  const int divisor = Divisor(result, kModalityWeights);
  for (std::size_t k = 1; k <= 3; ++k) {
    // For example, a modality sum of 6.0 with an ascendant gives 6 / 17 × 100 = 35.29.
    result.ModalityPercent[k] = static_cast<float>(static_cast<double>(m[k]) / divisor * 100.0);
  }
}

void PickPrimaries(ChartResult& result) {
  result.PrimaryModality = FirstLargest(result.ModalityPercent);
  result.PrimaryElement = FirstLargest(result.ElementPercent);
}

std::string_view PickModalityText(int modality, float p) {
  // Thresholds are tested from the highest down, so level 0 is the strongest paragraph; 47.1 gives
  // level 1.
  if (p >= 60.0F)
    return tables::ModalityParagraph(modality, 0);
  if (p >= 44.0F)
    return tables::ModalityParagraph(modality, 1);
  if (p >= 30.0F)
    return tables::ModalityParagraph(modality, 2);
  return {};
}

// Never empty: anything below 12 falls through to level 3; 33.77 gives level 1.
std::string_view PickElementText(int element, float p) {
  if (p >= 50.0F)
    return tables::ElementParagraph(element, 0);
  if (p >= 30.0F)
    return tables::ElementParagraph(element, 1);
  if (p >= 12.0F)
    return tables::ElementParagraph(element, 2);
  return tables::ElementParagraph(element, 3);
}

std::string PercentTooltip(float p) {
  // floor rounds toward minus infinity, so -0.5 gives "-1%" rather than "0%".
  return std::to_string(static_cast<long long>(std::floor(p))) + "%";
}

}  // namespace velmorix::chart
