// The keyboard as a person uses it: a control disabled while it has the focus leaves
// the focus with the window (no other control takes it, the next Tab goes on from its
// place), and Return presses the push button that has the focus.
#include <QApplication>
#include <QFile>
#include <functional>

#include "core/net_sales.h"
#include "harness.h"
#include "person_input.h"

namespace {

class KeyboardFocus : public WindowTest {
 protected:
  // A first run up to the first save of the profile, made by clicking the button.
  void SaveTheFirstProfile() {
    OpenWindow(/*withProfile=*/false);
    ASSERT_EQ(w->Notebook->PageIndex(), 1);
    Type(w->AuthorName, "A. Sample");
    Click(w->SaveUploaderInfoBtn);
    ASSERT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
    ASSERT_TRUE(w->NextBtn->isEnabled());
  }
  std::string FocusName() const { return person::NameOf(QApplication::focusWidget()); }
};

}  // namespace

TEST_F(KeyboardFocus, the_first_save_of_the_profile_leaves_no_edit_focused_and_no_previous_name) {
  SaveTheFirstProfile();
  EXPECT_EQ(FocusName(), "FormZIQMain") << "no control has the focus; the window keeps it";
  // The next page turn leaves no edit, so the previous-name pair stays hidden ...
  person::PressAlt(w, Qt::Key_N);
  ASSERT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_FALSE(w->AuthorPrevName->Visible());
  EXPECT_FALSE(w->PrevNameLabel->Visible());
  // ... and a file saved in this session carries no "Author name was".
  Type(w->FName, "mygrid.zip");
  GoToPage(10);
  dialogs->fileNames.push_back(TempPath("mygrid.inf"));
  Click(w->IniSaveBtn);
  const std::string saved = ReadBytes(TempPath("mygrid.inf"));
  EXPECT_NE(saved.find("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n"),
            std::string::npos);
  EXPECT_EQ(saved.find("Author name was"), std::string::npos) << saved;
}

TEST_F(KeyboardFocus, the_next_tab_goes_on_from_the_place_of_the_disabled_control) {
  struct Case {
    Qt::KeyboardModifiers modifiers;
    const char* expected;
  };
  // Save uploader information is the last control of page 1: Tab goes on to Next,
  // Shift+Tab back to the author's URL.
  for (const Case& c : {Case{Qt::NoModifier, "NextBtn"}, Case{Qt::ShiftModifier, "AuthorURL"}}) {
    SCOPED_TRACE(c.expected);
    QFile::remove(QString::fromStdString(ProfilePath()));
    SaveTheFirstProfile();
    person::PressHere(w, Qt::Key_Tab, c.modifiers);
    EXPECT_EQ(FocusName(), c.expected);
    CloseWindow();
  }
}

TEST_F(KeyboardFocus, space_on_next_walks_to_the_last_page_and_stops_there) {
  OpenWindow();
  Click(w->NextBtn);
  for (int press = 0; press < 10; ++press) person::PressHere(w, Qt::Key_Space);
  EXPECT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_EQ(FocusName(), "FormZIQMain");
  // The window still has the keyboard: F1 and Alt keys work, Tab goes on from Next.
  person::PressHere(w, Qt::Key_F1);
  ASSERT_EQ(help->requests.size(), 1u);
  EXPECT_EQ(help->requests[0].data, 1100);
  person::PressHere(w, Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "BackBtn");
  person::PressHere(w, Qt::Key_Space);
  EXPECT_EQ(w->Notebook->PageIndex(), 9);
}

TEST_F(KeyboardFocus,
       a_netsales_move_button_that_reaches_the_end_leaves_the_focus_with_the_window) {
  OpenWindow();
  GoToPage(9);
  for (int i = 0; i < 3; ++i) Click(w->NSAddBtn);
  Click(w->NSFirstBtn);
  ASSERT_EQ(w->NetSales->ItemIndex(), 0);
  Focus(w->NSNextBtn);
  for (int press = 0; press < 4; ++press) person::PressHere(w, Qt::Key_Space);
  EXPECT_EQ(w->NetSales->ItemIndex(), 2);
  EXPECT_EQ(FocusName(), "FormZIQMain");
}

TEST_F(KeyboardFocus, return_presses_the_focused_button) {
  OpenWindow();
  struct Step {
    int page;
    TBitBtn* TFormZIQMain::*button;
    std::function<void()> before;
    std::function<bool()> pressed;
  };
  const Step steps[] = {
      {0, &TFormZIQMain::NextBtn, {}, [&] { return w->Notebook->PageIndex() == 1; }},
      {2, &TFormZIQMain::BackBtn, {}, [&] { return w->Notebook->PageIndex() == 1; }},
      {1, &TFormZIQMain::SaveUploaderInfoBtn,
       [&] {
         Type(w->AuthorEMail, "a.sample@example.org");
         dialogs->answers.push_back(mrYes);  // overwrite the profile
       },
       [&] { return ReadBytes(ProfilePath()).find("a.sample@example.org") != std::string::npos; }},
      {9, &TFormZIQMain::NSAddBtn, {}, [&] { return w->NetSales->Count() == 1; }},
      {9, &TFormZIQMain::NSDeleteBtn, {}, [&] { return w->NetSales->Count() == 0; }},
  };
  for (const Step& step : steps) {
    TBitBtn* button = w->*step.button;
    SCOPED_TRACE(button->objectName().toStdString());
    GoToPage(step.page);
    if (step.before) step.before();
    Focus(button);
    person::PressHere(w, Qt::Key_Return);
    EXPECT_TRUE(step.pressed());
  }
  // About, too: the box it opens closes with Return on its Close button.
  GoToPage(0);
  bool shown = false;
  person::WhenModalShows([&](QWidget* box) {
    shown = true;
    person::PressHere(box, Qt::Key_Return);
  });
  Focus(w->AboutBtn);
  person::PressHere(w, Qt::Key_Return);
  EXPECT_TRUE(shown);
}
