// A reading as the engine makes it for a date typed as a person types it: at noon GMT unless
// another local time is given ("" for a birth whose time is not known).
#pragma once

#include <cstdint>
#include <string>

#include "chart/calculate_chart.h"

namespace velmorix::testing {

inline chart::ChartResult ReadingOn(int day, int month, int year,
                                    const std::string& time = "12:00") {
  chart::BirthDetails details;
  details.DayText = std::to_string(day);
  details.MonthIndex = static_cast<std::int16_t>(month);
  details.YearText = std::to_string(year);
  details.TimeText = time;
  chart::ChartResult result;
  chart::CalculateChart(details, result);
  return result;
}

}  // namespace velmorix::testing
