// Save and Open of an upload information file through the main window's commands,
// against Qt's QSettings in INI format writing and reading the same keys (one sync at
// the end). Both replace the file through a new one, synced to disk and renamed over
// the old. Sizes: the example file with one NetSales entry, and files with 1,000 and
// 10,000 entries.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "core/net_sales.h"
#include "example_window.h"
#include "platform/services.h"
#include "support/example_files.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"

namespace {

void OursSave(benchmark::State& state) {
  ExampleWindow setup(int(state.range(0)));
  for (auto _ : state) setup.window->IniSaveBtnClick(nullptr);
}

void OursOpen(benchmark::State& state) {
  ExampleWindow setup(int(state.range(0)));
  setup.window->IniSaveBtnClick(nullptr);
  for (auto _ : state) setup.window->IniReadBtnClick(nullptr);
}

// The same keys through QSettings.
void WriteWithQSettings(const QString& path, int entries) {
  QFile::remove(path);
  QSettings ini(path, QSettings::IniFormat);
  for (const ExampleKey& k : kExampleFixedKeys)
    ini.setValue(QString::fromStdString(k.section + "/" + k.key), QString::fromStdString(k.value));
  for (int i = 0; i < entries; ++i) {
    const QString group = "NetSales_" + QString::number(i + 1) + "/";
    ini.setValue(group + "ID", "GRID-" + QString::number(i));
    ini.setValue(group + "Info", "Professional edition with printing.");
  }
  ini.sync();
}

void QSettingsSave(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) WriteWithQSettings(dir.filePath("mygrid.inf"), int(state.range(0)));
}

void QSettingsOpen(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("mygrid.inf");
  WriteWithQSettings(path, int(state.range(0)));

  // The keys an Open reads: all but the uploader's, named as QSettings names them.
  QStringList keys;
  for (const ExampleKey& k : kExampleFixedKeys)
    if (k.section != "Uploader") keys << QString::fromStdString(k.section + "/" + k.key);
  int touch = 0;
  for (auto _ : state) {
    // QSettings keeps a parsed copy of a file it read and skips reading it again while
    // the file is unchanged; a new modification time makes it read the file, as an
    // Open must.
    state.PauseTiming();
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(++touch),
                     QFileDevice::FileModificationTime);
    file.close();
    state.ResumeTiming();
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& key : keys) benchmark::DoNotOptimize(ini.value(key).toString());
    for (int n = 1;; ++n) {
      const QString group = "NetSales_" + QString::number(n) + "/";
      const QString id = ini.value(group + "ID", "Nothing more").toString();
      if (id.compare("Nothing more", Qt::CaseInsensitive) == 0) break;
      benchmark::DoNotOptimize(ini.value(group + "Info", "Nothing more").toString());
    }
  }
}
}  // namespace

BENCHMARK(OursSave)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QSettingsSave)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursOpen)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QSettingsOpen)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  SetUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
