// From process start to the main window shown, beside an empty Qt window started the same
// way, in the same run: the time and the peak memory (resident set) of each, and their
// ratios. Each program quits as soon as its window is shown and events run; the time is the
// whole life of the process, from just before the fork to its end. Each also writes the moment its
// window was shown (the steady clock, in nanoseconds): the time to that moment, without the ending,
// is the counter shown_ms. They run on the platform the benchmark is given: scripts/bench runs it
// on an X server of its own (Xvfb and openbox, xcb).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double shownSeconds = 0;   // start to the window shown
  double endedSeconds = 0;   // start to the process ended
  double peakMegabytes = 0;  // resident set
};

// Runs the program to its end; false when it did not start, did not say when its window
// was shown, or did not end cleanly.
bool RunOnce(const char* program, Run& run) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    return false;
  }
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (child == 0) {
    close(pipeFds[0]);
    dup2(pipeFds[1], STDOUT_FILENO);
    setenv("VELMORIX_QUIT_WHEN_SHOWN", "1", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  FILE* output = fdopen(pipeFds[0], "r");
  long long shownNanoseconds = 0;
  const bool said = output && std::fscanf(output, "%lld", &shownNanoseconds) == 1;
  if (output) {
    std::fclose(output);
  } else {
    close(pipeFds[0]);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    return false;
  }
  const Clock::time_point end = Clock::now();
  const Clock::time_point shown{Clock::duration(shownNanoseconds)};
  run.shownSeconds = std::chrono::duration<double>(shown - start).count();
  run.endedSeconds = std::chrono::duration<double>(end - start).count();
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return said && WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.shownSeconds > 0;
}

// Each iteration starts the empty window and then the program, so that both meet the same
// state of the machine; the time is the program's.
void BM_StartVelmorixBesideAnEmptyWindow(benchmark::State& state) {
  Run sums[2];  // the empty window, the program
  const char* programs[2] = {EMPTY_WINDOW_PROGRAM, VELMORIX_PROGRAM};
  for (auto _ : state) {
    Run runs[2];
    for (int p = 0; p < 2; ++p) {
      if (!RunOnce(programs[p], runs[p])) {
        state.SkipWithError("a program did not start, show its window and quit cleanly");
        return;
      }
      sums[p].shownSeconds += runs[p].shownSeconds;
      sums[p].endedSeconds += runs[p].endedSeconds;
      sums[p].peakMegabytes += runs[p].peakMegabytes;
    }
    state.SetIterationTime(runs[1].endedSeconds);
  }
  const auto average = [&state](double sum, double scale = 1.0) {
    return benchmark::Counter(sum * scale, benchmark::Counter::kAvgIterations);
  };
  state.counters["empty_ms"] = average(sums[0].endedSeconds, 1000.0);
  state.counters["ratio"] = sums[1].endedSeconds / sums[0].endedSeconds;
  state.counters["shown_ms"] = average(sums[1].shownSeconds, 1000.0);
  state.counters["empty_shown_ms"] = average(sums[0].shownSeconds, 1000.0);
  state.counters["peak_MB"] = average(sums[1].peakMegabytes);
  state.counters["empty_peak_MB"] = average(sums[0].peakMegabytes);
  state.counters["peak_ratio"] = sums[1].peakMegabytes / sums[0].peakMegabytes;
}

BENCHMARK(BM_StartVelmorixBesideAnEmptyWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
