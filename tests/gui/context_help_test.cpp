// F1 asks for the help topic of the page on screen, wherever the focus is; every other
// key goes on to the focused control.
#include <QKeyEvent>

#include "harness.h"

namespace {

// Records the key presses that reach a control, but for the modifier keys themselves.
class KeySpy : public QObject {
 public:
  // Installed at construction, so only key presses made after the spy exists are recorded.
  // Returning false lets every event still reach the control.
  explicit KeySpy(QWidget* control) { control->installEventFilter(this); }
  std::vector<int> pressed;
  bool eventFilter(QObject*, QEvent* event) override {
    // Only presses are recorded; releases and all other events go through unrecorded.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A held Shift, Ctrl or Alt arrives as a press of its own, so it is dropped and only the keys
    // a test means are kept. Thus a Shift+F1 that never reached the control leaves the list empty.
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt)
      pressed.push_back(key);
    return false;
  }
};

class ContextHelp : public WindowTest {
 protected:
  // A key press as the keyboard makes it: to the control that has the focus.
  void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to whatever QApplication reports as focused, which can be a popup list outside the
    // window, as the drop-down case below needs.
    PressKey(QApplication::focusWidget(), key, modifiers);
  }

  // Checks that exactly one request has gone out since the last check, as a context request for
  // the given topic in QUILLBOX.HLP of the program folder. It then empties the list so that the
  // next key press is checked alone.
  void ExpectOneRequestFor(long context) {
    ASSERT_EQ(help->requests.size(), 1u);
    EXPECT_EQ(help->requests[0].command, 1);  // HELP_CONTEXT
    EXPECT_EQ(help->requests[0].data, context);
    EXPECT_EQ(help->requests[0].helpFile, ProgramFolder() + "QUILLBOX.HLP");
    help->requests.clear();
  }
};

}  // namespace

TEST_F(ContextHelp, f1_asks_for_the_topic_of_each_page_with_any_of_shift_ctrl_and_alt) {
  // Plain F1, each modifier alone, and all three together; every one must give the same topic.
  const Qt::KeyboardModifiers held[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                        Qt::AltModifier,
                                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
  OpenWindow();
  // The expected topic is 1000 plus ten per page, so page 3 gives 1030 and page 10 gives 1100.
  for (int page = 0; page <= 10; ++page) {
    GoToPage(page);
    for (Qt::KeyboardModifiers modifiers : held) {
      SCOPED_TRACE("page " + std::to_string(page) + ", modifiers " +
                   std::to_string(int(modifiers)));
      PressOnFocus(Qt::Key_F1, modifiers);
      ExpectOneRequestFor(1000 + 10 * page);
    }
  }
  // No key press along the way may have raised a message box.
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ContextHelp, f1_with_no_control_focused_asks_for_the_page_topic) {
  OpenWindow();
  GoToPage(10);
  // The window is focused first so that focusWidget is not null, and then the focus is cleared;
  // the assert confirms that no control is left focused.
  w->setFocus();
  QApplication::focusWidget()->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  // Sent to the window itself because no control has the focus to take it; 1100 is the topic of
  // page 10.
  PressKey(w, Qt::Key_F1);
  ExpectOneRequestFor(1100);
}

TEST_F(ContextHelp, during_the_first_run_lock_f1_asks_for_the_uploader_page_topic) {
  dialogs->answers.push_back(mrOk);  // the first-run message
  OpenWindow(/*withProfile=*/false);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  // With both page buttons disabled, the wizard is held on page 1, whose topic is 1010.
  ASSERT_FALSE(w->NextBtn->isEnabled());
  ASSERT_FALSE(w->BackBtn->isEnabled());
  PressOnFocus(Qt::Key_F1);
  ExpectOneRequestFor(1010);
  // Moving the focus to another control on the same page must not change the topic.
  Focus(w->AuthorEMail);
  PressOnFocus(Qt::Key_F1, Qt::ShiftModifier);
  ExpectOneRequestFor(1010);
}

TEST_F(ContextHelp, f1_typed_in_a_memo_or_an_edit_does_not_reach_it) {
  struct Case {
    int page;
    const char* control;
  };
  const Case cases[] = {{4, "Description"},
                        {6, "AdditionalNote"},
                        {9, "NetSalesInfo"},
                        {2, "FName"},
                        {9, "NetSalesID"}};
  OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    GoToPage(c.page);
    // The net-sales entry panel appears only after Add is clicked; the click is skipped while the
    // panel is already shown.
    if (c.page == 9 && !w->NSPanel->isVisible()) Click(w->NSAddBtn);
    auto* control = w->findChild<QWidget*>(c.control);
    Type(control, "abc");
    // The spy is made after the typing, so only the two F1 presses below could be recorded.
    KeySpy spy(control);
    PressOnFocus(Qt::Key_F1);
    PressOnFocus(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(spy.pressed.empty());
    // Memos expose plainText and edits expose text, so whichever property is valid is read.
    const QString text = control->property("plainText").isValid()
                             ? control->property("plainText").toString()
                             : control->property("text").toString();
    EXPECT_EQ(text, "abc");
    // One request for each F1; only the first request's topic is checked before the list is
    // cleared.
    ASSERT_EQ(help->requests.size(), 2u);
    EXPECT_EQ(help->requests[0].data, 1000 + 10 * c.page);
    help->requests.clear();
  }
}

TEST_F(ContextHelp, other_keys_reach_the_focused_control_and_ask_for_no_help) {
  OpenWindow();
  GoToPage(4);
  // The spy is made before the typing, so every key from here on is recorded in order.
  KeySpy spy(w->Description);
  Type(w->Description, "Grid");
  PressOnFocus(Qt::Key_Return);
  // Sent directly with QTest and Shift held; the spy drops the Shift press itself and keeps only
  // X.
  QTest::keyClick(QApplication::focusWidget(), 'X', Qt::ShiftModifier);
  PressOnFocus(Qt::Key_Left);
  PressOnFocus(Qt::Key_Backspace);
  for (Qt::Key other : {Qt::Key_F2, Qt::Key_F12, Qt::Key_Help, Qt::Key_VolumeDown})
    PressOnFocus(other);
  // Return puts a break after Grid, and X follows it. Left moves the caret before X, and Backspace
  // removes the break, which leaves GridX.
  EXPECT_EQ(w->Description->toPlainText(), "GridX");  // the break went back out
  // F2, F12, Help and VolumeDown all reach the control; F1 is the only key taken for help.
  EXPECT_EQ(spy.pressed,
            (std::vector<int>{Qt::Key_G, Qt::Key_R, Qt::Key_I, Qt::Key_D, Qt::Key_Return, Qt::Key_X,
                              Qt::Key_Left, Qt::Key_Backspace, Qt::Key_F2, Qt::Key_F12,
                              Qt::Key_Help, Qt::Key_VolumeDown}));
  EXPECT_TRUE(help->requests.empty());
}

TEST_F(ContextHelp, f1_in_the_open_list_of_a_drop_down_asks_for_the_page_topic) {
  OpenWindow();
  GoToPage(3);
  Focus(w->FileCategory);
  // Opening the popup moves the focus into its list, so the F1 below is sent to a widget outside
  // w.
  w->FileCategory->showPopup();
  QWidget* list = QApplication::focusWidget();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->window(), w) << "the open list is a window of its own";
  PressOnFocus(Qt::Key_F1);
  ExpectOneRequestFor(1030);
  w->FileCategory->hidePopup();
  // Pressing F1 in the open list must leave no item chosen.
  EXPECT_EQ(w->FileCategory->ItemIndex(), -1);
}
