// An error raised in a handler ends that handler and is shown in the application's
// error box; the program goes on.
#include <QApplication>
#include <QMessageBox>
#include <stdexcept>

#include "harness.h"
#include "person_input.h"
#include "platform/application.h"
#include "platform/qt_dialog_service.h"

namespace {

class ErrorDisplay : public WindowTest {
 protected:
  // Makes Next fail once with the given message, before it turns the page.
  void BreakNextOnce(const std::string& message) {
    // The current handler is captured so that, after its single failure, Next behaves as before.
    TNotifyEvent original = w->NextBtn->OnClick;
    // Shared so that every copy of the lambda sees the same flag: the first call sets it and
    // throws, and each later call goes on to the original handler.
    auto failed = std::make_shared<bool>(false);
    w->NextBtn->OnClick = [original, message, failed](QObject* sender) {
      if (!*failed) {
        *failed = true;
        throw std::runtime_error(message);
      }
      original(sender);
    };
  }
};

}  // namespace

TEST_F(ErrorDisplay, an_error_shows_with_a_stop_icon_the_title_and_a_full_stop_added) {
  struct Case {
    std::string raised;
    std::string shown;
  };
  // A full stop is added only when the message does not already end in one, so "Disk full" is
  // shown as "Disk full.".
  const Case cases[] = {
      {"Unable to write to /tmp/x/grid.inf", "Unable to write to /tmp/x/grid.inf."},
      {"Already ends in a full stop.", "Already ends in a full stop."},
      {"Disk full", "Disk full."},
  };
  OpenWindow();
  for (const Case& c : cases) {
    // Cleared each round, so that index 0 holds this round's message.
    dialogs->messages.clear();
    BreakNextOnce(c.raised);
    const int page = w->Notebook->PageIndex();
    Click(w->NextBtn);
    // The throw came before the original handler ran, so the page must not have turned.
    EXPECT_EQ(w->Notebook->PageIndex(), page) << "the failing handler ended";
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const TMessageRequest& shown = dialogs->messages[0];
    EXPECT_EQ(shown.Text, c.shown);
    EXPECT_EQ(shown.Caption, "ZIQ inf file creater");
    EXPECT_EQ(shown.Icon, TMsgDlgType::mtError);
    EXPECT_EQ(shown.Buttons, unsigned(mbOK));
    // The program goes on: the next click works.
    Click(w->NextBtn);
    EXPECT_EQ(w->Notebook->PageIndex(), page + 1);
  }
}

TEST_F(ErrorDisplay, an_error_in_an_exit_event_does_not_stop_the_click_that_caused_it) {
  OpenWindow();
  GoToPage(2);
  // This exit handler always throws; the click that moved the focus must still turn the page from
  // 2 to 3.
  w->FName->OnExit = [](QObject*) { throw std::runtime_error("Bad file name"); };
  Type(w->FName, "grid.zip");
  Click(w->NextBtn);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Bad file name.");
  EXPECT_EQ(w->Notebook->PageIndex(), 3);
}

TEST_F(ErrorDisplay, an_error_of_another_kind_is_shown_too) {
  OpenWindow();
  TNotifyEvent original = w->NextBtn->OnClick;
  // An int is thrown rather than a std::exception; it is still shown with the error icon and the
  // title.
  w->NextBtn->OnClick = [](QObject*) { throw 42; };
  Click(w->NextBtn);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Icon, TMsgDlgType::mtError);
  EXPECT_EQ(dialogs->messages[0].Caption, "ZIQ inf file creater");
  // With the original handler back in place, the next click turns the page from 0 to 1.
  w->NextBtn->OnClick = original;
  Click(w->NextBtn);
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
}

TEST_F(ErrorDisplay, the_real_error_box_has_the_stop_icon_the_title_and_one_ok_button) {
  // The real Qt message box takes the place of the scripted dialogs; the scripted service that is
  // returned is put back once the box has been answered.
  auto scripted = Services::SetDialogs(std::make_unique<TQtDialogService>());
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  // Any modal that is not a message box is closed. The box's text, title, icon and buttons are
  // read before OK is clicked, so that ShowException returns.
  person::WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      modal->close();
      return;
    }
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    buttons = box->standardButtons();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  Application->ShowException(std::runtime_error("Unable to write to\r/tmp/x/grid.inf"));
  Services::SetDialogs(std::move(scripted));
  EXPECT_EQ(text, "Unable to write to\n/tmp/x/grid.inf.");  // a lone CR breaks the line
  EXPECT_EQ(title, "ZIQ inf file creater");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
