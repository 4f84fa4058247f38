// One reading: the whole calculation from the typed birth details and name to the chart
// result, in the order in which later steps read what earlier ones wrote.
#pragma once

#include <optional>

#include "chart/messages.h"
#include "chart/records.h"

namespace velmorix::chart {

struct AscendantReading {
  double longitude = 0.0;  // degrees
  int sign = 0;            // 1..12
};

// What the window does besides showing the result.
struct CalculationOutcome {
  std::optional<Message> message;             // the parse's one message, if any
  std::optional<AscendantReading> ascendant;  // when a time was typed and the details are valid
};

// The Sun's decan or cusp, 1..48: each sign has three decans of 7.5 degrees from 2.4
// degrees into it, then a cusp of 7.5 degrees straddling the boundary with the next sign.
int DecanIndexOf(double sunLongitude);

// Runs the calculation on the previous result: the hour and minute of the previous
// calculation stand in for a rejected time, and a calculation stopped by invalid details
// leaves everything after the name numbers as it was. AscendantSign is 0 afterwards.
CalculationOutcome CalculateChart(const BirthDetails& details, ChartResult& result);

}  // namespace velmorix::chart
