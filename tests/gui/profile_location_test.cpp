// Where the uploader profile lives: beside the program while the user may create files
// there, else in the user's configuration folder, started from a profile beside the
// program while the user has none there yet. A program folder the user really cannot write needs an
// unprivileged user (for root, permission bits do not count): tests/gui/run_unprivileged.sh runs
// the UnwritableProgramFolder tests so and names such folders in ZIQ_UNWRITABLE_FOLDERS.
#include <unistd.h>

#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "upload_info_steps.h"
#include "window/program_dir.h"

namespace {
const char* const kSavedProfile =
    "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n";

std::string FirstRunMessage(const std::string& profilePath) {
  return "Please do save uploader information first.\rThis data will be kept in \r" + profilePath +
         " file.";
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};
}  // namespace

class ProfilePlace : public UploadInfoTest {
 protected:
  void SetUp() override {
    UploadInfoTest::SetUp();
    home_.emplace("HOME", TempPath("home"));
    config_.emplace("XDG_CONFIG_HOME", ConfigFolder());
  }
  void TearDown() override {
    UploadInfoTest::TearDown();
    config_.reset();
    home_.reset();
  }
  std::string ConfigFolder() const { return TempPath("config"); }
  std::string ConfigProfilePath() const { return ConfigFolder() + "/quillbox/uploader.ini"; }

  // The first run: the message names the path, the lock holds until the profile is saved.
  void SaveOnFirstRun(const std::string& expectedPath) {
    OpenWindow(false);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].Text, FirstRunMessage(expectedPath));
    EXPECT_FALSE(w->NextBtn->isEnabled());
    Type(w->AuthorName, "A. Sample");
    Click(w->SaveUploaderInfoBtn);
    EXPECT_EQ(dialogs->messages.size(), 1u) << dialogs->messages.back().Text;
    EXPECT_EQ(ReadBytes(expectedPath), kSavedProfile);
    EXPECT_TRUE(w->NextBtn->isEnabled()) << "the first-run lock still holds";
  }

  // A second start finds the profile: no message, the welcome page, the fields filled.
  void ExpectSecondStartLoads() {
    CloseWindow();
    OpenWindow(false);
    EXPECT_EQ(dialogs->messages.size(), 1u) << dialogs->messages.back().Text;
    EXPECT_EQ(w->Notebook->PageIndex(), 0);
    EXPECT_TRUE(w->NextBtn->isEnabled());
    EXPECT_EQ(w->AuthorName->Text(), "A. Sample");
  }

 private:
  std::optional<ScopedEnvironment> home_;
  std::optional<ScopedEnvironment> config_;
};

TEST_F(ProfilePlace, a_writable_program_folder_keeps_the_profile_beside_the_program) {
  SaveOnFirstRun(ProfilePath());
  EXPECT_FALSE(std::filesystem::exists(ConfigFolder()));
  ExpectSecondStartLoads();
}

TEST_F(ProfilePlace, a_profile_beside_the_program_wins_over_one_in_the_configuration_folder) {
  std::filesystem::create_directories(ConfigFolder() + "/quillbox");
  WriteBytes(ConfigProfilePath(), "[Uploader]\r\nAuthor name=From the configuration folder\r\n");
  WriteProfile("[Uploader]\r\nAuthor name=Beside the program\r\n");
  OpenWindow(false);
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(w->AuthorName->Text(), "Beside the program");
}

// The rule's "may I create a file here" answer, for folders that fail for everyone.
TEST(MayCreateFileIn, a_missing_folder_or_a_file_in_its_place_cannot_take_a_file) {
  QTemporaryDir scratch;
  const std::string root = scratch.path().toStdString();
  EXPECT_TRUE(MayCreateFileIn(root + "/"));
  EXPECT_FALSE(MayCreateFileIn(root + "/missing/"));
  { std::ofstream(root + "/file") << "x"; }
  EXPECT_FALSE(MayCreateFileIn(root + "/file/"));
}

// Run as a user who cannot write the folders named in ZIQ_UNWRITABLE_FOLDERS:
// "program" (empty) and "portable" (holding a profile).
class UnwritableProgramFolder : public ProfilePlace {
 protected:
  void SetUp() override {
    ProfilePlace::SetUp();
    const char* folders = std::getenv("ZIQ_UNWRITABLE_FOLDERS");
    if (!folders) GTEST_SKIP() << "runs as an unprivileged user through run_unprivileged.sh";
    folders_ = folders;
    ASSERT_FALSE(MayCreateFileIn(Unwritable("program"))) << "the test user can write there";
    Services::SetModule(std::make_unique<TModuleAt>(Unwritable("program") + "quillbox"));
  }
  std::string Unwritable(const std::string& name) const { return folders_ + "/" + name + "/"; }

 private:
  std::string folders_;
};

TEST_F(UnwritableProgramFolder,
       the_profile_goes_to_the_configuration_folder_created_on_first_save) {
  ASSERT_FALSE(std::filesystem::exists(ConfigFolder()));
  SaveOnFirstRun(ConfigProfilePath());
  EXPECT_FALSE(std::filesystem::exists(Unwritable("program") + "uploader.ini"));

  // The name change is noticed against the profile where it lies.
  GoToPage(1);
  Type(w->AuthorName, "X");
  Focus(w->AuthorEMail);
  EXPECT_TRUE(w->AuthorPrevName->Visible());
  ExpectSecondStartLoads();
}

TEST_F(UnwritableProgramFolder, without_xdg_config_home_the_profile_goes_to_dot_config) {
  const std::string home = TempPath("home");
  for (const std::optional<std::string>& config :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("relative/config")}) {
    SCOPED_TRACE(config ? "XDG_CONFIG_HOME=" + *config : "XDG_CONFIG_HOME unset");
    ScopedEnvironment xdg("XDG_CONFIG_HOME", config);
    std::filesystem::remove_all(home);
    dialogs->messages.clear();
    SaveOnFirstRun(home + "/.config/quillbox/uploader.ini");
    CloseWindow();
  }
}

// A profile beside a program that its user cannot write is a default laid down at
// install: it starts the user's own profile, which the first save puts in the user's
// configuration folder.
TEST_F(UnwritableProgramFolder, a_profile_beside_the_program_starts_the_users_own) {
  const std::string installed = Unwritable("portable") + "uploader.ini";
  const std::string installedBytes = ReadBytes(installed);
  Services::SetModule(std::make_unique<TModuleAt>(Unwritable("portable") + "quillbox"));
  OpenWindow(false);
  EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().Text;
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_EQ(w->AuthorName->Text(), "Portable");
  EXPECT_FALSE(std::filesystem::exists(ConfigFolder()));

  // The user has saved no profile of their own yet: a new name is no change of name.
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  Focus(w->AuthorEMail);
  EXPECT_FALSE(w->AuthorPrevName->Visible());
  // The first save asks nothing and goes to the configuration folder.
  Click(w->SaveUploaderInfoBtn);
  EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().Text;
  EXPECT_EQ(ReadBytes(ConfigProfilePath()), kSavedProfile);
  EXPECT_EQ(ReadBytes(installed), installedBytes);
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());

  // From then on the user's own profile is the one: loaded at start, asked about
  // before it is overwritten, and a new name brings up the previous one.
  CloseWindow();
  OpenWindow(false);
  EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().Text;
  EXPECT_EQ(w->AuthorName->Text(), "A. Sample");
  GoToPage(1);
  Type(w->AuthorName, "X");
  Focus(w->AuthorEMail);
  EXPECT_TRUE(w->AuthorPrevName->Visible());
  dialogs->answers.push_back(mrNo);
  Click(w->SaveUploaderInfoBtn);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Overwrite existing file uploader.ini ?");
  EXPECT_EQ(ReadBytes(ConfigProfilePath()), kSavedProfile);
}
