// Starting without an uploader profile: the first-run message comes before the window
// shows, and the window then waits on the uploader page. With or without a profile the
// window opens in the middle of the screen.
#include <QApplication>
#include <QScreen>

#include "harness.h"

namespace {

// Scripted dialogs that also note whether the main window was on screen when each
// message was shown.
class WatchingDialogs : public ScriptedDialogs {
 public:
  std::vector<bool> windowShown;
  int MessageBox(const TMessageRequest& request) override {
    bool shown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<TFormZIQMain*>(top) && top->isVisible()) shown = true;
    windowShown.push_back(shown);
    return ScriptedDialogs::MessageBox(request);
  }
};

class FirstRunStart : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    auto watching = std::make_unique<WatchingDialogs>();
    watcher = watching.get();
    dialogs = watching.get();  // the harness checks and restores through this
    Services::SetDialogs(std::move(watching));
  }
  WatchingDialogs* watcher = nullptr;
};

}  // namespace

TEST_F(FirstRunStart, the_first_run_message_shows_before_the_window) {
  OpenWindow(/*withProfile=*/false);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(watcher->windowShown, std::vector<bool>{false});
  EXPECT_NE(dialogs->messages[0].Text.find("uploader.ini"), std::string::npos);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
}

TEST_F(FirstRunStart, the_window_opens_in_the_middle_of_the_screen) {
  for (bool withProfile : {false, true}) {  // the first run leaves no profile behind
    OpenWindow(withProfile);
    const QPoint middle = w->screen()->availableGeometry().center();
    const QPoint centre = w->frameGeometry().center();
    EXPECT_LE((centre - middle).manhattanLength(), 2) << (withProfile ? "profile" : "first run");
    CloseWindow();
  }
}
