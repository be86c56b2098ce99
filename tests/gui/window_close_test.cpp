// Closing the main window: it writes nothing, asks nothing while the upload information
// is unchanged, and ends the program even while the help window is open.
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include "harness.h"
#include "platform/help_window.h"

namespace {

class WindowClose : public WindowTest {
 protected:
  // Every file in the program's folder with its contents.
  std::map<std::string, std::string> FolderContents() {
    std::map<std::string, std::string> contents;
    const QDir folder(QString::fromStdString(ProgramFolder()));
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      contents[name.toStdString()] = ReadBytes(ProgramFolder() + name.toStdString());
    return contents;
  }
};

}  // namespace

TEST_F(WindowClose, closing_right_after_start_writes_no_file) {
  for (bool withProfile : {true, false}) {
    SCOPED_TRACE(withProfile ? "with a profile" : "on a first run");
    const auto before = FolderContents();
    OpenWindow(withProfile);
    const auto opened = FolderContents();
    const std::size_t messagesAtStart = dialogs->messages.size();
    w->close();
    EXPECT_FALSE(w->isVisible());
    CloseWindow();
    EXPECT_EQ(dialogs->messages.size(), messagesAtStart) << "closing asks nothing";
    EXPECT_EQ(FolderContents(), opened);
    if (!withProfile) {
      EXPECT_EQ(FolderContents(), before);
    }
  }
}

TEST_F(WindowClose, closing_after_typing_into_the_fields_writes_no_file) {
  OpenWindow();
  const auto opened = FolderContents();
  GoToPage(1);
  Type(w->AuthorEMail, "a.sample@example.org");
  GoToPage(2);
  Type(w->FName, "grid.zip");
  dialogs->answers.push_back(mrNo);  // do not save the changes
  w->close();
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Save the changes to the upload information?");
  CloseWindow();
  EXPECT_EQ(FolderContents(), opened);
}

TEST_F(WindowClose, closing_the_main_window_ends_the_program_while_help_is_open) {
  Services::SetHelp(std::make_unique<THelpWindowService>());  // the harness's goes back
  OpenWindow();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  QWidget* helpWindow = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "HelpWindow" && top->isVisible()) helpWindow = top;
  ASSERT_NE(helpWindow, nullptr);

  // The program's message loop, as main() runs it; should help keep it going, the
  // help window is closed after a while so the test ends.
  bool helpKeptItRunning = false;
  QPointer<QWidget> help(helpWindow);
  QTimer::singleShot(0, w, [this] { w->close(); });
  // A timer of this test's own, so it cannot fire into a later test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    helpKeptItRunning = true;
    if (help) help->close();
  });
  guard.start(5000);
  qApp->exec();
  EXPECT_FALSE(helpKeptItRunning);
  if (help) help->close();
}
