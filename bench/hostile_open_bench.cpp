// Opening hostile files through the Open command: 50 MiB of random bytes, and a file
// whose one line is 10 MiB long. Each open runs as a whole process; its peak memory is
// reported beside the file's size and beside opening an empty file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

namespace {
const std::string kFolder = "/tmp/ziq_hostile_bench_" + std::to_string(getpid());

std::string MakeFile(const std::string& name, const std::string& bytes) {
  std::system(("mkdir -p " + kFolder).c_str());
  const std::string path = kFolder + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

std::string RandomBytes(std::size_t size) {
  std::mt19937_64 random(7);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const uint64_t word = random();
    std::memcpy(&bytes[i], &word, 8);
  }
  return bytes;
}

void Open(benchmark::State& state, const std::string& name, std::size_t size, bool oneLine) {
  std::string bytes;
  if (oneLine)
    bytes = "[ZIQ upload]\r\nFilename=" + std::string(size, 'x') + "\r\n";
  else  // behind the upload section's header, so that Open reads them, not refuses them
    bytes = "[ZIQ upload]\r\n" + RandomBytes(size);
  const std::string path = MakeFile(name, bytes);
  bytes.clear();
  bytes.shrink_to_fit();
  long peak = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      execl(ZIQ_OPEN_PROBE, ZIQ_OPEN_PROBE, path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the open failed");
      break;
    }
    peak = std::max(peak, usage.ru_maxrss);
  }
  std::remove(path.c_str());
  state.counters["file_MiB"] = double(size) / (1 << 20);
  state.counters["peak_MiB"] = double(peak) / 1024;
}
}  // namespace

BENCHMARK_CAPTURE(Open, empty_file, "empty.inf", 0, false)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, random_50MiB, "random.inf", 50u << 20, false)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, line_10MiB, "longline.inf", 10u << 20, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
