// The draft of unsaved changes: written once the changes pause, removed when the
// upload becomes unchanged, offered back by the next start after the program ended
// without a word, and never taken from a copy that still runs.
#include "window/upload_draft.h"

#include <signal.h>

#include <QDir>
#include <QProcess>
#include <functional>

#include "core/net_sales.h"
#include "support/faulty_file_system.h"
#include "upload_info_steps.h"
#include "window/upload_check_list.h"
#include "window/wizard_pages.h"

namespace {

// Exact text of the question asked when unsaved upload changes meet a close; the tests compare the
// last message against it to prove that closing asked and that nothing else was asked after it.
const char kSaveQuestion[] = "Save the changes to the upload information?";

// Adds to the upload steps what the draft tests need: the draft folder, polling for draft files,
// and running a second copy of the program as a child process whose draft the next start finds.
class UploadDraft : public UploadInfoTest {
 protected:
  // Drafts live in the "quillbox/" subfolder of the test's state folder; the trailing slash lets
  // callers append a file name directly.
  std::string Folder() const { return StateFolder() + "quillbox/"; }
  // The drafts in the test's state folder.
  QStringList Drafts() const {
    // Only names matching draft-*.inf count, so the ".lock" file beside a draft and a
    // ".unreadable" file set aside are never counted as drafts.
    return QDir(QString::fromStdString(Folder())).entryList({"draft-*.inf"}, QDir::Files);
  }
  bool WaitForDrafts(int count) {
    // Polls for up to 5000 ms while events run, which lets the window's pause timer fire and
    // write; gives false on timeout so callers can ASSERT on it.
    return QTest::qWaitFor([&] { return Drafts().size() == count; }, 5000);
  }
  // Runs a copy that changes the upload and ends without a word once its draft is
  // written (or, with "hold", keeps running); gives the draft's path.
  std::string RunChild(QProcess& child, const char* mode, const std::string& file = "") {
    // The child gets the program folder and the mode, and the upload file only when one is given;
    // the program run is the one named by ZIQ_DRAFT_CHILD.
    QStringList arguments{QString::fromStdString(ProgramFolder()), mode};
    if (!file.empty()) arguments << QString::fromStdString(file);
    child.start(ZIQ_DRAFT_CHILD, arguments);
    EXPECT_TRUE(child.waitForStarted(10000));
    // The child announces its draft by printing one line; the wait allows 30 s, and a timeout
    // reports the child's stderr to show why it never printed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return child.canReadLine(); }, 30000))
        << child.readAllStandardError().toStdString();
    // trimmed() drops the line end, so the result is a bare path that can be handed to
    // QFile::exists.
    return child.readLine().trimmed().toStdString();
  }
  static bool Ended(QProcess& child) {
    // Gives false if the child is still running after 10 s; callers ASSERT so later checks never
    // run against a live child.
    return QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 10000);
  }
  std::string QuestionAsked() {
    // Gives an empty string when no message box came up, so a comparison with kSaveQuestion fails
    // with a readable value instead of reading past an empty list.
    return dialogs->messages.empty() ? "" : dialogs->messages.back().Text;
  }
};

}  // namespace

// Counts writes through a FaultyFileSystem: "grid.zip" and "2.0" are 8 + 3 = 11 keys typed with no
// wait between them, and with a 300 ms pause they must give exactly one created file.
TEST_F(UploadDraft, is_written_once_after_the_changes_pause_not_per_key) {
  OpenWindow();
  FaultyFileSystem files;
  w->Files = &files;
  w->Draft->SetPause(300);
  GoToPage(pgFileInfo1);
  Type(w->FName, "grid.zip");
  GoToPage(pgFileInfo2);
  Type(w->FileVersion, "2.0");
  // Checked straight after typing, before any event loop wait, so a draft here would mean a write
  // came before the pause ended.
  EXPECT_TRUE(Drafts().isEmpty()) << "written before the pause";
  ASSERT_TRUE(WaitForDrafts(1));
  EXPECT_EQ(files.created.size(), 1u) << "one write for eleven keys";
  const std::string draft = Folder() + Drafts().front().toStdString();
  const std::string bytes = ReadBytes(draft);
  EXPECT_NE(bytes.find("Filename=grid.zip\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Version=2.0\r\n"), std::string::npos);
  // The draft's own section comes after the upload keys: File is empty because no file was opened,
  // and Page records the page shown, here the one holding FileVersion.
  EXPECT_NE(bytes.find("[Quillbox draft]\r\nFile=\r\nPage=3\r\n"), std::string::npos) << bytes;
  // A lock beside it tells other copies that this one holds it.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(draft + ".lock")));

  // One more key after the first write gives a second write to the same path; "2.0" plus "1" reads
  // back as "2.01".
  Type(w->FileVersion, "1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return files.created.size() == 2; }, 5000));
  EXPECT_NE(ReadBytes(draft).find("Version=2.01\r\n"), std::string::npos);
  // The rewrite replaces the draft in place rather than adding a second draft file.
  EXPECT_EQ(Drafts().size(), 1) << "each copy keeps one draft";
  // A page turned is in the next draft.
  GoToPage(pgCompatibility);
  // Turning the page alone, with no field changed, still triggers a write, and the new Page value
  // is recorded.
  ASSERT_TRUE(QTest::qWaitFor([&] { return files.created.size() == 3; }, 5000));
  EXPECT_NE(ReadBytes(draft).find("\r\nPage=5\r\n"), std::string::npos);
  // files is a local that dies with the test, so the window is pointed back at the real file
  // system before that happens.
  w->Files = &RealFileSystem();
}

TEST_F(UploadDraft, goes_when_the_upload_becomes_unchanged) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // Every case starts from a fresh window whose draft has already been written, then acts, then
  // expects the draft folder to hold no draft.
  const Case cases[] = {
      {"a completed save", [&] { SaveAs(TempPath("saved.inf")); }},
      {"an open", [&] { OpenFile(ExampleFile(), mrNo); }},
      {"clear",
       [&] {
         // Clear asks first; the Yes is queued before the click because the question comes up
         // during it.
         GoToPage(pgCreate);
         dialogs->answers.push_back(mrYes);
         Click(w->ClearBtn);
       }},
      {"the change undone",
       [&] {
         GoToPage(pgFileInfo1);
         Focus(w->FName);
         PressKey(w->FName, Qt::Key_End);
         // Eight Backspaces remove the eight characters of "grid.zip", so FName is back to its
         // empty start; the wait lets the draft settle before the check that follows.
         for (int i = 0; i < 8; ++i) PressKey(w->FName, Qt::Key_Backspace);
         EXPECT_TRUE(QTest::qWaitFor([&] { return !w->Draft->Pending(); }, 5000));
       }},
      {"closing with No",
       [&] {
         // No answers the save question; the check after close proves that this question, and not
         // another, was the one asked.
         dialogs->answers.push_back(mrNo);
         w->close();
         EXPECT_EQ(QuestionAsked(), kSaveQuestion);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWindow();
    // A 50 ms pause keeps each case quick while still going through the timer.
    w->Draft->SetPause(50);
    GoToPage(pgFileInfo1);
    Type(w->FName, "grid.zip");
    ASSERT_TRUE(WaitForDrafts(1));
    c.act();
    EXPECT_TRUE(Drafts().isEmpty());
    // Each case closes its window so the next OpenWindow starts without any earlier state.
    CloseWindow();
  }
}

TEST_F(UploadDraft, a_failed_write_is_named_on_the_last_page_and_tried_again) {
  OpenWindow();
  FaultyFileSystem files;
  // Makes the final rename of each write fail, which the last page reports as "Unable to write".
  files.failRename = true;
  w->Files = &files;
  w->Draft->SetPause(50);
  GoToPage(pgFileInfo1);
  Type(w->FName, "grid.zip");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Draft->Problem().empty(); }, 5000));
  // The failure is kept in Problem() rather than shown in a box, and focus stays in FName, so
  // typing goes on.
  EXPECT_TRUE(dialogs->messages.empty()) << "typing is not interrupted";
  EXPECT_TRUE(w->FName->hasFocus());
  GoToPage(pgCreate);
  // The last page shows the problem in a label found by its object name.
  auto* line = w->UploadCheckList->findChild<QLabel*>("DraftProblem");
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->text().contains("Your changes could not be kept in a draft: Unable to write"))
      << line->text().toStdString();

  files.failRename = false;
  GoToPage(pgFileInfo1);
  // Another key is what schedules the next write; once it succeeds, Problem() is empty and the
  // label is gone from the last page.
  Type(w->FName, "x");
  ASSERT_TRUE(WaitForDrafts(1));
  EXPECT_TRUE(w->Draft->Problem().empty());
  GoToPage(pgCreate);
  EXPECT_FALSE(w->UploadCheckList->findChild<QLabel*>("DraftProblem"));
  w->Files = &RealFileSystem();
}

TEST_F(UploadDraft, a_state_folder_that_cannot_be_made_is_a_failed_write) {
  // A file stands where the draft's folder would go.
  WriteBytes(StateFolder() + "quillbox", "not a folder");
  OpenWindow();
  w->Draft->SetPause(50);
  GoToPage(pgFileInfo1);
  Type(w->FName, "grid.zip");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Draft->Problem().empty(); }, 5000));
  EXPECT_NE(w->Draft->Problem().find(StateFolder() + "quillbox/draft-"), std::string::npos)
      << w->Draft->Problem();
  EXPECT_TRUE(dialogs->messages.empty());
}

// A copy ends with _exit while its upload, opened from a file, has unsaved changes of
// every kind; the next start offers it back, Yes restores it as it was typed.
TEST_F(UploadDraft, a_draft_left_by_a_copy_that_ended_is_offered_and_yes_restores_it) {
  // A profile is written first because a start without one shows only the first-run message and
  // offers no draft.
  WriteProfile(kExampleProfile);
  // A folder whose name is not ASCII: the path comes back as it was.
  const std::string folder = TempPath("Entwürfe");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const std::string file = folder + "/mygrid.inf";
  WriteBytes(file, kExampleFile);
  QProcess child;
  // In "exit" mode the child opens the file, changes it, and ends once the draft is written; 3 is
  // the exit code this test expects from that mode.
  const std::string draft = RunChild(child, "exit", file);
  ASSERT_TRUE(Ended(child));
  EXPECT_EQ(child.exitCode(), 3);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(draft)));

  // The Yes is queued before the start because the restore question comes up while the window
  // starts.
  dialogs->answers.push_back(mrYes);
  StartWith(std::nullopt);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  const TMessageRequest& question = dialogs->messages[0];
  // rfind(prefix, 0) == 0 tests that the text starts with the prefix; the question names the file
  // and when it was changed, and only the start is compared.
  EXPECT_EQ(question.Text.rfind("Restore the upload you were working on when the program ended (" +
                                    file + ", changed 20",
                                0),
            0u)
      << question.Text;
  EXPECT_EQ(question.Text.back(), '?');
  EXPECT_EQ(question.Icon, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(question.Buttons, unsigned(mbYes | mbNo));

  EXPECT_EQ(w->FName->Text(), "child.zip");
  EXPECT_EQ(w->FileVersion->Text(), "3.2");
  EXPECT_EQ(w->FileStatus->Text(), "Shareware");
  EXPECT_EQ(w->Description->Text(), "First line\r\nsecond line");
  EXPECT_TRUE(w->d30cb->Checked());
  // Values the child left alone keep what the file had, so restoring lays the child's changes over
  // the file rather than clearing it.
  EXPECT_TRUE(w->d10cb->Checked()) << "the file's own values stay";
  EXPECT_EQ(w->c10a->Text(), "cb/child.zip");
  EXPECT_EQ(w->Replaces->Text(), "mygrid10.zip");
  // Three entries: the file's own entry first, then the two the child added, with the last added
  // one selected as it was in the child.
  ASSERT_EQ(w->NetSales->Count(), 3);
  EXPECT_EQ(w->NetSales->Items(0)->ID(), "GRID-PRO");
  EXPECT_EQ(w->NetSales->Items(1)->ID(), "CHILD-ONE");
  EXPECT_EQ(w->NetSales->Items(1)->GetInfoText(), "One.");
  EXPECT_EQ(w->NetSales->ItemIndex(), 2);
  EXPECT_EQ(w->NetSalesID->Text(), "CHILD-TWO");
  EXPECT_EQ(w->Notebook->PageIndex(), pgNetSales);
  // Restored content still counts as unsaved, and a save proposes the file it came from.
  EXPECT_TRUE(w->UploadChanged());
  EXPECT_EQ(w->SaveDialog1->FileName, file);

  // The change list tells the draft against the file it came from.
  GoToPage(pgCreate);
  // The change labels are numbered from 1, so UploadChange3 belongs to the third change listed.
  auto* version = w->UploadCheckList->findChild<QLabel*>("UploadChange3");
  ASSERT_TRUE(version);
  std::vector<std::string> sentences;
  for (const UploadChange& change : w->UploadCheckList->Changes())
    sentences.push_back(change.Sentence);
  EXPECT_EQ(sentences,
            (std::vector<std::string>{"Filename: mygrid.zip → child.zip", "Version: 1.1 → 3.2",
                                      "File Status: Freeware → Shareware", "Description: changed",
                                      "Delphi 3.0: ticked",
                                      "Versions available C++Builder 1.0: (empty) → "
                                      "cb/child.zip",
                                      "NetSales CHILD-ONE: added", "NetSales CHILD-TWO: added"}));

  // The restored draft is this copy's own now; after a save the next start asks nothing.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(draft)));
  SaveAs(TempPath("saved.inf"));
  EXPECT_TRUE(Drafts().isEmpty());
  CloseWindow();
  // The message count is noted so that the second start can be shown to add no question at all.
  const std::size_t asked = dialogs->messages.size();
  StartWith(std::nullopt);
  EXPECT_EQ(dialogs->messages.size(), asked);
}

TEST_F(UploadDraft, no_removes_the_draft_offered_and_a_new_upload_is_named_so) {
  WriteProfile(kExampleProfile);
  QProcess child;
  const std::string draft = RunChild(child, "exit");
  ASSERT_TRUE(Ended(child));
  dialogs->answers.push_back(mrNo);
  StartWith(std::nullopt);
  // With no file behind the draft, the question says "a new upload" where a path would go.
  EXPECT_NE(QuestionAsked().find("(a new upload, changed "), std::string::npos) << QuestionAsked();
  // No deletes the offered draft and leaves the window empty and unchanged.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(draft)));
  EXPECT_EQ(w->FName->Text(), "");
  EXPECT_EQ(w->NetSales->Count(), 0);
  EXPECT_FALSE(w->UploadChanged());
}

TEST_F(UploadDraft, restoring_a_new_upload_restores_its_fields_and_closing_asks) {
  WriteProfile(kExampleProfile);
  QProcess child;
  RunChild(child, "exit");
  ASSERT_TRUE(Ended(child));
  dialogs->answers.push_back(mrYes);
  StartWith(std::nullopt);
  // The child's values come back with only the two entries it added, because there is no file
  // behind them.
  EXPECT_EQ(w->FName->Text(), "child.zip");
  EXPECT_EQ(w->FileVersion->Text(), "3.2");
  ASSERT_EQ(w->NetSales->Count(), 2);
  EXPECT_EQ(w->NetSales->Items(0)->ID(), "CHILD-ONE");
  EXPECT_EQ(w->NetSales->Items(1)->ID(), "CHILD-TWO");
  EXPECT_EQ(w->NetSalesID->Text(), "CHILD-TWO");
  // A new upload never saved lists no changes.
  GoToPage(pgCreate);
  EXPECT_TRUE(w->UploadCheckList->Changes().empty());
  // Cancel on the save question stops the close, so the window stays visible.
  dialogs->answers.push_back(mrCancel);
  w->close();
  EXPECT_EQ(QuestionAsked(), kSaveQuestion);
  EXPECT_TRUE(w->isVisible());
}

// A copy that still runs holds its draft: another start neither offers nor removes it;
// once that copy is killed, the next start offers it.
TEST_F(UploadDraft, a_draft_of_a_running_copy_is_left_alone) {
  // In "hold" mode the child keeps running after writing its draft, and so it keeps holding the
  // draft's lock.
  WriteProfile(kExampleProfile);
  QProcess child;
  const std::string draft = RunChild(child, "hold");
  StartWith(std::nullopt);  // a question would have no scripted answer
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(draft)));
  CloseWindow();

  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  ASSERT_TRUE(Ended(child));
  dialogs->answers.push_back(mrNo);
  StartWith(std::nullopt);
  EXPECT_EQ(dialogs->messages.size(), 1u);
  // This start offers the draft once, and No then removes it.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(draft)));
}

TEST_F(UploadDraft, an_unreadable_draft_is_named_and_set_aside_whole) {
  WriteProfile(kExampleProfile);
  // The folder is made by hand because no window has created it yet.
  QDir().mkpath(QString::fromStdString(Folder()));
  const std::string draft = Folder() + "draft-99999.inf";
  // Bytes with no section header, so the draft cannot be read as an upload file.
  const std::string garbage("\x01\x02 no sections \xFF\r\n", 19);
  WriteBytes(draft, garbage);
  StartWith(std::nullopt);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  // The report only informs, with an OK button, and the draft is renamed with ".unreadable" added,
  // its bytes unchanged.
  EXPECT_EQ(dialogs->messages[0].Buttons, unsigned(mbOK));
  EXPECT_EQ(dialogs->messages[0].Text,
            "The draft " + draft +
                " cannot be read: holds no [ZIQ upload] section: not an upload "
                "information file. It "
                "was set aside as " +
                draft + ".unreadable.");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(draft)));
  EXPECT_EQ(ReadBytes(draft + ".unreadable"), garbage);
}

TEST_F(UploadDraft, the_first_run_lock_comes_first_and_a_named_file_comes_after) {
  QProcess child;
  WriteProfile(kExampleProfile);
  const std::string draft = RunChild(child, "exit");
  ASSERT_TRUE(Ended(child));
  // Removing the profile makes the next start a first run.
  QFile::remove(QString::fromStdString(ProfilePath()));
  StartWith(std::nullopt);  // the first-run message only
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text.rfind("Please do save uploader information first.", 0), 0u);
  // The first run leaves the draft in place for a later start.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(draft)));
  CloseWindow();

  // With a profile: the draft first, then the file over it, with the question whether
  // to save the restored changes.
  WriteProfile(kExampleProfile);
  // Earlier messages are cleared so the indexes below start at 0; the answers are taken in the
  // order the questions come.
  dialogs->messages.clear();
  dialogs->answers = {mrYes, mrNo};
  StartWith(ExampleFile());
  // Restore is asked first (Yes); the file named on the command line then opens over the restored
  // changes, so the save question comes second (No), and the file's values win.
  ASSERT_EQ(dialogs->messages.size(), 2u);
  EXPECT_EQ(dialogs->messages[0].Text.rfind("Restore the upload", 0), 0u);
  EXPECT_EQ(dialogs->messages[1].Text, kSaveQuestion);
  EXPECT_EQ(w->FName->Text(), "mygrid.zip");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(draft)));
}

// The last page lists what differs from the file opened, or saved, before a save.
class ChangeList : public UploadDraft {
 protected:
  // Gives the sentence of each change in the order the list holds them.
  std::vector<std::string> Sentences() {
    std::vector<std::string> sentences;
    for (const UploadChange& change : w->UploadCheckList->Changes())
      sentences.push_back(change.Sentence);
    return sentences;
  }
};

TEST_F(ChangeList, names_each_change_of_an_opened_file_and_links_to_its_field) {
  OpenWithProfile();
  OpenFile(ExampleFile());
  GoToPage(pgCreate);
  // A file just opened has no changes, so not even the heading label exists.
  EXPECT_TRUE(Sentences().empty());
  EXPECT_FALSE(w->UploadCheckList->findChild<QLabel*>("UploadChangesHeading"));

  GoToPage(pgFileInfo2);
  Retype(w->FileVersion, "1.2");
  GoToPage(pgNetSales);
  Click(w->NSAddBtn);
  Type(w->NetSalesID, "GRID-LITE");
  GoToPage(pgCreate);
  EXPECT_EQ(Sentences(),
            (std::vector<std::string>{"Version: 1.1 → 1.2", "NetSales GRID-LITE: added"}));
  auto* line = w->UploadCheckList->findChild<QLabel*>("UploadChange1");
  ASSERT_TRUE(line);
  // The link target is zero-based ("change0") while the label's object name is one-based
  // ("UploadChange1").
  EXPECT_EQ(line->text().toStdString(), "<a href=\"change0\">Version: 1.1 → 1.2</a>");
  // Its link turns to the field; the entry's, to the entry.
  emit line->linkActivated("change0");
  EXPECT_EQ(w->Notebook->PageIndex(), pgFileInfo2);
  EXPECT_TRUE(w->FileVersion->hasFocus());
  GoToPage(pgNetSales);
  // The selection is moved off the added entry first, so only the link can bring it back to index
  // 1.
  w->NetSales->GoFirst();
  GoToPage(pgCreate);
  emit w->UploadCheckList->findChild<QLabel*>("UploadChange2")->linkActivated("change1");
  EXPECT_EQ(w->Notebook->PageIndex(), pgNetSales);
  EXPECT_EQ(w->NetSales->ItemIndex(), 1);
  EXPECT_TRUE(w->NetSalesID->hasFocus());
}

TEST_F(ChangeList, a_new_upload_shows_none_until_saved_and_then_tells_against_the_save) {
  OpenWithProfile();
  GoToPage(pgFileInfo2);
  Type(w->FileVersion, "1.0");
  GoToPage(pgCreate);
  // An upload never saved has nothing to compare against, so nothing is listed.
  EXPECT_TRUE(Sentences().empty());
  SaveAs(TempPath("new.inf"));
  GoToPage(pgFileInfo2);
  Retype(w->FileVersion, "1.1");
  GoToPage(pgCreate);
  // After the save, changes are told against the saved values.
  EXPECT_EQ(Sentences(), (std::vector<std::string>{"Version: 1.0 → 1.1"}));
  // Cleared, it is a new upload again.
  dialogs->answers.push_back(mrYes);
  Click(w->ClearBtn);
  GoToPage(pgFileInfo2);
  Type(w->FileVersion, "5");
  GoToPage(pgCreate);
  EXPECT_TRUE(Sentences().empty());
}
