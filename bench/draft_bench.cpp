// The draft of unsaved changes through the main window: typing into a memo with the
// draft watching the changes against typing with it deaf to them, and a draft write
// against the window's Save of the same upload (the example with one NetSales entry,
// and 10,000 entries).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <memory>

#include "core/net_sales.h"
#include "example_window.h"
#include "platform/services.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"
#include "window/upload_draft.h"

namespace {

void Key(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// A letter typed and taken back, per iteration; argument 1: the draft watches.
void MemoTyping(benchmark::State& state) {
  ExampleWindow setup(1);
  TFormZIQMain& w = *setup.window;
  w.show();
  w.Description->setFocus();
  w.Description->moveCursor(QTextCursor::End);
  if (state.range(0) == 0) QObject::disconnect(w.Description, nullptr, w.Draft, nullptr);
  for (auto _ : state) {
    Key(w.Description, Qt::Key_A, "a");
    Key(w.Description, Qt::Key_Backspace, "");
  }
  state.SetLabel(state.range(0) ? "draft on" : "draft off");
}

void DraftWrite(benchmark::State& state) {
  ExampleWindow setup(int(state.range(0)));
  const std::string path = setup.dir.filePath("draft-1.inf").toStdString();
  for (auto _ : state) setup.window->WriteDraft(path);
}

void Save(benchmark::State& state) {
  ExampleWindow setup(int(state.range(0)));
  for (auto _ : state) setup.window->IniSaveBtnClick(nullptr);
}

}  // namespace

BENCHMARK(MemoTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(DraftWrite)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
