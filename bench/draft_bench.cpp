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
#include "platform/services.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"
#include "window/upload_draft.h"

namespace {

class TAnswerWith : public TDialogService {
 public:
  std::string path;
  int MessageBox(const TMessageRequest&) override { return mrYes; }
  bool FileDialog(TFileDialogRequest& request) override {
    request.FileName = path;
    return true;
  }
};

struct TSetup {
  QTemporaryDir dir;
  std::unique_ptr<TFormZIQMain> window;

  explicit TSetup(int entries) {
    auto answer = std::make_unique<TAnswerWith>();
    answer->path = dir.filePath("mygrid.inf").toStdString();
    Services::SetDialogs(std::move(answer));
    QFile profile(dir.filePath("uploader.ini"));
    profile.open(QIODevice::WriteOnly);
    profile.write("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor name was=A. Sampel\r\n");
    profile.close();
    Services::SetModule(std::make_unique<TModuleAt>(dir.filePath("quillbox").toStdString()));
    qputenv("XDG_STATE_HOME", dir.path().toUtf8());
    window = std::make_unique<TFormZIQMain>();
    FormZIQMain = window.get();
    TFormZIQMain& w = *window;
    w.FName->SetText("mygrid.zip");
    w.Replaces->SetText("mygrid10.zip");
    w.FileVersion->SetText("1.1");
    w.Description->SetText("String grid with sorting and column filters.");
    w.d10cb->SetChecked(true);
    w.d20cb->SetChecked(true);
    w.FileStatus->SetItemIndex(0);
    w.FullSource->SetItemIndex(0);
    w.FileCategory->SetItemIndex(w.FileCategory->IndexOf("Visible Components"));
    w.AdditionalNote->SetText("Free for any use.");
    w.DescrFile->SetItemIndex(2);
    w.Support->SetChecked(true);
    w.d30a->SetText("d30free/mygrid3.zip");
    for (int i = 0; i < entries; ++i)
      w.NetSales->AddItem("GRID-" + std::to_string(i), "Professional edition with printing.");
  }
  ~TSetup() {
    window.reset();
    FormZIQMain = nullptr;
  }
};

void Key(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// A letter typed and taken back, per iteration; argument 1: the draft watches.
void MemoTyping(benchmark::State& state) {
  TSetup setup(1);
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
  TSetup setup(int(state.range(0)));
  const std::string path = setup.dir.filePath("draft-1.inf").toStdString();
  for (auto _ : state) setup.window->WriteDraft(path);
}

void Save(benchmark::State& state) {
  TSetup setup(int(state.range(0)));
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
