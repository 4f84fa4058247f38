// From process start to the main window on screen, beside an empty Qt window started the
// same way, in the same run: the time and the peak memory (resident set) of each. Both
// programs quit as soon as their window is shown. They run on the platform the benchmark
// is given: scripts/bench runs it on an X server of its own (Xvfb and openbox, xcb).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the program to its end; false when it did not start or did not end cleanly.
bool RunOnce(const char* program, long& peakKilobytes) {
  const pid_t child = fork();
  if (child < 0) {
    return false;
  }
  if (child == 0) {
    setenv("VELMORIX_QUIT_WHEN_SHOWN", "1", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    return false;
  }
  peakKilobytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunProgram(benchmark::State& state, const char* program) {
  double peakMegabytes = 0.0;
  for (auto _ : state) {
    long peak = 0;
    if (!RunOnce(program, peak)) {
      state.SkipWithError("the program did not start and quit cleanly");
      break;
    }
    peakMegabytes += static_cast<double>(peak) / 1024.0;
  }
  state.counters["peak_MB"] = benchmark::Counter(peakMegabytes, benchmark::Counter::kAvgIterations);
}

void BM_StartVelmorix(benchmark::State& state) {
  RunProgram(state, VELMORIX_PROGRAM);
}
void BM_StartEmptyQtWindow(benchmark::State& state) {
  RunProgram(state, EMPTY_WINDOW_PROGRAM);
}

BENCHMARK(BM_StartVelmorix)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_StartEmptyQtWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
