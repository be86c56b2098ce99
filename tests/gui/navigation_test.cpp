// Moving through the wizard with Next and Back, by click and by Alt with the
// underlined letter, and what a turn of the page does to events and the focus.
#include <QApplication>

#include "harness.h"
#include "person_input.h"

namespace {

struct ButtonStates {
  bool next;
  bool back;
};

ButtonStates StatesOf(const TFormZIQMain& w) {
  return {w.NextBtn->isEnabled(), w.BackBtn->isEnabled()};
}

// Counts the page-changed events and the page index each one saw.
class PageChangeRecorder {
 public:
  explicit PageChangeRecorder(TNotebook* notebook) : notebook_(notebook) {
    TNotifyEvent original = notebook->OnPageChanged;
    notebook->OnPageChanged = [this, original](QObject* sender) {
      seen.push_back(notebook_->PageIndex());
      if (original) original(sender);
    };
  }
  std::vector<int> seen;

 private:
  TNotebook* notebook_;
};

class Navigation : public WindowTest {};

}  // namespace

TEST_F(Navigation, only_next_on_the_first_page_only_back_on_the_last_and_both_between) {
  OpenWindow();
  for (int page = 0; page <= 10; ++page) {
    GoToPage(page);
    const ButtonStates states = StatesOf(*w);
    EXPECT_EQ(states.next, page != 10) << "page " << page;
    EXPECT_EQ(states.back, page != 0) << "page " << page;
  }
}

TEST_F(Navigation, ten_nexts_reach_the_last_page_and_ten_backs_return_to_the_first) {
  OpenWindow();
  for (int i = 1; i <= 10; ++i) {
    Click(w->NextBtn);
    EXPECT_EQ(w->Notebook->PageIndex(), i);
    EXPECT_TRUE(w->Notebook->Page(i)->isVisible());
    EXPECT_FALSE(w->Notebook->Page(i - 1)->isVisible());
  }
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->BackBtn->isEnabled());

  for (int i = 9; i >= 0; --i) {
    Click(w->BackBtn);
    EXPECT_EQ(w->Notebook->PageIndex(), i);
  }
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
}

TEST_F(Navigation, alt_n_and_alt_b_press_next_and_back_while_they_are_enabled) {
  OpenWindow();
  person::PressAlt(w, Qt::Key_B);  // Back is disabled on the first page
  EXPECT_EQ(w->Notebook->PageIndex(), 0);

  person::PressAlt(w, Qt::Key_N);
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
  person::PressAlt(w, Qt::Key_N);
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
  person::PressAlt(w, Qt::Key_B);
  EXPECT_EQ(w->Notebook->PageIndex(), 1);

  GoToPage(10);
  PageChangeRecorder changes(w->Notebook);
  person::PressAlt(w, Qt::Key_N);  // Next is disabled on the last page
  EXPECT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_TRUE(changes.seen.empty());
  person::PressAlt(w, Qt::Key_B);
  EXPECT_EQ(w->Notebook->PageIndex(), 9);
}

TEST_F(Navigation, alt_n_from_an_edit_turns_the_page_and_the_edit_keeps_its_text) {
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "grid.zip");
  person::PressAlt(w, Qt::Key_N);
  EXPECT_EQ(w->Notebook->PageIndex(), 3);
  EXPECT_EQ(w->FName->Text(), "grid.zip");
}

TEST_F(Navigation, during_the_first_run_lock_neither_button_nor_its_alt_key_turns_the_page) {
  OpenWindow(/*withProfile=*/false);
  ASSERT_EQ(dialogs->messages.size(), 1u);  // the first-run message, answered with OK
  ASSERT_EQ(w->Notebook->PageIndex(), 1);
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());

  PageChangeRecorder changes(w->Notebook);
  person::PressAlt(w, Qt::Key_N);
  person::PressAlt(w, Qt::Key_B);
  Type(w->AuthorName, "A. Sample");
  person::PressAlt(w, Qt::Key_N);
  person::PressAlt(w, Qt::Key_B);
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
  EXPECT_TRUE(changes.seen.empty());
  // Alt with a letter that presses no button types nothing either.
  EXPECT_EQ(w->AuthorName->Text(), "A. Sample");
}

TEST_F(Navigation, saving_the_profile_ends_the_first_run_lock) {
  OpenWindow(/*withProfile=*/false);
  Type(w->AuthorName, "A. Sample");
  Click(w->SaveUploaderInfoBtn);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->BackBtn->isEnabled());
  person::PressAlt(w, Qt::Key_N);
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
}

TEST_F(Navigation, turning_to_the_current_page_or_out_of_range_does_nothing) {
  OpenWindow();
  GoToPage(4);
  PageChangeRecorder changes(w->Notebook);
  for (int index : {4, -1, -100, 11, 12, 1000}) {
    w->Notebook->SetPageIndex(index);
    EXPECT_EQ(w->Notebook->PageIndex(), 4) << "index " << index;
  }
  EXPECT_TRUE(changes.seen.empty());
  EXPECT_TRUE(w->Notebook->Page(4)->isVisible());
}

TEST_F(Navigation, a_click_that_arrives_at_either_end_changes_nothing) {
  OpenWindow();
  PageChangeRecorder changes(w->Notebook);
  w->BackBtnClick(w->BackBtn);  // the handler looks at the page, not at the button
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  GoToPage(10);
  changes.seen.clear();
  w->NextBtnClick(w->NextBtn);
  EXPECT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_TRUE(changes.seen.empty());
}

TEST_F(Navigation, a_real_turn_raises_one_page_changed_event_after_the_index_is_stored) {
  OpenWindow();
  PageChangeRecorder changes(w->Notebook);
  Click(w->NextBtn);
  EXPECT_EQ(changes.seen, std::vector<int>{1});
  w->Notebook->SetPageIndex(7);
  EXPECT_EQ(changes.seen, (std::vector<int>{1, 7}));
  Click(w->BackBtn);
  EXPECT_EQ(changes.seen, (std::vector<int>{1, 7, 6}));
  // The buttons follow the program's turns too.
  w->Notebook->SetPageIndex(10);
  EXPECT_FALSE(w->NextBtn->isEnabled());
  w->Notebook->SetPageIndex(0);
  EXPECT_FALSE(w->BackBtn->isEnabled());
  EXPECT_TRUE(w->NextBtn->isEnabled());
}

TEST_F(Navigation, the_focus_on_the_page_left_moves_to_the_first_control_of_the_new_page) {
  struct Case {
    int from;
    const char* focused;  // on the page left
    Qt::Key step;         // Alt+N or Alt+B
    const char* expected;
  };
  const Case cases[] = {
      {1, "AuthorURL", Qt::Key_N, "FName"},  // page 2 begins with the file name
      {2, "Replaces", Qt::Key_N, "FileVersion"}, {3, "FileCategory", Qt::Key_N, "Description"},
      {4, "DescrFile", Qt::Key_N, "d10cb"},      {7, "c10a", Qt::Key_N, "Support"},
      {8, "Support", Qt::Key_N, "NSAddBtn"},    // NSPanel is hidden, NSDeleteBtn disabled
      {9, "NSAddBtn", Qt::Key_N, "Notebook"},   // no control of the last page takes it
      {10, "Notebook", Qt::Key_B, "NSAddBtn"},  // and from there it goes on
      {3, "FileVersion", Qt::Key_B, "FName"},
  };
  OpenWindow();
  for (const Case& c : cases) {
    GoToPage(c.from);
    auto* control = w->findChild<QWidget*>(c.focused);
    ASSERT_NE(control, nullptr) << c.focused;
    if (control != w->Notebook) Focus(control);
    ASSERT_TRUE(control->hasFocus()) << c.focused;
    person::PressAlt(w, c.step);
    ASSERT_EQ(w->Notebook->PageIndex(), c.step == Qt::Key_N ? c.from + 1 : c.from - 1);
    EXPECT_EQ(person::NameOf(QApplication::focusWidget()), c.expected) << "from " << c.focused;
  }
}

TEST_F(Navigation, the_focus_outside_the_pages_stays_where_it_is) {
  OpenWindow();
  Click(w->NextBtn);
  Click(w->NextBtn);
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_TRUE(w->NextBtn->hasFocus());
}
