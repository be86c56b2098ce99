// The upload model on its own: writing and reading a whole upload information file with
// many NetSales entries, beside the upload check on the same upload. The check runs
// each time the last page shows, so it should cost a small part of a save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/ini_file.h"
#include "core/upload_changes.h"
#include "core/upload_check.h"
#include "core/upload_info.h"
#include "core/whole_file_save.h"
#include "support/example_files.h"

namespace {

UploadInfo ExampleWithEntries(int entries) {
  UploadInfo info = ExampleUploadInfo();
  info.NetSales.clear();
  for (int n = 1; n <= entries; ++n)
    info.NetSales.push_back(
        {"GRID-" + std::to_string(n), "Professional edition, number " + std::to_string(n) + "."});
  return info;
}

std::string ScratchPath() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("ziq_model_bench_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return (folder / "mygrid.inf").string();
}

void ModelWrite(benchmark::State& state) {
  const UploadInfo info = ExampleWithEntries(int(state.range(0)));
  const std::string path = ScratchPath();
  for (auto _ : state) {
    WholeFileSave save(path);
    WriteUploadInfo(save.Ini(), info);
    save.Commit();
  }
}

void ModelRead(benchmark::State& state) {
  const std::string path = ScratchPath();
  {
    WholeFileSave save(path);
    WriteUploadInfo(save.Ini(), ExampleWithEntries(int(state.range(0))));
    save.Commit();
  }
  for (auto _ : state) {
    TIniFile ini(path);
    benchmark::DoNotOptimize(ReadUploadInfo(ini));
  }
}

void Check(benchmark::State& state) {
  const UploadInfo info = ExampleWithEntries(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CheckUpload(info));
}

// What changed since the file was opened, listed as the last page lists it beside the
// check: the version and one entry's description.
void ChangeList(benchmark::State& state) {
  const UploadInfo before = ExampleWithEntries(int(state.range(0)));
  UploadInfo after = before;
  after.Version = "1.2";
  after.NetSales[after.NetSales.size() / 2].Info = "Changed.";
  for (auto _ : state) benchmark::DoNotOptimize(ListUploadChanges(before, after));
}

}  // namespace

BENCHMARK(ModelWrite)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ModelRead)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangeList)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Check)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
