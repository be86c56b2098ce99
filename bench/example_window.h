#pragma once
// The main window the window benchmarks measure: a profile and the draft's folder in a
// temporary folder, the example upload in the fields with `entries` NetSales entries,
// and dialogs that answer Yes and give mygrid.inf in that folder.
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/net_sales.h"
#include "platform/services.h"
#include "window/form_ziq_main.h"

class AnswerWith : public TDialogService {
 public:
  std::string path;
  int MessageBox(const TMessageRequest&) override { return mrYes; }
  bool FileDialog(TFileDialogRequest& request) override {
    request.FileName = path;
    return true;
  }
};

struct ExampleWindow {
  QTemporaryDir dir;
  std::unique_ptr<TFormZIQMain> window;

  explicit ExampleWindow(int entries) {
    auto answer = std::make_unique<AnswerWith>();
    answer->path = dir.filePath("mygrid.inf").toStdString();
    Services::SetDialogs(std::move(answer));
    QFile profile(dir.filePath("uploader.ini"));
    profile.open(QIODevice::WriteOnly);
    profile.write("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor name was=A. Sampel\r\n");
    profile.close();
    Services::SetModule(std::make_unique<TModuleAt>(dir.filePath("quillbox").toStdString()));
    qputenv("XDG_STATE_HOME", dir.path().toUtf8());  // no draft outside the folder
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
  ~ExampleWindow() {
    window.reset();
    FormZIQMain = nullptr;
  }
};
