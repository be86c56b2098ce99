// Open and a dropped file replace the upload information: changes that no save, open or
// clear has taken up are asked about first, as closing asks. Yes saves and goes on only
// when the save completes, No goes on, Cancel stops. Open asks before its dialog.
#include <algorithm>

#include "core/net_sales.h"
#include "upload_info_steps.h"

namespace {

const char kQuestion[] = "Save the changes to the upload information?";

// How a person replaces the upload with a file.
enum class ReplaceBy { Open, Drop };

class OpenOverChanges : public UploadInfoTest {
 protected:
  // Opens the file with the open dialog or drops it on the window; the answer to the
  // question and the save dialog's name for Yes are scripted by the caller.
  void Replace(ReplaceBy how, const std::string& path, bool openDialogShows) {
    if (how == ReplaceBy::Drop) {
      EXPECT_TRUE(Drop(w, {QString::fromStdString(path)}));
      return;
    }
    if (openDialogShows) dialogs->fileNames.push_back(path);
    GoToPage(0);
    Click(w->IniReadBtn);
  }

  int Asked(const std::string& text) const {
    return int(std::count_if(dialogs->messages.begin(), dialogs->messages.end(),
                             [&](const TMessageRequest& m) { return m.Text == text; }));
  }
  int OpenDialogs() const {
    return int(std::count_if(dialogs->fileDialogs.begin(), dialogs->fileDialogs.end(),
                             [](const TFileDialogRequest& d) { return !d.Save; }));
  }
};

}  // namespace

TEST_F(OpenOverChanges, the_answer_decides_whether_the_file_replaces_the_changes) {
  struct Case {
    const char* what;
    int answer;
    std::optional<std::string> saveAs;  // the save dialog's answer after Yes
    bool goesOn;
  };
  const std::string saved = TempPath("typed.inf");
  const Case cases[] = {
      {"Cancel stops", mrCancel, std::nullopt, false},
      {"No goes on", mrNo, std::nullopt, true},
      {"Yes saves and goes on", mrYes, saved, true},
      {"Yes with the save dialog cancelled stops", mrYes, std::nullopt, false},
      {"Yes with a save that fails stops", mrYes, TempPath("missing/typed.inf"), false},
  };
  const std::string path = ExampleFile();
  for (ReplaceBy how : {ReplaceBy::Open, ReplaceBy::Drop}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(how == ReplaceBy::Open ? "Open: " : "drop: ") + c.what);
      std::remove(saved.c_str());
      OpenWithProfile();
      GoToPage(2);
      Type(w->FName, "typed.zip");
      dialogs->answers.push_back(c.answer);
      if (c.answer == mrYes) dialogs->fileNames.push_back(c.saveAs);
      Replace(how, path, c.goesOn);

      const TMessageRequest& question = dialogs->messages.at(0);
      EXPECT_EQ(question.Text, kQuestion);
      EXPECT_EQ(question.Icon, TMsgDlgType::mtConfirmation);
      EXPECT_EQ(question.Buttons, unsigned(mbYes | mbNo | mbCancel));
      EXPECT_EQ(Asked(kQuestion), 1);
      if (how == ReplaceBy::Open) {
        EXPECT_EQ(OpenDialogs(), c.goesOn ? 1 : 0);
      }
      if (c.saveAs == saved) {
        EXPECT_NE(ReadBytes(saved).find("\r\nFilename=typed.zip\r\n"), std::string::npos);
      }
      if (c.goesOn) {
        ExpectExampleFields();
        EXPECT_FALSE(w->UploadChanged()) << "a completed open leaves changes behind";
      } else {
        EXPECT_EQ(w->FName->Text(), "typed.zip");
        EXPECT_TRUE(w->UploadChanged());
      }
      CloseWindow();
      dialogs->messages.clear();
      dialogs->fileDialogs.clear();
    }
  }
}

TEST_F(OpenOverChanges, without_changes_nothing_is_asked) {
  const std::string path = ExampleFile();
  OpenWithProfile();
  GoToPage(1);
  Type(w->AuthorURL, "x");  // the uploader page is no part of the upload
  Replace(ReplaceBy::Open, path, true);
  Replace(ReplaceBy::Drop, path, true);
  SaveAs(TempPath("saved.inf"));
  Replace(ReplaceBy::Drop, path, true);
  EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().Text;
  ExpectExampleFields();
}

// Closing and a drop both take the upload away from an edit that still has the caret.
enum class LeaveBy { Close, Drop };

void PrintTo(LeaveBy how, std::ostream* out) {
  *out << (how == LeaveBy::Close ? "Close" : "Drop");
}

class QuestionOverTypedId : public OpenOverChanges,
                            public ::testing::WithParamInterface<LeaveBy> {};

TEST_P(QuestionOverTypedId, a_netsales_id_typed_but_not_left_is_asked_about_and_saved) {
  const std::string path = ExampleFile();
  OpenWithProfile();
  GoToPage(9);
  Click(w->NSAddBtn);
  SaveAs(TempPath("first.inf"));
  GoToPage(9);
  Type(w->NetSalesID, "GRID-STD");  // the caret stays in the edit
  dialogs->answers.push_back(mrYes);
  dialogs->fileNames.push_back(TempPath("second.inf"));
  if (GetParam() == LeaveBy::Close)
    w->close();
  else
    EXPECT_TRUE(Drop(w, {QString::fromStdString(path)}));

  ASSERT_EQ(Asked(kQuestion), 1);
  const TMessageRequest& question = dialogs->messages.front();
  EXPECT_EQ(question.Caption, "Confirm");
  EXPECT_EQ(question.Icon, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(question.Buttons, unsigned(mbYes | mbNo | mbCancel));
  EXPECT_NE(ReadBytes(TempPath("second.inf")).find("[NetSales_1]\r\nID=GRID-STD\r\n"),
            std::string::npos);
  if (GetParam() == LeaveBy::Close)
    EXPECT_FALSE(w->isVisible());
  else
    ExpectExampleFields();
}

INSTANTIATE_TEST_SUITE_P(EachWay, QuestionOverTypedId,
                         ::testing::Values(LeaveBy::Close, LeaveBy::Drop),
                         [](const ::testing::TestParamInfo<LeaveBy>& info) {
                           return std::string(info.param == LeaveBy::Close ? "Close" : "Drop");
                         });

TEST_F(OpenOverChanges, clear_keeps_its_own_question) {
  OpenWithProfile();
  GoToPage(2);
  Type(w->FName, "typed.zip");
  ClearFields(mrYes);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Clear all fields ?");
  EXPECT_EQ(w->FName->Text(), "");
}
