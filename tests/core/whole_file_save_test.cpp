// A whole-file save puts its new file in the target's place only when every key is in
// it: failures made for real (a file-size limit, a folder in the way, a process that
// ends half way, a folder the user may not write) and injected ones leave the target
// byte for byte and no stray file.
#include "core/whole_file_save.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/example_files.h"
#include "support/faulty_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const char kOldFile[] = "[ZIQ upload]\r\nFilename=old.zip\r\nStale=1\r\n[NetSales_3]\r\nID=X\r\n";

// The example's keys, then `entries` NetSales entries.
std::vector<ExampleKey> Keys(int entries = 1) {
  std::vector<ExampleKey> keys(std::begin(kExampleFixedKeys), std::end(kExampleFixedKeys));
  static std::vector<std::string> sections;
  while (int(sections.size()) < entries)
    sections.push_back("NetSales_" + std::to_string(sections.size() + 1));
  for (int i = 0; i < entries; ++i) {
    keys.push_back({sections[i].c_str(), "ID", "GRID-PRO"});
    keys.push_back({sections[i].c_str(), "Info", "Professional edition with printing."});
  }
  return keys;
}

void SaveKeys(const std::string& path, const std::vector<ExampleKey>& keys,
              FileSystem& files = RealFileSystem()) {
  WholeFileSave save(path, files);
  for (const ExampleKey& k : keys) save.Ini().WriteString(k.section, k.key, k.value);
  save.Commit();
}

std::string ErrorOf(const std::function<void()>& save) {
  try {
    save();
  } catch (const FileWriteError& error) {
    return error.what();
  }
  return "no error";
}

// Runs `child` in a forked process and gives its exit status (-1: killed by a signal,
// or killed because it was still running after 20 s).
int InChild(const std::function<int()>& child) {
  const pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the child did not end within 20 s";
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class WholeFileSaving : public testing::Test {
 protected:
  TempFolder folder;
  const std::string path = folder.File("mygrid.inf");
};

TEST_F(WholeFileSaving, writes_the_example_byte_for_byte_and_leaves_nothing_beside_it) {
  for (const bool replacing : {false, true}) {
    if (replacing) WriteBytes(path, kOldFile);
    SaveKeys(path, Keys());
    EXPECT_EQ(ReadBytes(path), kExampleFile) << replacing;
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"mygrid.inf"});
  }
}

TEST_F(WholeFileSaving, a_key_written_again_changes_its_value_in_place) {
  WriteBytes(path, kOldFile);
  WholeFileSave save(path);
  save.Ini().WriteString("A", "k", "1");
  save.Ini().WriteString("B", "k", "2");
  save.Ini().WriteString("a", "K", "three");
  EXPECT_EQ(save.Ini().ReadString("A", "k", ""), "three");
  EXPECT_EQ(ReadBytes(path), kOldFile);
  save.Commit();
  EXPECT_EQ(ReadBytes(path), "[A]\r\nk=three\r\n[B]\r\nk=2\r\n");
}

TEST_F(WholeFileSaving, a_failure_at_any_step_leaves_the_target_as_it_was) {
  const std::vector<ExampleKey> keys = Keys();
  struct Fault {
    std::string what;
    std::function<void(FaultyFileSystem&)> set;
  };
  std::vector<Fault> faults = {
      {"sync", [](FaultyFileSystem& f) { f.failFsync = true; }},
      {"rename", [](FaultyFileSystem& f) { f.failRename = true; }},
      {"permission bits", [](FaultyFileSystem& f) { f.failFchmod = true; }},
      {"close", [](FaultyFileSystem& f) { f.failClose = true; }},
  };
  for (std::size_t k = 1; k <= keys.size(); ++k) {
    faults.push_back(
        {"write " + std::to_string(k), [k](FaultyFileSystem& f) { f.failingWrite = int(k); }});
    // Part of the key written, then a failure; at the last key nothing follows to fail
    // but the rest of that write.
    faults.push_back(
        {"short write " + std::to_string(k), [k](FaultyFileSystem& f) { f.shortWrite = int(k); }});
  }

  for (const bool existed : {true, false}) {
    for (const Fault& fault : faults) {
      SCOPED_TRACE(fault.what + (existed ? ", over a file" : ", no file before"));
      if (existed)
        WriteBytes(path, kOldFile);
      else
        fs::remove(path);
      FaultyFileSystem files;
      fault.set(files);
      const bool permissionsAsked = existed || fault.what != "permission bits";
      EXPECT_EQ(ErrorOf([&] { SaveKeys(path, keys, files); }),
                permissionsAsked ? "Unable to write to " + path : "no error");
      if (!permissionsAsked) continue;  // a new file takes no one's bits
      if (existed) {
        EXPECT_EQ(ReadBytes(path), kOldFile);
      } else {
        EXPECT_FALSE(fs::exists(path));
      }
      EXPECT_EQ(NamesIn(folder.Path()).size(), existed ? 1u : 0u);
    }
  }
}

TEST_F(WholeFileSaving, a_save_ended_without_commit_or_after_a_failed_write_puts_nothing_in_place) {
  WriteBytes(path, kOldFile);
  {
    WholeFileSave save(path);
    save.Ini().WriteString("ZIQ upload", "Filename", "new.zip");
  }
  EXPECT_EQ(ReadBytes(path), kOldFile);
  EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);

  // A caller that catches the error and goes on cannot commit the cut-off file.
  FaultyFileSystem files;
  files.failingWrite = 2;
  WholeFileSave save(path, files);
  save.Ini().WriteString("A", "k", "1");
  EXPECT_THROW(save.Ini().WriteString("A", "l", "2"), IniWriteError);
  EXPECT_THROW(save.Ini().WriteString("A", "m", "3"), IniWriteError);
  EXPECT_THROW(save.Commit(), IniWriteError);
  EXPECT_EQ(ReadBytes(path), kOldFile);
}

TEST_F(WholeFileSaving, a_file_size_limit_leaves_the_old_file_and_reports_the_error) {
  WriteBytes(path, kOldFile);
  const std::vector<ExampleKey> keys = Keys(100);  // far more than the limit below
  const int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{512, 512};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    const std::string error = ErrorOf([&] { SaveKeys(path, keys); });
    return error == "Unable to write to " + path ? 0 : 1;
  });
  EXPECT_EQ(status, 0) << "1: no error or another one";
  EXPECT_EQ(ReadBytes(path), kOldFile);
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"mygrid.inf"});
}

TEST_F(WholeFileSaving,
       a_process_that_ends_at_any_step_leaves_the_whole_old_or_the_whole_new_file) {
  // Every call the save makes to the file system, counted: the process ends at each.
  class EndingFileSystem : public FaultyFileSystem {
   public:
    int endAt = 0, calls = 0;
    void Step() {
      if (++calls == endAt) _exit(7);
    }
    int Open(const char* p, int flags, mode_t mode) override {
      Step();
      return FaultyFileSystem::Open(p, flags, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
      Step();
      return FaultyFileSystem::Write(fd, data, size);
    }
    int Fchmod(int fd, mode_t mode) override {
      Step();
      return FaultyFileSystem::Fchmod(fd, mode);
    }
    int Fsync(int fd) override {
      Step();
      return FaultyFileSystem::Fsync(fd);
    }
    int Close(int fd) override {
      Step();
      return FileSystem::Close(fd);
    }
    int Rename(const char* from, const char* to) override {
      Step();
      return FaultyFileSystem::Rename(from, to);
    }
  };
  const std::vector<ExampleKey> keys = Keys();
  EndingFileSystem counting;
  WriteBytes(path, kOldFile);
  SaveKeys(path, keys, counting);
  const int calls = counting.calls;  // over an existing file, as below
  ASSERT_GT(calls, int(keys.size()));

  for (int k = 1; k <= calls + 1; ++k) {
    SCOPED_TRACE("ends at call " + std::to_string(k));
    // A folder of its own: what an ended save leaves beside the file changes the calls.
    const fs::path own = folder.Path() / std::to_string(k);
    fs::create_directory(own);
    const std::string path = (own / "mygrid.inf").string();
    WriteBytes(path, kOldFile);
    const int status = InChild([&] {
      EndingFileSystem ending;
      ending.endAt = k;
      SaveKeys(path, keys, ending);
      return 0;
    });
    EXPECT_EQ(status, k <= calls ? 7 : 0);
    const std::string after = ReadBytes(path);
    // Up to the rename (the fourth call from the end: then the folder is opened, synced
    // and closed), the old file; once it is made, the new one.
    EXPECT_EQ(after, k <= calls - 3 ? kOldFile : kExampleFile);
  }
  // A new file an ended save left behind does not stop the next save there.
  const std::string path = (folder.Path() / "2" / "mygrid.inf").string();
  ASSERT_EQ(NamesIn(folder.Path() / "2").size(), 2u);
  SaveKeys(path, keys);
  EXPECT_EQ(ReadBytes(path), kExampleFile);
}

TEST_F(WholeFileSaving, a_folder_in_the_new_files_place_is_passed_over) {
  WriteBytes(path, kOldFile);
  fs::create_directory(path + ".tmp~");
  WriteBytes(path + ".tmp~/inside", "x");
  FaultyFileSystem files;
  SaveKeys(path, Keys(), files);
  EXPECT_EQ(ReadBytes(path), kExampleFile);
  EXPECT_EQ(ReadBytes(path + ".tmp~/inside"), "x");
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"mygrid.inf", "mygrid.inf.tmp~"}));
  EXPECT_EQ(files.created, (std::vector<std::string>{path + ".tmp~", path + ".tmp~2"}));
}

TEST_F(WholeFileSaving, a_name_too_long_to_take_a_suffix_is_saved_too) {
  const std::string longest = folder.File(std::string(255 - 4, 'n') + ".inf");
  WriteBytes(longest, kOldFile);
  SaveKeys(longest, Keys());
  EXPECT_EQ(ReadBytes(longest), kExampleFile);
  EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);
}

TEST_F(WholeFileSaving, a_target_that_is_not_a_file_fails_and_is_left_alone) {
  const std::string folderInPlace = folder.File("taken.inf");
  fs::create_directory(folderInPlace);
  const std::string pipe = folder.File("pipe.inf");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string cut = folder.File("cut.inf");
  WriteBytes(cut, kOldFile);
  for (const std::string& target : {folderInPlace, pipe, folder.File("missing") + "/a.inf",
                                    cut + std::string("\0x", 2), std::string()}) {
    // The message ends where a NUL byte in the path is.
    EXPECT_EQ(ErrorOf([&] { SaveKeys(target, Keys()); }),
              "Unable to write to " + target.substr(0, target.find('\0')));
  }
  EXPECT_TRUE(fs::is_directory(folderInPlace));
  EXPECT_TRUE(fs::is_empty(folderInPlace));
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(ReadBytes(cut), kOldFile);
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"taken.inf", "pipe.inf", "cut.inf"}));
}

TEST_F(WholeFileSaving, a_folder_the_user_may_not_write_fails_and_is_left_alone) {
  const std::string locked = folder.File("locked");
  fs::create_directory(locked);
  const std::string target = locked + "/mygrid.inf";
  WriteBytes(target, kOldFile);
  fs::permissions(locked, fs::perms(0755));
  fs::permissions(target, fs::perms(0666));  // the file could be written, its folder not
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() == 0 && !nobody) GTEST_SKIP() << "no unprivileged user";
  auto Save = [&] {
    return ErrorOf([&] { SaveKeys(target, Keys()); }) == "Unable to write to " + target ? 0 : 1;
  };
  const int status = InChild([&] {
    if (geteuid() != 0) return chmod(locked.c_str(), 0555) == 0 ? Save() : 3;
    return setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0 ? Save() : 3;
  });
  fs::permissions(locked, fs::perms(0755));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBytes(target), kOldFile);
  EXPECT_EQ(NamesIn(locked), std::set<std::string>{"mygrid.inf"});
}

TEST_F(WholeFileSaving, a_link_is_written_through_and_stays_a_link) {
  const std::string real = folder.File("real.inf");
  fs::create_directory(folder.File("links"));
  struct Case {
    std::string link, pointsTo;
  } cases[] = {
      {folder.File("absolute.inf"), real},
      {folder.File("links/relative.inf"), "../real.inf"},
      {folder.File("chain.inf"), "absolute.inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    fs::create_symlink(c.pointsTo, c.link);
    WriteBytes(real, kOldFile);
    fs::permissions(real, fs::perms(0640));
    SaveKeys(c.link, Keys());
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
    EXPECT_EQ(ReadBytes(real), kExampleFile);
    EXPECT_EQ(ModeOf(real), 0640u);
  }
  EXPECT_EQ(NamesIn(folder.Path()),
            (std::set<std::string>{"real.inf", "links", "absolute.inf", "chain.inf"}));

  // A link to a file not yet there: the file is made where the link points.
  const std::string dangling = folder.File("dangling.inf");
  fs::create_symlink("later.inf", dangling);
  SaveKeys(dangling, Keys());
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadBytes(folder.File("later.inf")), kExampleFile);
}

TEST_F(WholeFileSaving, the_permission_bits_of_the_file_replaced_are_kept) {
  for (const mode_t mode : {0600u, 0640u, 0604u, 0666u, 0444u}) {
    WriteBytes(path, kOldFile);
    chmod(path.c_str(), mode);
    SaveKeys(path, Keys());
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    EXPECT_EQ(ReadBytes(path), kExampleFile);
  }
  // A new file gets what the user's file-creation mask allows.
  fs::remove(path);
  const mode_t mask = umask(022);
  SaveKeys(path, Keys());
  umask(mask);
  EXPECT_EQ(ModeOf(path), 0644u);
}

}  // namespace
