// Where the uploader profile lives for a given program file and user folders: beside
// the program while the user may create files there, else in the configuration folder
// named for the program.
#include "core/profile_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

struct Case {
  const char* name;
  // A missing folder cannot take a file, even for root. (A folder that exists but that
  // the user may not write, with a starting profile in it, needs an unprivileged user:
  // the window's UnwritableProgramFolder tests.)
  bool programFolderExists;
  const char* configHome;  // relative to the temporary folder when it begins without '/'
  bool ownProfile;         // a profile already in the configuration folder
  bool profileBesideProgram;
  const char* savePath;  // expected, relative to the temporary folder
  const char* loadPath;  // expected; empty on a first run
};

TEST(ProfileLocation, the_program_folder_and_the_environment_decide_where_it_lives) {
  const Case cases[] = {
      {"a writable program folder", true, "@config", false, false, "program/prog-name/uploader.ini",
       ""},
      {"a writable program folder with a profile", true, "@config", true, true,
       "program/prog-name/uploader.ini", "program/prog-name/uploader.ini"},
      {"the configuration folder", false, "@config", false, false, "config/prog-name/uploader.ini",
       ""},
      {"a relative configuration folder counts as unset", false, "config", false, false,
       "home/.config/prog-name/uploader.ini", ""},
      {"no configuration folder", false, "", false, false, "home/.config/prog-name/uploader.ini",
       ""},
      {"the user's own profile", false, "@config", true, false, "config/prog-name/uploader.ini",
       "config/prog-name/uploader.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const std::string root = temp.Path().string() + "/";
    const std::string programFolder = root + "program/prog-name/";
    UserFolders user;
    user.Home = root + "home";
    const std::string configHome = c.configHome;
    user.ConfigHome = configHome.rfind('@', 0) == 0 ? root + configHome.substr(1) : configHome;
    if (c.profileBesideProgram) {
      std::filesystem::create_directories(programFolder);
      WriteBytes(programFolder + "uploader.ini", "[Uploader]\r\n");
    }
    if (c.programFolderExists) std::filesystem::create_directories(programFolder);
    if (c.ownProfile && !c.programFolderExists) {
      std::filesystem::create_directories(root + "config/prog-name");
      WriteBytes(root + "config/prog-name/uploader.ini", "[Uploader]\r\n");
    }
    const ProfileLocation location = FindProfileLocation(programFolder + "prog-name", user);
    EXPECT_EQ(location.SavePath, root + c.savePath);
    EXPECT_EQ(location.LoadPath, *c.loadPath ? root + c.loadPath : "");
    EXPECT_EQ(location.Saved(), *c.loadPath && location.LoadPath == location.SavePath);
    EXPECT_EQ(location.LoadError, "");
  }
}

TEST(ProfileLocation, drafts_live_in_the_state_folder_named_for_the_program) {
  struct Case {
    const char* stateHome;
    const char* folder;
  };
  const Case cases[] = {
      {"/xdg/state", "/xdg/state/prog-name/"},
      {"", "/home/ann/.local/state/prog-name/"},
      {"relative/state", "/home/ann/.local/state/prog-name/"},  // only a whole path counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stateHome);
    UserFolders user;
    user.ConfigHome = "/xdg/config";
    user.StateHome = c.stateHome;
    user.Home = "/home/ann";
    EXPECT_EQ(StateFolder("/opt/tools/prog-name", user), c.folder);
  }
}

TEST(ProfileLocation, the_running_program_is_named_by_its_full_path) {
  const std::string program = RunningProgramFile();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.front(), '/');
  EXPECT_EQ(std::filesystem::path(program).filename(), "core_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(program));
}

}  // namespace
