// From process start to the main window on screen, beside an empty Qt window started the
// same way. Both programs quit as soon as their window is shown.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void RunProgram(benchmark::State& state, const std::string& program) {
  const std::string command =
      "env QT_QPA_PLATFORM=offscreen VELMORIX_QUIT_WHEN_SHOWN=1 " + program + " >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("the program did not start and quit cleanly");
      break;
    }
  }
}

void BM_StartVelmorix(benchmark::State& state) {
  RunProgram(state, VELMORIX_PROGRAM);
}
void BM_StartEmptyQtWindow(benchmark::State& state) {
  RunProgram(state, EMPTY_WINDOW_PROGRAM);
}

BENCHMARK(BM_StartVelmorix)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StartEmptyQtWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
