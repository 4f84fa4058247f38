// How strongly the four elements and three modalities show among the signs of a chart,
// the strongest of each, and the paragraph for its strength.
#pragma once

#include <string_view>

#include "chart/records.h"

namespace velmorix::chart {

// Weights the signs of the bodies, the Sun (twice), the two nodes and, when AscendantSign
// is not 0, the ascendant and the midheaven.
// Element percentages carry an offset of 3; the divisor is 13, or 15 with an ascendant.
void ComputeElementBalance(ChartResult& result);
// Modality percentages; the divisor is 13, or 17 with an ascendant.
void ComputeModalityBalance(ChartResult& result);
// The strongest modality and element; ties go to the earlier one.
void PickPrimaries(ChartResult& result);

// The paragraph for a modality (1..3) at percentage p: empty below 30 %.
std::string_view PickModalityText(int modality, float p);
// The paragraph for an element (1..4) at percentage p.
std::string_view PickElementText(int element, float p);

// "41%": the whole part of a percentage and a percent sign.
std::string PercentTooltip(float p);

}  // namespace velmorix::chart
