// Saves that cannot write: the error shown, what is left on disk and on screen.
#include <filesystem>

#include "core/ini_file.h"
#include "upload_info_steps.h"

namespace fs = std::filesystem;

namespace {
// Fails chosen key writes of one file while it lives.
class WriteFault {
 public:
  WriteFault(std::string path, int failingWrite) {
    SetIniWriteFaultHook([this, path = std::move(path), failingWrite](const std::string& file) {
      if (file != path) return false;
      writesSeen.push_back(FormZIQMain && FormZIQMain->IniFile &&
                           FormZIQMain->IniFile->FileName() == file);
      return int(writesSeen.size()) == failingWrite;
    });
  }
  ~WriteFault() { SetIniWriteFaultHook(nullptr); }
  // For each write asked: whether the window held the accessor of that file.
  std::vector<bool> writesSeen;
};
}  // namespace

class FailedSaveTest : public UploadInfoTest {
 protected:
  void ExpectWriteError(const std::string& path) {
    ASSERT_FALSE(dialogs->messages.empty());
    const TMessageRequest& error = dialogs->messages.back();
    EXPECT_EQ(error.Text, "Unable to write to " + path + ".");
    EXPECT_EQ(error.Icon, TMsgDlgType::mtError);
    EXPECT_EQ(error.Caption, "ZIQ inf file creater");
    EXPECT_EQ(error.Buttons, unsigned(mbOK));
  }
};

TEST_F(FailedSaveTest, a_save_that_cannot_write_shows_the_error_and_the_next_save_succeeds) {
  OpenWithProfile();
  FillExampleFields();
  const std::string underMissingFolder = TempPath("missing/mygrid.inf");
  const std::string folderInPlace = TempPath("taken.inf");
  fs::create_directory(folderInPlace);

  for (const bool labelShown : {false, true}) {
    if (labelShown) SaveAs(TempPath("good.inf"));
    ASSERT_EQ(w->AfterSaveLabel->Visible(), labelShown);
    for (const std::string& path : {underMissingFolder, folderInPlace}) {
      dialogs->messages.clear();
      SaveAs(path);
      ExpectWriteError(path);
      EXPECT_EQ(dialogs->messages.size(), 1u);
      EXPECT_EQ(w->AfterSaveLabel->Visible(), labelShown) << path;
      EXPECT_EQ(w->IniFile, nullptr);
    }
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

TEST_F(FailedSaveTest, a_failing_write_stops_the_save_at_that_key) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("mygrid.inf");
  {
    WriteFault fault(path, 4);
    SaveAs(path);
    EXPECT_EQ(fault.writesSeen, std::vector<bool>(4, true));
  }
  ExpectWriteError(path);
  EXPECT_EQ(ReadBytes(path),
            "[ZIQ upload]\r\nFilename=mygrid.zip\r\nReplacements=mygrid10.zip\r\nVersion=1.1\r\n");
  EXPECT_FALSE(w->AfterSaveLabel->Visible());
  EXPECT_EQ(w->IniFile, nullptr);
}

TEST_F(FailedSaveTest, a_failed_first_profile_save_keeps_the_wizard_held) {
  OpenWindow(false);
  Type(w->AuthorName, "A. Sample");
  Type(w->AuthorEMail, "sample@example.net");
  {
    WriteFault fault(ProfilePath(), 2);
    Click(w->SaveUploaderInfoBtn);
    EXPECT_EQ(fault.writesSeen, std::vector<bool>(2, true));
  }
  ExpectWriteError(ProfilePath());
  EXPECT_EQ(ReadBytes(ProfilePath()), "[Uploader]\r\nAuthor name=A. Sample\r\n");
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
  EXPECT_EQ(w->IniFile, nullptr);

  // Trying again, the file left behind counts as a profile: the question comes first.
  dialogs->answers.push_back(mrYes);
  Click(w->SaveUploaderInfoBtn);
  EXPECT_EQ(dialogs->messages.back().Text, "Overwrite existing file uploader.ini ?");
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=sample@example.net\r\n"
            "Author URL=\r\n");
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
}

TEST_F(FailedSaveTest, a_profile_in_a_folders_place_cannot_be_saved) {
  fs::create_directory(ProfilePath());
  OpenWindow(false);
  Type(w->AuthorName, "A. Sample");
  Click(w->SaveUploaderInfoBtn);
  ExpectWriteError(ProfilePath());
  EXPECT_TRUE(fs::is_directory(ProfilePath()));
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
}
