// Start-up time and peak memory of the program against a minimal Qt Widgets program,
// each run as a whole process until its window is shown and the event loop idle.
// Run with QT_QPA_PLATFORM set (offscreen, or xcb under Xvfb).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {
// Runs a program to its end; gives its wall time in seconds and its peak memory.
double RunOnce(const char* program, long& maxRssKiB) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  maxRssKiB = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - start).count();
}

std::string FolderOf(const std::string& path) {
  return path.substr(0, path.find_last_of('/') + 1);
}

void StartUp(benchmark::State& state, const char* program) {
  // A saved profile beside the program, so it opens as for a returning user.
  std::ofstream(FolderOf(program) + "uploader.ini", std::ios::binary)
      << "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n";
  long peak = 0;
  for (auto _ : state) {
    long rss = 0;
    const double seconds = RunOnce(program, rss);
    if (seconds < 0) {
      state.SkipWithError("the program failed");
      return;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, rss);
  }
  state.counters["peak_KiB"] = double(peak);
}
}  // namespace

BENCHMARK_CAPTURE(StartUp, minimal_qt_window, ZIQ_MINIMAL_PROBE)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, ziq_main_window, ZIQ_STARTUP_PROBE)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
