// Opens one file through the main window's Open command and ends: open_probe <file>.
// Timed whole, with its peak memory, by the hostile-file benchmark.
#include <QApplication>

#include "platform/services.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"

namespace {
class TOpenThis : public TDialogService {
 public:
  explicit TOpenThis(std::string path) : path_(std::move(path)) {}
  int MessageBox(const TMessageRequest&) override { return mrOk; }
  bool FileDialog(TFileDialogRequest& request) override {
    request.FileName = path_;
    return !path_.empty();
  }

 private:
  std::string path_;
};
}  // namespace

int main(int argc, char** argv) {
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  SetUpApplication();
  Services::SetDialogs(std::make_unique<TOpenThis>(argc > 1 ? argv[1] : ""));
  TFormZIQMain window;
  FormZIQMain = &window;
  window.IniReadBtnClick(window.IniReadBtn);
  FormZIQMain = nullptr;
  return 0;
}
