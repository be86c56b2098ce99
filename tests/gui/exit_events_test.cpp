// An edit's exit event: it fires when the focus moves to another control of the
// window, before a clicked button's own handler, and not when a modal box opens.
#include <QApplication>
#include <QMessageBox>

#include "harness.h"
#include "person_input.h"
#include "platform/dialogs.h"
#include "platform/qt_dialog_service.h"

namespace {

class ExitEvents : public WindowTest {
 protected:
  void TearDown() override {
    if (scripted_) Services::SetDialogs(std::move(scripted_));
    WindowTest::TearDown();
  }
  // The dialogs that users see, in place of the scripted ones.
  void UseRealDialogs() { scripted_ = Services::SetDialogs(std::make_unique<TQtDialogService>()); }

  std::vector<std::string> events;

  void RecordExit(TEdit* edit) {
    TNotifyEvent original = edit->OnExit;
    edit->OnExit = [this, edit, original](QObject* sender) {
      events.push_back("exit " + edit->objectName().toStdString());
      if (original) original(sender);
    };
  }
  template <typename Button>
  void RecordClick(Button* button) {
    TNotifyEvent original = button->OnClick;
    button->OnClick = [this, button, original](QObject* sender) {
      events.push_back("click " + button->objectName().toStdString());
      if (original) original(sender);
    };
  }

 private:
  std::unique_ptr<TDialogService> scripted_;
};

}  // namespace

TEST_F(ExitEvents, clicking_a_button_ends_the_edit_before_the_button_is_handled) {
  OpenWindow();
  GoToPage(2);
  RecordExit(w->FName);
  RecordClick(w->NextBtn);
  Type(w->FName, "grid.zip");
  Click(w->NextBtn);
  EXPECT_EQ(events, (std::vector<std::string>{"exit FName", "click NextBtn"}));
  EXPECT_EQ(w->Notebook->PageIndex(), 3);
}

TEST_F(ExitEvents, moving_to_another_field_ends_the_edit_once) {
  OpenWindow();
  GoToPage(2);
  RecordExit(w->FName);
  RecordExit(w->Replaces);
  Focus(w->FName);
  PressKey(w->FName, Qt::Key_Tab);
  EXPECT_TRUE(w->Replaces->hasFocus());
  Click(w->FName);
  EXPECT_EQ(events, (std::vector<std::string>{"exit FName", "exit Replaces"}));
}

TEST_F(ExitEvents, a_speed_button_takes_no_focus_so_the_edit_does_not_end) {
  OpenWindow();
  GoToPage(2);
  RecordExit(w->FName);
  RecordClick(w->StoreOnlyLinkBtn);
  Focus(w->FName);
  QTest::mouseClick(w->StoreOnlyLinkBtn, Qt::LeftButton);
  // The click shows the link panel and puts the caret into FileURL: only then does
  // the file name lose the focus.
  EXPECT_EQ(events, (std::vector<std::string>{"click StoreOnlyLinkBtn", "exit FName"}));
  EXPECT_TRUE(w->FileURL->hasFocus());
}

TEST_F(ExitEvents, a_real_modal_box_does_not_end_the_edit) {
  UseRealDialogs();
  OpenWindow();
  GoToPage(2);
  RecordExit(w->FName);
  Type(w->FName, "grid.zip");
  person::AnswerNextBox(QMessageBox::Ok);
  ShowMessage("Information for the user");
  person::AnswerNextBox(QMessageBox::No);
  EXPECT_EQ(MessageDlg("A question?", TMsgDlgType::mtConfirmation, mbYesNo), mrNo);
  EXPECT_TRUE(events.empty());
  // The window comes back to the front with the caret still in the edit.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_TRUE(w->FName->hasFocus());
  EXPECT_TRUE(events.empty());
  // Leaving the edit afterwards ends it as usual.
  Click(w->Replaces);
  EXPECT_EQ(events, std::vector<std::string>{"exit FName"});
}

TEST_F(ExitEvents, the_memo_of_a_netsales_entry_ends_when_a_button_takes_the_focus) {
  OpenWindow();
  GoToPage(9);
  Click(w->NSAddBtn);
  int exits = 0;
  TNotifyEvent original = w->NetSalesInfo->OnExit;
  w->NetSalesInfo->OnExit = [&](QObject* sender) {
    ++exits;
    original(sender);
  };
  Type(w->NetSalesInfo, "Grid control");
  Click(w->NSAddBtn);
  EXPECT_EQ(exits, 1);
}
