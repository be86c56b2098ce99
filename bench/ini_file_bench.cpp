// Writing and reading an upload information file with many NetSales entries through
// our INI accessor, beside Qt's QSettings in INI format doing the same keys.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QString>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/whole_file_save.h"
#include "support/example_files.h"

namespace {

struct Key {
  std::string section, key, value;
};

// The fixed keys of an upload information file, then two for each NetSales entry.
std::vector<Key> UploadInfoKeys(int entries) {
  std::vector<Key> keys;
  for (const ExampleKey& k : kExampleFixedKeys) keys.push_back({k.section, k.key, k.value});
  for (int n = 1; n <= entries; ++n) {
    const std::string section = "NetSales_" + std::to_string(n);
    keys.push_back({section, "ID", "GRID-" + std::to_string(n)});
    keys.push_back(
        {section, "Info", "Professional edition with printing, number " + std::to_string(n) + "."});
  }
  return keys;
}

// A folder of our own for the files, removed when the program ends.
struct BenchFolder {
  BenchFolder()
      : path(std::filesystem::temp_directory_path() /
             ("ziq_ini_bench_" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path);
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::filesystem::path path;
};

std::string BenchPath(const char* name) {
  static const BenchFolder folder;
  return (folder.path / name).string();
}

QString QtKey(const Key& k) {
  return QString::fromStdString(k.section) + '/' + QString::fromStdString(k.key);
}

// A whole-file save, as the program's commands make it: a new file beside the old one,
// synced and renamed over it, as QSettings replaces its file too.
void WriteOurs(const std::string& path, const std::vector<Key>& keys) {
  WholeFileSave save(path);
  for (const Key& k : keys) save.Ini().WriteString(k.section, k.key, k.value);
  save.Commit();
}

void WriteQt(const std::string& path, const std::vector<Key>& keys) {
  std::filesystem::remove(path);
  QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
  for (const Key& k : keys) settings.setValue(QtKey(k), QString::fromStdString(k.value));
  settings.sync();
}

void BM_Write_TIniFile(benchmark::State& state) {
  const auto keys = UploadInfoKeys(static_cast<int>(state.range(0)));
  const std::string path = BenchPath("ours_write.inf");
  for (auto _ : state) WriteOurs(path, keys);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_Write_QSettings(benchmark::State& state) {
  const auto keys = UploadInfoKeys(static_cast<int>(state.range(0)));
  const std::string path = BenchPath("qt_write.inf");
  for (auto _ : state) WriteQt(path, keys);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_Read_TIniFile(benchmark::State& state) {
  const auto keys = UploadInfoKeys(static_cast<int>(state.range(0)));
  const std::string path = BenchPath("ours_read.inf");
  WriteOurs(path, keys);
  for (auto _ : state) {
    TIniFile ini(path);
    for (const Key& k : keys) benchmark::DoNotOptimize(ini.ReadString(k.section, k.key, ""));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_Read_QSettings(benchmark::State& state) {
  const auto keys = UploadInfoKeys(static_cast<int>(state.range(0)));
  const std::string path = BenchPath("qt_read.inf");
  WriteQt(path, keys);
  for (auto _ : state) {
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    for (const Key& k : keys) benchmark::DoNotOptimize(settings.value(QtKey(k)).toString());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

BENCHMARK(BM_Write_TIniFile)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_QSettings)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read_TIniFile)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read_QSettings)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
