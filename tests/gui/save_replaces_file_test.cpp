// Saving over a file the user already has: the new file takes its place whole, written
// through a symbolic link to the file it points to, with the old file's permission
// bits; and a save that cannot finish leaves the old file.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "support/file_bytes.h"
#include "upload_info_steps.h"

namespace fs = std::filesystem;

namespace {
const char kOld[] = "[ZIQ upload]\r\nFilename=old.zip\r\n";
}  // namespace

using SaveReplacesFile = UploadInfoTest;

TEST_F(SaveReplacesFile, a_link_is_written_through_and_the_permission_bits_stay) {
  OpenWithProfile();
  FillExampleFields();
  const std::string folder = TempPath("uploads");
  fs::create_directory(folder);
  const std::string real = folder + "/mygrid.inf";
  const std::string link = TempPath("current.inf");
  WriteBytes(real, kOld);
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink("uploads/mygrid.inf", link);

  SaveAs(link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "uploads/mygrid.inf");
  EXPECT_EQ(ReadBytes(real), kExampleFile);
  EXPECT_EQ(ModeOf(real), 0640u);
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"mygrid.inf"});
  EXPECT_TRUE(w->AfterSaveLabel->Visible());
}

TEST_F(SaveReplacesFile, a_folder_in_the_way_of_the_new_file_does_not_stop_the_save) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("mygrid.inf");
  WriteBytes(path, kOld);
  fs::create_directory(path + ".tmp~");
  SaveAs(path);
  EXPECT_EQ(ReadBytes(path), kExampleFile);
  EXPECT_TRUE(fs::is_directory(path + ".tmp~"));
  EXPECT_EQ(NamesIn(TempPath("")), (std::set<std::string>{"mygrid.inf", "mygrid.inf.tmp~"}));
}

TEST_F(SaveReplacesFile, the_profile_is_replaced_through_a_link_with_its_bits) {
  const std::string real = TempPath("profile.ini");
  WriteBytes(real, "[Uploader]\r\nAuthor name=A. Sample\r\n");
  fs::permissions(real, fs::perms(0600));
  fs::create_symlink(real, ProfilePath());
  OpenWindow();
  GoToPage(1);
  Type(w->AuthorEMail, "a@example.org");
  dialogs->answers.push_back(mrYes);  // "Overwrite existing file uploader.ini ?"
  Click(w->SaveUploaderInfoBtn);
  EXPECT_TRUE(fs::is_symlink(ProfilePath()));
  EXPECT_EQ(
      ReadBytes(real),
      "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=a@example.org\r\nAuthor URL=\r\n");
  EXPECT_EQ(ModeOf(real), 0600u);
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
}

// The program runs in a child process under a file-size limit smaller than the file it
// saves; the limit's signal is ignored, so the writes fail as on a full disk: from the
// first key past the limit, or, with the limit inside the last key, after a write of
// part of that key.
TEST_F(SaveReplacesFile, a_file_size_limit_keeps_the_old_file_and_shows_the_error) {
  OpenWithProfile();
  FillExampleFields();
  const std::string folder = TempPath("uploads");
  fs::create_directory(folder);
  const std::string path = folder + "/mygrid.inf";
  // The example's last key: "Info=Professional edition with printing.\r\n".
  const std::size_t whole = std::string(kExampleFile).size();
  const struct {
    const char* where;
    rlim_t limit;
  } limits[] = {{"a few keys into the file", 300}, {"inside the last key", whole - 20}};

  for (const auto& [where, size] : limits) {
    SCOPED_TRACE(where);
    WriteBytes(path, kOld);
    const pid_t child = fork();
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{size, size};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
      SaveAs(path);
      const bool reported = dialogs->messages.size() == 1 &&
                            dialogs->messages[0].Text == "Unable to write to " + path + "." &&
                            !w->AfterSaveLabel->Visible();
      _exit(reported ? 0 : 1);
    }
    int status = -1;
    if (!QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 20000)) {
      kill(child, SIGKILL);  // a hung child would keep the test run's output open
      waitpid(child, &status, 0);
      FAIL() << "the child did not end";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the error was not shown as it should be";
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"mygrid.inf"});
  }
  // Without a limit, the same save is whole.
  SaveAs(path);
  EXPECT_EQ(ReadBytes(path), kExampleFile);
}
