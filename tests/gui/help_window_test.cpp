// The program's help window: shows the topic of a context number from the help file,
// or says plainly what is missing.
#include "platform/help_window.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "harness.h"

namespace {

// Shown finds the help window by its object name among the visible top-level windows, and returns
// null when there is none or it is not a QTextBrowser.
class HelpWindow : public WindowTest {
 protected:
  // The help window on screen, or null.
  static QTextBrowser* Shown() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "HelpWindow" && top->isVisible())
        return qobject_cast<QTextBrowser*>(top);
    return nullptr;
  }

  // Closes the help window as a person does, and waits until it is gone.
  static void CloseHelpWindow() {
    // A QPointer becomes null when the window object is deleted, which the check below relies on.
    QPointer<QTextBrowser> window = Shown();
    ASSERT_FALSE(window.isNull()) << "no help window to close";
    window->close();
    // A deletion scheduled by close happens only when posted DeferredDelete events are delivered;
    // sending them here lets the check run without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the help window stayed after closing";
  }

  // Where the topic's heading stands in the window: at the top, or on screen with the
  // text scrolled to its end when the topic is too short to reach the top.
  static void ExpectHeadingAtTop(QTextBrowser* window, const QString& heading) {
    QTextBlock block = window->document()->begin();
    while (block.isValid() && !(block.blockFormat().headingLevel() == 2 && block.text() == heading))
      block = block.next();
    ASSERT_TRUE(block.isValid()) << "no heading " << heading.toStdString();
    // cursorRect is in viewport coordinates, so top is the heading's distance from the visible top
    // edge.
    const int top = window->cursorRect(QTextCursor(block)).top();
    const QScrollBar* bar = window->verticalScrollBar();
    // While the text can scroll further, the heading must sit within 30 pixels of the top; once
    // the scroll bar is at its maximum, the topic is too short to reach the top, so being on
    // screen is enough.
    if (bar->value() < bar->maximum())
      EXPECT_LT(qAbs(top), 30) << heading.toStdString() << " is not at the top";
    else
      EXPECT_TRUE(top >= 0 && top < window->viewport()->height())
          << heading.toStdString() << " is not on screen";
  }
};

}  // namespace

// Page n asks for context number 1000 + 10 * n, so page 9 gives 1090 (NetSales) and page 10 gives
// 1100 (Create!); headings is indexed by page.
TEST_F(HelpWindow, every_page_topic_of_the_help_file_opens_at_its_heading) {
  const char* headings[] = {"Welcome",
                            "Uploader Info",
                            "FileInfo1: File information (1/3)",
                            "FileInfo2: File information (2/3)",
                            "FileInfo3: File information (3/3)",
                            "Compatibility",
                            "Additional information",
                            "Other files",
                            "ZIQ support",
                            "NetSales",
                            "Create!"};
  THelpWindowService service;
  for (int page = 0; page <= 10; ++page) {
    SCOPED_TRACE(headings[page]);
    service.Help(ZIQ_HELP_FILE, HELP_CONTEXT, 1000 + 10 * page);
    QTextBrowser* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "ZIQ upload information builder - Help");
    ExpectHeadingAtTop(window, headings[page]);
  }
  CloseHelpWindow();
}

TEST_F(HelpWindow, f1_opens_the_page_topic_from_the_help_file_beside_the_program) {
  // SetUp made the module a program in ProgramFolder(), so a help file copied there is the one
  // found beside the program.
  ASSERT_TRUE(QFile::copy(ZIQ_HELP_FILE, QString::fromStdString(ProgramFolder() + "QUILLBOX.HLP")));
  // The previous service, the RecordingHelp from SetUp, is held in recording until the test ends,
  // so the help pointer stays valid; TearDown puts the harness's own saved service back.
  auto recording = Services::SetHelp(std::make_unique<THelpWindowService>());
  OpenWindow();
  GoToPage(9);
  PressKey(QApplication::focusWidget(), Qt::Key_F1);
  QTextBrowser* window = Shown();
  ASSERT_NE(window, nullptr);
  ExpectHeadingAtTop(window, "NetSales");
  EXPECT_TRUE(w->NSAddBtn->isEnabled());  // the help window blocks nothing
  CloseHelpWindow();
}

TEST_F(HelpWindow, a_missing_help_file_is_told_in_the_help_window) {
  // The folder does not exist in the scratch folder, so the file is certainly missing.
  const std::string path = TempPath("no folder/QUILLBOX.HLP");
  THelpWindowService().Help(path, HELP_CONTEXT, 1000);
  QTextBrowser* window = Shown();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->toPlainText().contains(
      QString::fromStdString("Cannot find the help file " + path + ".")))
      << window->toPlainText().toStdString();
  CloseHelpWindow();
}

TEST_F(HelpWindow, a_missing_topic_is_told_and_the_next_request_shows_a_topic_again) {
  const std::string path = TempPath("SHORT.HLP");
  // The anchor 10900 begins with the digits 1090, so the no-topic message below also shows that a
  // topic is matched by its whole name, not by a prefix.
  WriteBytes(path,
             "<html><head><title>Short help</title></head><body>\r\n"
             "<a name=\"1000\"></a><h2>Welcome</h2><p>Only this topic.</p>\r\n"
             "<a name=\"10900\"></a><h2>Not a page</h2></body></html>\r\n");
  THelpWindowService service;
  service.Help(path, HELP_CONTEXT, 1090);
  QTextBrowser* window = Shown();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->toPlainText().contains(
      QString::fromStdString("The help file " + path + " has no topic 1090.")))
      << window->toPlainText().toStdString();

  service.Help(path, HELP_CONTEXT, 1000);
  // The second request reuses the same window object and gets its title from the file's title
  // element.
  ASSERT_EQ(Shown(), window);  // one help window, as the system's help viewer has
  EXPECT_TRUE(window->toPlainText().contains("Only this topic."));
  EXPECT_EQ(window->windowTitle(), "Short help");
  CloseHelpWindow();
}

TEST_F(HelpWindow, the_help_window_goes_when_the_program_ends) {
  THelpWindowService().Help(ZIQ_HELP_FILE, HELP_CONTEXT, 1000);
  QPointer<QTextBrowser> window = Shown();
  ASSERT_FALSE(window.isNull());
  // The zero-delay timer quits the loop as soon as exec starts it; the QPointer is null afterwards
  // only if the window object was deleted while the program ended.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  QApplication::exec();
  EXPECT_TRUE(window.isNull());
}
