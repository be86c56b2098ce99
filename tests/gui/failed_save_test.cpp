// Saves that cannot write: the error shown, what is left on disk and on screen.
#include <filesystem>

#include "core/ini_file.h"
#include "support/faulty_file_system.h"
#include "upload_info_steps.h"

namespace fs = std::filesystem;

namespace {
// Fails the chosen key write of the window's next save of a file while it lives.
class WriteFault : public FaultyFileSystem {
 public:
  // Installs itself as the window's file system for its lifetime, and the destructor puts the real
  // one back, so each fault lasts only for its own block.
  WriteFault(std::string path, int failingWrite) {
    FormZIQMain->Files = this;
    this->failingWrite = failingWrite;
    // Before each write, records whether the window held an accessor for the path. The length of
    // the list is therefore the number of writes that were tried.
    beforeWrite = [this, path = std::move(path)] {
      writesSeen.push_back(FormZIQMain->IniFile && FormZIQMain->IniFile->FileName() == path);
    };
  }
  ~WriteFault() override { FormZIQMain->Files = &RealFileSystem(); }
  // For each write: whether the window held the accessor of the file named.
  std::vector<bool> writesSeen;
};
}  // namespace

class FailedSave : public UploadInfoTest {
 protected:
  // Only the last message is checked, so earlier messages do not matter to it.
  void ExpectWriteError(const std::string& path) {
    ASSERT_FALSE(dialogs->messages.empty());
    const TMessageRequest& error = dialogs->messages.back();
    EXPECT_EQ(error.Text, "Unable to write to " + path + ".");
    EXPECT_EQ(error.Icon, TMsgDlgType::mtError);
    EXPECT_EQ(error.Caption, "ZIQ inf file creater");
    EXPECT_EQ(error.Buttons, unsigned(mbOK));
  }
};

TEST_F(FailedSave, a_save_that_cannot_write_shows_the_error_and_the_next_save_succeeds) {
  OpenWithProfile();
  FillExampleFields();
  // A save can fail to write in two ways here: under a folder that does not exist, or at a path
  // where a folder already stands.
  const std::string underMissingFolder = TempPath("missing/mygrid.inf");
  const std::string folderInPlace = TempPath("taken.inf");
  fs::create_directory(folderInPlace);

  // Runs once before any good save and once after one, to show that a failure leaves the
  // after-save label as it was.
  for (const bool labelShown : {false, true}) {
    if (labelShown) SaveAs(TempPath("good.inf"));
    ASSERT_EQ(w->AfterSaveLabel->Visible(), labelShown);
    for (const std::string& path : {underMissingFolder, folderInPlace}) {
      dialogs->messages.clear();
      SaveAs(path);
      ExpectWriteError(path);
      EXPECT_EQ(dialogs->messages.size(), 1u);
      EXPECT_EQ(w->AfterSaveLabel->Visible(), labelShown) << path;
      // A failed save leaves the window without an accessor.
      EXPECT_EQ(w->IniFile, nullptr);
    }
    // Neither failure created the missing folder or put anything into the folder in the file's
    // place.
    EXPECT_FALSE(fs::exists(TempPath("missing")));
    EXPECT_TRUE(fs::is_directory(folderInPlace));
    EXPECT_TRUE(fs::is_empty(folderInPlace));
  }

  const std::string good = TempPath("mygrid.inf");
  dialogs->messages.clear();
  SaveAs(good);
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(ReadBytes(good), kExampleFile);
  EXPECT_TRUE(w->AfterSaveLabel->Visible());
}

TEST_F(FailedSave, a_failing_write_stops_the_save_at_that_key_and_keeps_the_old_file) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("mygrid.inf");
  // Runs once with no file present and once with an old file, which must survive byte for byte.
  for (const bool existed : {false, true}) {
    if (existed) WriteBytes(path, "[ZIQ upload]\r\nFilename=old.zip\r\n");
    {
      // The fourth key write fails. The block ends the fault before the error is checked.
      WriteFault fault(path, 4);
      SaveAs(path);
      // Exactly four writes were tried, each while the window held this path's accessor, so
      // nothing after the failing key was written.
      EXPECT_EQ(fault.writesSeen, std::vector<bool>(4, true));
    }
    ExpectWriteError(path);
    if (existed) {
      EXPECT_EQ(ReadBytes(path), "[ZIQ upload]\r\nFilename=old.zip\r\n");
    } else {
      EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_FALSE(w->AfterSaveLabel->Visible());
    EXPECT_EQ(w->IniFile, nullptr);
  }
}

// Without a profile, the wizard stays held until the uploader information is saved.
TEST_F(FailedSave, a_failed_first_profile_save_keeps_the_wizard_held) {
  OpenWindow(false);
  Type(w->AuthorName, "A. Sample");
  Type(w->AuthorEMail, "sample@example.net");
  {
    // Here the second write fails.
    WriteFault fault(ProfilePath(), 2);
    Click(w->SaveUploaderInfoBtn);
    EXPECT_EQ(fault.writesSeen, std::vector<bool>(2, true));
  }
  ExpectWriteError(ProfilePath());
  EXPECT_FALSE(fs::exists(ProfilePath()));
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
  EXPECT_EQ(w->IniFile, nullptr);

  // Trying again, there is still no profile: nothing is asked.
  const std::size_t messages = dialogs->messages.size();
  // Because no profile is on disk yet, the retry writes without asking to overwrite and then
  // releases the wizard.
  Click(w->SaveUploaderInfoBtn);
  EXPECT_EQ(dialogs->messages.size(), messages);
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=sample@example.net\r\n"
            "Author URL=\r\n");
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
}

TEST_F(FailedSave, a_profile_in_a_folders_place_cannot_be_saved) {
  // A directory stands where the profile file would go.
  fs::create_directory(ProfilePath());
  OpenWindow(false);  // the folder is named at start, and is no first run
  GoToPage(1);
  Type(w->AuthorName, "A. Sample");
  dialogs->answers.push_back(mrYes);  // "Overwrite existing file uploader.ini ?"
  Click(w->SaveUploaderInfoBtn);
  ExpectWriteError(ProfilePath());
  EXPECT_TRUE(fs::is_directory(ProfilePath()));
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
}
