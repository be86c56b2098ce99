// Renders each page of the main window to a PNG, for looking at the layout without a
// display: render_pages <output folder>. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "core/file_text.h"
#include "core/net_sales.h"
#include "platform/services.h"
#include "window/about_box.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"

namespace {
class TQuietDialogs : public TDialogService {
 public:
  int MessageBox(const TMessageRequest&) override { return mrOk; }
  bool FileDialog(TFileDialogRequest&) override { return false; }
};

bool Save(QWidget* widget, const QString& path) {
  const bool saved = widget->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
  return saved;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pages");
  QDir().mkpath(out);

  QTemporaryDir programDir;
  QFile profile(programDir.filePath("uploader.ini"));
  profile.open(QIODevice::WriteOnly);
  profile.write(
      "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=a.sample@example.org\r\n"
      "Author URL=https://a-sample.example/\r\n");
  profile.close();
  // A profile in a temporary folder, so the window opens as it does for a returning user.
  Services::SetModule(std::make_unique<TModuleAt>(programDir.filePath("quillbox").toStdString()));
  Services::SetDialogs(std::make_unique<TQuietDialogs>());
  SetUpApplication();

  bool ok = true;
  {
    TFormZIQMain window;
    window.show();
    for (int page = 0; page < window.Notebook->PageCount(); ++page) {
      window.Notebook->SetPageIndex(page);
      ok &= Save(&window, QString("%1/page%2.png").arg(out).arg(page, 2, 10, QChar('0')));
    }
    // The NetSales page with entries, and the About box.
    window.NetSales->AddItem("GRID-PRO", "Professional edition with printing.");
    window.NetSales->AddItem("GRID-STD", "Standard edition.");
    window.NetSales->GoFirst();
    window.Notebook->SetPageIndex(9);
    ok &= Save(&window, out + "/page09-entries.png");

    // The last page once the fields are filled: complete, then with a few flaws the
    // upload check finds, and with the after-save label shown.
    window.FName->SetText("mygrid.zip");
    window.FileVersion->SetText("1.1");
    window.FileStatus->SetItemIndex(0);
    window.FullSource->SetItemIndex(0);
    window.FileCategory->SetItemIndex(window.FileCategory->IndexOf("Visible Components"));
    window.Description->SetText("String grid with sorting and column filters.");
    window.Notebook->SetPageIndex(0);
    window.Notebook->SetPageIndex(10);
    ok &= Save(&window, out + "/page10-complete.png");
    window.FName->SetText("MyGrid.zip");
    window.d30a->SetText("mygrid.zip");
    window.AuthorEMail->SetText("a.sample at example.org");
    window.NetSales->GoLast();
    window.NetSales->SetCurrentID("GRID-PRO");
    window.Notebook->SetPageIndex(0);
    window.Notebook->SetPageIndex(10);
    ok &= Save(&window, out + "/page10-findings.png");
    window.AfterSaveLabel->Show();
    QApplication::processEvents();  // a scroll area shows its scroll bar from the event loop
    ok &= Save(&window, out + "/page10-after-save.png");
    window.AfterSaveLabel->Hide();

    // A file opened again for the next release: what changed since, above the check's
    // findings, and the note on a line no field shows.
    const std::string opened = programDir.filePath("mygrid.inf").toStdString();
    QFile file(QString::fromStdString(opened));
    file.open(QIODevice::WriteOnly);
    file.write(
        "[ZIQ upload]\r\nFilename=mygrid.zip\r\nVersion=1.1\r\nFile Status=Freeware\r\n"
        "Full Source=Included\r\nCategory=Visible Components\r\n"
        "Description=String grid with sorting and column filters.\r\n; hand-edited\r\n"
        "[NetSales_1]\r\nID=GRID-PRO\r\nInfo=Professional edition.\r\n");
    file.close();
    window.OpenUploadInfoFile(opened, ReadFileText(opened));
    window.FileVersion->SetText("1.2");
    window.NetSales->AddItem("GRID-LITE", "Lite edition.");
    window.Notebook->SetPageIndex(0);
    window.Notebook->SetPageIndex(10);
    ok &= Save(&window, out + "/page10-changes.png");

    TFormAbout about(&window);
    about.show();
    ok &= Save(&about, out + "/about.png");
    about.close();

    // The help topic of the NetSales page, as F1 there opens it from the help file
    // beside the program.
    QFile::copy(ZIQ_HELP_FILE, programDir.filePath("QUILLBOX.HLP"));
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(focus && focus->window() == &window ? focus : &window, &f1);
    QWidget* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "HelpWindow" && top->isVisible()) help = top;
    ok &= help && Save(help, out + "/help-1090.png");
    delete help;
  }
  return ok ? 0 : 1;
}
