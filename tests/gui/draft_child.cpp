// A copy of the program that a test starts and that ends without a word while its
// upload has unsaved changes: it fills one field of each kind, waits until its draft is
// written, and then either ends at once with _exit ("exit") or, still running and so
// still holding its draft, waits to be killed ("hold").
//
//   draft_child PROGRAM_FOLDER exit|hold [FILE]
//
// FILE is opened first, so that the draft is of a changed file. The draft's path goes
// to standard output once it is written.
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <string>

#include "core/net_sales.h"
#include "platform/services.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"
#include "window/upload_draft.h"
#include "window/wizard_pages.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication();
  Services::SetModule(std::make_unique<TModuleAt>(std::string(argv[1]) + "/quillbox"));
  const std::string mode = argv[2];

  TFormZIQMain window;
  FormZIQMain = &window;
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return 5;
  window.Draft->SetPause(50);
  if (argc > 3) window.OpenNamedFile(argv[3]);

  window.Notebook->SetPageIndex(pgFileInfo1);
  window.FName->setFocus();
  window.FName->selectAll();
  QTest::keyClicks(window.FName, "child.zip");
  window.Notebook->SetPageIndex(pgFileInfo2);
  window.FileVersion->selectAll();
  QTest::keyClicks(window.FileVersion, "3.2");
  window.FileStatus->SetItemIndex(1);  // Shareware
  window.Notebook->SetPageIndex(pgFileInfo3);
  // Two lines typed; the memo has not been left.
  window.Description->setFocus();
  window.Description->Clear();
  QTest::keyClicks(window.Description, "First line");
  QTest::keyClick(window.Description, Qt::Key_Return);
  QTest::keyClicks(window.Description, "second line");
  window.d30cb->SetChecked(true);
  window.c10a->SetText("cb/child.zip");
  window.Support->SetChecked(true);
  window.Notebook->SetPageIndex(pgNetSales);
  window.NSAddBtn->click();
  window.NetSalesID->setFocus();
  QTest::keyClicks(window.NetSalesID, "CHILD-ONE");
  window.NetSalesInfo->setFocus();  // the ID reaches its entry
  QTest::keyClicks(window.NetSalesInfo, "One.");
  window.NSAddBtn->setFocus();  // as a click on it does: the description reaches its entry
  window.NSAddBtn->click();
  // The second entry's ID is being typed when the program ends.
  window.NetSalesID->setFocus();
  QTest::keyClicks(window.NetSalesID, "CHILD-TWO");

  const bool written = QTest::qWaitFor(
      [&] {
        return !window.Draft->Pending() && !window.Draft->Path().empty() &&
               QFileInfo::exists(QString::fromStdString(window.Draft->Path()));
      },
      10000);
  if (!written) return 4;
  std::printf("%s\n", window.Draft->Path().c_str());
  std::fflush(stdout);
  if (mode == "hold") {
    // Runs, holding its draft, until the test kills it.
    char c;
    while (read(0, &c, 1) > 0) {
    }
  }
  _exit(3);
}
