// Many readings at once: 100,000 people as JSON lines through the batch (reading each line,
// the calculation, writing each reading's JSON object) against the bare calculation of the
// same people, in the same run. The "ratio" counter is the batch's time over the bare
// calculation's; the batch should cost at most three times as much.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "chart/calculate_chart.h"
#include "cli/batch.h"
#include "cli/reading_json.h"

namespace {

using velmorix::chart::BirthDetails;
using velmorix::chart::ChartResult;

constexpr std::size_t kPeople = 100000;

// Varied people: names with and without accents, every month, years across the range
// accepted, two in three with a time, every zone and correction.
std::vector<BirthDetails> People() {
  const char* const first[] = {"John", "Ann", "Zoë", "Mary Jane", "Søren", "Li", "Éloïse", "Omar"};
  const char* const last[] = {"Smith", "Lee", "Müller", "O'Brien", "García", "Ng", "Dubois"};
  std::mt19937 random(20261213);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<BirthDetails> people(kPeople);
  for (BirthDetails& d : people) {
    d.Name = std::string(first[pick(0, 7)]) + " " + last[pick(0, 6)];
    d.DayText = std::to_string(pick(1, 28));
    d.MonthIndex = static_cast<std::int16_t>(pick(1, 12));
    d.YearText = std::to_string(pick(1900, 2099));
    if (pick(0, 2) != 0) {
      char time[8];
      std::snprintf(time, sizeof time, "%02d:%02d", pick(0, 23), pick(0, 59));
      d.TimeText = time;
    }
    d.ZoneOffset = static_cast<std::int16_t>(pick(-12, 12));
    d.LmtCorrection = static_cast<std::int16_t>(pick(-3, 3));
    d.Latitude = pick(-6600, 6600) / 100.0;
  }
  return people;
}

std::string JsonLines(const std::vector<BirthDetails>& people) {
  using velmorix::cli::JsonString;
  std::string text;
  for (const BirthDetails& d : people) {
    char latitude[32];
    std::snprintf(latitude, sizeof latitude, "%.17g", d.Latitude);
    text += "{\"name\": " + JsonString(d.Name) + ", \"day\": " + JsonString(d.DayText) +
            ", \"month\": " + std::to_string(d.MonthIndex) +
            ", \"year\": " + JsonString(d.YearText) +
            (d.TimeText.empty() ? "" : ", \"time\": \"" + d.TimeText + "\"") +
            ", \"zone\": " + std::to_string(d.ZoneOffset) +
            ", \"lmt\": " + std::to_string(d.LmtCorrection) + ", \"latitude\": " + latitude + "}\n";
  }
  return text;
}

// Keeps nothing of what is written, as a pipe to a quick reader; counts the lines when
// asked to.
class Sink : public std::streambuf {
 public:
  explicit Sink(bool countLines) : countLines_(countLines) {}
  std::size_t lines = 0;

 protected:
  int_type overflow(int_type c) override {
    lines += c == '\n';
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (countLines_) {
      lines += static_cast<std::size_t>(std::count(s, s + n, '\n'));
    }
    return n;
  }

 private:
  bool countLines_;
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_BatchAgainstBareCalculation(benchmark::State& state) {
  const std::vector<BirthDetails> people = People();
  const std::string input = JsonLines(people);
  const velmorix::cli::PlaceFinderSource noGazetteer =
      []() -> const velmorix::places::PlaceFinder& { std::abort(); };
  {
    // Every person is read, one line each.
    std::istringstream in(input);
    Sink sink(true);
    std::ostream out(&sink);
    if (!velmorix::cli::RunBatch(in, out, velmorix::cli::BatchFormat::JsonLines, noGazetteer) ||
        sink.lines != kPeople) {
      state.SkipWithError("the batch did not read every person");
      return;
    }
  }
  double bare = 0.0;
  double batch = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (const BirthDetails& d : people) {
      ChartResult result;  // each person's reading starts afresh, as in the batch
      auto outcome = velmorix::chart::CalculateChart(d, result);
      benchmark::DoNotOptimize(outcome);
      benchmark::DoNotOptimize(result);
    }
    bare += Seconds(std::chrono::steady_clock::now() - start);

    std::istringstream in(input);
    Sink sink(false);
    std::ostream out(&sink);
    start = std::chrono::steady_clock::now();
    const bool allRead =
        velmorix::cli::RunBatch(in, out, velmorix::cli::BatchFormat::JsonLines, noGazetteer);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(allRead);
    batch += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["bare_ms"] = benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["batch_ms"] = benchmark::Counter(batch * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = batch / bare;
  state.counters["people"] = static_cast<double>(kPeople);
}

// The batch and the bare calculation take turns, three times over.
BENCHMARK(BM_BatchAgainstBareCalculation)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
