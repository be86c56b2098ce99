// The path that users take: the window on a real X server (Xvfb) through Qt's xcb
// platform, with the real message boxes. Runs only when started on xcb; the test
// command starts it so under xvfb-run.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "harness.h"
#include "person_input.h"
#include "platform/qt_dialog_service.h"

namespace {
// Real message boxes; file dialogs answered from a script.
class RealBoxesScriptedFiles : public TQtDialogService {
 public:
  std::vector<std::string> shown;
  std::string saveAs;
  int MessageBox(const TMessageRequest& request) override {
    shown.push_back(request.Text);
    return TQtDialogService::MessageBox(request);
  }
  bool FileDialog(TFileDialogRequest& request) override {
    request.FileName = saveAs;
    return true;
  }
};

class RealX11 : public WindowTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    WindowTest::SetUp();
    auto real = std::make_unique<RealBoxesScriptedFiles>();
    boxes = real.get();
    saved = Services::SetDialogs(std::move(real));
  }
  void TearDown() override {
    if (QGuiApplication::platformName() != "xcb") return;
    CloseWindow();
    Services::SetDialogs(std::move(saved));
    WindowTest::TearDown();
  }
  RealBoxesScriptedFiles* boxes = nullptr;
  std::unique_ptr<TDialogService> saved;
};
}  // namespace

TEST_F(RealX11, first_run_profile_page_turn_and_save_work_on_a_real_x_server) {
  person::AnswerNextBox(QMessageBox::Ok);  // the first-run message
  OpenWindow(/*withProfile=*/false);
  ASSERT_EQ(boxes->shown.size(), 1u);
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
  EXPECT_FALSE(w->NextBtn->isEnabled());

  Type(w->AuthorName, "A. Sample");
  Click(w->SaveUploaderInfoBtn);
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
  ASSERT_TRUE(w->NextBtn->isEnabled());

  // A real key press through the X server, as a keyboard makes it.
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "--clearmodifiers", "alt+n"}), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->Notebook->PageIndex() == 2; }, 5000));
  Type(w->FName, "mygrid.zip");
  GoToPage(10);
  boxes->saveAs = TempPath("mygrid.inf");
  Click(w->IniSaveBtn);
  const std::string saved = ReadBytes(boxes->saveAs);
  EXPECT_EQ(saved.substr(0, 35), "[ZIQ upload]\r\nFilename=mygrid.zip\r\n");
  EXPECT_NE(saved.find("[Uploader]\r\nAuthor name=A. Sample\r\n"), std::string::npos);
  EXPECT_TRUE(w->AfterSaveLabel->isVisible());
}

// On a desktop the window manager gives the keyboard back to the window when a box
// closes; the test command runs this under openbox, which says so in
// ZIQ_WINDOW_MANAGER. A bare X server leaves the keyboard nowhere.
TEST_F(RealX11, the_keyboard_is_back_with_the_window_after_a_real_box_closes) {
  if (qEnvironmentVariableIsEmpty("ZIQ_WINDOW_MANAGER")) GTEST_SKIP() << "needs a window manager";
  OpenWindow();
  GoToPage(10);
  person::AnswerNextBox(QMessageBox::Yes);
  Click(w->ClearBtn);
  ASSERT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "--clearmodifiers", "alt+b"}), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->Notebook->PageIndex() == 1; }, 5000));
}
