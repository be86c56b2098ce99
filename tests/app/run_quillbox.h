#pragma once
// Runs the built quillbox as a user runs it from a script: a child process with no
// display of any kind (a window would make Qt give up), its standard input fed from a
// pipe and its output caught in files, or its standard output made to fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

extern char** environ;

struct QuillboxRun {
  int status = -1;
  std::string out, err;
};

// How standard output fails, if at all.
enum class StandardOutput {
  File,        // a file, read back into QuillboxRun::out
  ClosedPipe,  // a pipe nobody reads: EPIPE
  FullFile,    // a file the child may not grow (RLIMIT_FSIZE 0): EFBIG
};

struct QuillboxRunSetup {
  std::string in;  // standard input, through a pipe
  StandardOutput out = StandardOutput::File;
  long fileSizeLimit = -1;  // RLIMIT_FSIZE for every file the child writes, or none
  std::string dir;          // the working folder, when not the test's own
};

// Runs the program at `program` (the built one unless told) with the arguments.
// Fails the test if it runs longer than a generous deadline.
inline QuillboxRun RunQuillbox(const std::vector<std::string>& args, const TempFolder& folder,
                               const std::string& program = ZIQ_QUILLBOX,
                               const QuillboxRunSetup& setup = {}) {
  const std::string outPath = folder.File("stdout.txt"), errPath = folder.File("stderr.txt");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    if (var.rfind("DISPLAY=", 0) == 0 || var.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        var.rfind("QT_QPA_PLATFORM=", 0) == 0)
      continue;
    env.push_back(var);
  }
  env.push_back("QT_QPA_PLATFORM=xcb");  // no X server to reach: Qt would abort
  std::vector<std::string> argStrings = {program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // A full standard output leaves no room in files for the error either: it comes
  // through a pipe then, which holds a line or two.
  const bool errPipe = setup.out == StandardOutput::FullFile;
  int input[2], output[2] = {-1, -1}, error[2] = {-1, -1};
  QuillboxRun run;
  if (pipe(input) != 0 || (setup.out == StandardOutput::ClosedPipe && pipe(output) != 0) ||
      (errPipe && pipe(error) != 0)) {
    ADD_FAILURE() << "no pipe";
    return run;
  }
  // Nobody reads what the child writes, from its start on.
  if (setup.out == StandardOutput::ClosedPipe) close(output[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    dup2(input[0], 0);
    close(input[0]);
    close(input[1]);
    int out = output[1];
    if (setup.out != StandardOutput::ClosedPipe)
      out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = errPipe ? error[1] : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errPipe) close(error[0]);
    if (!setup.dir.empty() && chdir(setup.dir.c_str()) != 0) _exit(126);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    const long limit = setup.out == StandardOutput::FullFile ? 0 : setup.fileSizeLimit;
    if (limit >= 0) {
      const struct rlimit size = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(126);
    }
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(input[0]);
  if (setup.out == StandardOutput::ClosedPipe) close(output[1]);
  if (errPipe) close(error[1]);
  if (pid < 0) {
    close(input[1]);
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }
  // Small inputs fit the pipe's buffer; the child reads them when it will.
  signal(SIGPIPE, SIG_IGN);
  for (std::size_t done = 0; done < setup.in.size();) {
    const ssize_t wrote = write(input[1], setup.in.data() + done, setup.in.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  close(input[1]);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      ADD_FAILURE() << "quillbox did not end within 60 s";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  if (setup.out != StandardOutput::ClosedPipe) run.out = ReadBytes(outPath);
  if (errPipe) {
    char buffer[4096];
    for (ssize_t got; (got = read(error[0], buffer, sizeof buffer)) > 0;)
      run.err.append(buffer, static_cast<std::size_t>(got));
    close(error[0]);
  } else {
    run.err = ReadBytes(errPath);
  }
  return run;
}
