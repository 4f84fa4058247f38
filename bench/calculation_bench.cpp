// The cost of one whole reading, as Calculate runs it.
#include <benchmark/benchmark.h>

#include "chart/calculate_chart.h"

namespace {

using velmorix::chart::BirthDetails;
using velmorix::chart::CalculateChart;
using velmorix::chart::ChartResult;

BirthDetails Sample(const char* time) {
  BirthDetails d;
  d.Name = "John Smith";
  d.DayText = "22";
  d.MonthIndex = 11;
  d.YearText = "1972";
  d.TimeText = time;
  d.ZoneOffset = 2;
  d.Latitude = 51.5;
  return d;
}

void RunCalculation(benchmark::State& state, const BirthDetails& details) {
  ChartResult result;
  for (auto _ : state) {
    auto outcome = CalculateChart(details, result);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(result);
  }
}

void BM_CalculateWithTime(benchmark::State& state) {
  RunCalculation(state, Sample("11:45"));
}
void BM_CalculateWithoutTime(benchmark::State& state) {
  RunCalculation(state, Sample(""));
}

BENCHMARK(BM_CalculateWithTime);
BENCHMARK(BM_CalculateWithoutTime);

}  // namespace

BENCHMARK_MAIN();
