// quillbox --check, run as a user runs it: the built program, without a display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/temp_folder.h"
#include "example_files.h"

extern char** environ;

namespace {

struct TRun {
  int status = -1;
  std::string out, err;
};

// Runs quillbox with the arguments, with no display of any kind: a window would make
// Qt give up. Fails the test if it runs longer than a generous deadline.
TRun RunQuillbox(const std::vector<std::string>& args, const TempFolder& folder) {
  const std::string outPath = folder.File("stdout.txt"), errPath = folder.File("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    if (var.rfind("DISPLAY=", 0) == 0 || var.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        var.rfind("QT_QPA_PLATFORM=", 0) == 0)
      continue;
    env.push_back(var);
  }
  env.push_back("QT_QPA_PLATFORM=xcb");  // no X server to reach: Qt would abort
  std::vector<std::string> argStrings = {ZIQ_QUILLBOX};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  TRun run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ZIQ_QUILLBOX, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << ZIQ_QUILLBOX;
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      ADD_FAILURE() << "quillbox --check did not end within 60 s";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

// The example with four faults the check finds.
std::string FlawedFile() {
  std::string file = kExampleFile;
  auto replace = [&file](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("Filename=mygrid.zip", "Filename=MyGrid.zip");
  replace("Author E-mail=\r\n", "Author E-mail=a.sample at mail\r\n");
  replace("[Versions available]\r\nDelphi 1.0=", "[Versions available]\r\nDelphi 1.0=mygrid.zip");
  file += "[NetSales_2]\r\nID=GRID-PRO\r\nInfo=Again.\r\n";
  return file;
}

class app_check_command : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(app_check_command, the_example_upload_gives_no_finding_and_status_0) {
  const std::string path = folder.File("mygrid.inf");
  WriteBytes(path, kExampleFile);
  const TRun run = RunQuillbox({"--check", path}, folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(app_check_command, a_flawed_upload_gives_one_line_a_finding_and_status_1) {
  const std::string path = folder.File("flawed.inf");
  WriteBytes(path, FlawedFile());
  const TRun run = RunQuillbox({"--check", path}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, path +
                         ": page 1, Author E-mail: This is not an e-mail address: type it as "
                         "name@host.domain, or leave it empty.\n" +
                         path +
                         ": page 2, Filename: The file name has capital letters: ZIQ names its "
                         "files in small letters only.\n" +
                         path +
                         ": page 7, Delphi 1.0: This names the file being uploaded: give the file "
                         "made for this other target.\n" +
                         path +
                         ": page 9, NetSales_2 ID: Entry 2 has the same product ID as entry 1: "
                         "give each product its own, or delete the one too many.\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(app_check_command, names_what_the_window_cannot_keep_of_a_file_and_what_save_does) {
  std::string file = kExampleFile;
  auto replace = [&file](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("File Status=Freeware", "File Status=Gratis");
  replace("Additional info=Text file ( extension txt )", "Additional info=PDF file");
  replace("Author name=A. Sample", "Author name=" + std::string(81, 'a'));
  replace("ID=GRID-PRO\r\nInfo=Professional edition with printing.\r\n", "ID=GRID-PRO\r\n");
  file += "[NetSales_3]\r\nID=GRID-ENT\r\nInfo=Enterprise edition.\r\n";
  const std::string path = folder.File("unkept.inf");
  WriteBytes(path, file);
  const TRun run = RunQuillbox({"--check", path}, folder);
  EXPECT_EQ(run.status, 1);
  const std::string at = path + ": page ";
  EXPECT_EQ(run.out,
            at +
                "1, Author name: The file's value has 81 characters, more than the 80 this "
                "field lets you type: the wizard keeps it, and Save will write it, whole.\n" +
                at +
                "3, File Status: No file status is chosen: pick Freeware, Shareware or "
                "Document.\n" +
                at +
                "3, File Status: The file's value \"Gratis\" is none of the list's items, so "
                "the list shows none, and Save will write the key empty unless you pick one.\n" +
                at +
                "4, Additional info: The file's value \"PDF file\" is none of the list's "
                "items, so the list shows none, and Save will write the key empty unless you "
                "pick one.\n" +
                at +
                "9, NetSales_1 Info: Entry 1 has no Info key, so its description reads as "
                "\"Nothing more\", which Save will write.\n" +
                at +
                "9, NetSales_3: This section comes after the end of the NetSales list, which "
                "ends where NetSales_2 is missing: the wizard does not show it, and Save will "
                "leave it out.\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(app_check_command, a_file_that_cannot_be_read_is_named_with_the_reason_and_status_2) {
  const std::string good = folder.File("mygrid.inf"), flawed = folder.File("flawed.inf");
  const std::string missing = folder.File("missing.inf");
  WriteBytes(good, kExampleFile);
  WriteBytes(flawed, FlawedFile());

  TRun run = RunQuillbox({"--check", missing}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, missing + ": cannot be read: No such file or directory\n");

  // The other files are still checked; the unreadable one decides the status.
  run = RunQuillbox({"--check", good, missing, flawed, folder.Path().string()}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << run.out;
  EXPECT_EQ(run.out.rfind(flawed + ": page 1, ", 0), 0u) << run.out;
  EXPECT_EQ(run.err, missing + ": cannot be read: No such file or directory\n" +
                         folder.Path().string() + ": cannot be read: it is a folder\n");

  // A named pipe is refused at once instead of waiting for a writer.
  const std::string pipe = folder.File("pipe.inf");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  run = RunQuillbox({"--check", pipe}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, pipe + ": cannot be read: Not a regular file\n");

  run = RunQuillbox({"--check"}, folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err, "");
}

}  // namespace
