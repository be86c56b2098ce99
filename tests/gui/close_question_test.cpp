// Closing the window with changes of the upload information that no save, open or clear
// has taken up asks "Save the changes to the upload information?": Yes saves (and
// closes only when the save completes), No closes, Cancel keeps the window open.
#include <QApplication>
#include <functional>

#include "core/net_sales.h"
#include "upload_info_steps.h"

namespace {

const char kQuestion[] = "Save the changes to the upload information?";

class CloseQuestion : public UploadInfoTest {
 protected:
  // Closes the window with its close box; gives whether it closed.
  bool CloseWithAnswer(std::optional<int> answer) {
    const std::size_t before = dialogs->messages.size();
    if (answer) dialogs->answers.push_back(*answer);
    w->close();
    const bool asked = dialogs->messages.size() > before;
    EXPECT_EQ(asked, answer.has_value()) << (asked ? "asked" : "did not ask");
    if (asked) {
      const TMessageRequest& question = dialogs->messages[before];
      EXPECT_EQ(question.Text, kQuestion);
      EXPECT_EQ(question.Caption, "Confirm");
      EXPECT_EQ(question.Icon, TMsgDlgType::mtConfirmation);
      EXPECT_EQ(question.Buttons, unsigned(mbYes | mbNo | mbCancel));
    }
    return !w->isVisible();
  }
};

}  // namespace

TEST_F(CloseQuestion, any_change_of_pages_2_to_9_asks_and_cancel_keeps_the_window_open) {
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"file name",
       [&] {
         GoToPage(2);
         Type(w->FName, "grid.zip");
       }},
      {"link",
       [&] {
         GoToPage(2);
         Click(w->StoreOnlyLinkBtn);
         Type(w->FileURL, "ftp://x/");
       }},
      {"choice",
       [&] {
         GoToPage(3);
         Choose(w->FileStatus, "Shareware");
       }},
      {"memo",
       [&] {
         GoToPage(4);
         Type(w->Description, "A grid.");
       }},
      {"box",
       [&] {
         GoToPage(5);
         Click(w->c10cb);
       }},
      {"other file",
       [&] {
         GoToPage(7);
         Type(w->c10a, "cb/grid.zip");
       }},
      {"support",
       [&] {
         GoToPage(8);
         Click(w->Support);
       }},
      {"netsales entry",
       [&] {
         GoToPage(9);
         Click(w->NSAddBtn);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    OpenWindow();
    change.make();
    EXPECT_FALSE(CloseWithAnswer(mrCancel)) << "Cancel closed the window";
    EXPECT_TRUE(CloseWithAnswer(mrNo)) << "No kept the window open";
    CloseWindow();
  }
}

TEST_F(CloseQuestion, nothing_changed_closes_at_once) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"right after start", [] {}},
      {"a change of the uploader page only",
       [&] {
         GoToPage(1);
         Type(w->AuthorURL, "x");
       }},
      {"a change undone",
       [&] {
         GoToPage(2);
         Type(w->FName, "g");
         PressKey(w->FName, Qt::Key_Backspace);
         GoToPage(5);
         Click(w->d10cb);
         Click(w->d10cb);
       }},
      {"pages turned and the link panel opened",
       [&] {
         GoToPage(9);
         GoToPage(2);
         Click(w->StoreOnlyLinkBtn);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWindow();
    c.make();
    EXPECT_TRUE(CloseWithAnswer(std::nullopt));
    CloseWindow();
  }
}

TEST_F(CloseQuestion, a_completed_save_open_or_clear_takes_up_the_changes) {
  OpenWithProfile();
  FillExampleFields();
  SaveAs(TempPath("example.inf"));
  EXPECT_TRUE(CloseWithAnswer(std::nullopt)) << "after a save";

  CloseWindow();
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "grid.zip");
  OpenFile(TempPath("example.inf"), mrNo);
  EXPECT_TRUE(CloseWithAnswer(std::nullopt)) << "after an open";

  CloseWindow();
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "grid.zip");
  ClearFields(mrYes);
  EXPECT_TRUE(CloseWithAnswer(std::nullopt)) << "after a clear";

  // A save cancelled in its dialog, or a clear answered No, takes up nothing.
  CloseWindow();
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "grid.zip");
  SaveAs(std::nullopt);
  ClearFields(mrNo);
  EXPECT_TRUE(CloseWithAnswer(mrNo));
}

TEST_F(CloseQuestion, yes_saves_and_closes_only_when_the_save_completes) {
  OpenWithProfile();
  FillExampleFields();
  // The save dialog is cancelled: the window stays open.
  dialogs->fileNames.push_back(std::nullopt);
  EXPECT_FALSE(CloseWithAnswer(mrYes));
  // The save cannot write: the error shows and the window stays open.
  dialogs->fileNames.push_back(TempPath("missing/example.inf"));
  EXPECT_FALSE(CloseWithAnswer(mrYes));
  EXPECT_EQ(dialogs->messages.back().Icon, TMsgDlgType::mtError);
  // The save completes: the file holds the example and the window closes.
  dialogs->fileNames.push_back(TempPath("example.inf"));
  EXPECT_TRUE(CloseWithAnswer(mrYes));
  EXPECT_EQ(ReadBytes(TempPath("example.inf")), kExampleFile);
  EXPECT_EQ(dialogs->fileDialogs.back().FileName, "mygrid.inf");  // the usual proposal
}
