// Starts the program: the command line first (its commands need no display), then the
// application's title and help file, the main window, the message loop.
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/start_window.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"

namespace {

// Writes all of text to standard output; false with errno set when it cannot.
bool WriteStandardOutput(const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// A command of the command line. What goes to standard output is written at the end,
// so that a write that fails (a full disk, a closed pipe) is seen and named.
int RunCommand(const CommandLine& command) {
  // A closed pipe or a file-size limit fails the write instead of ending the program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::ostringstream out;
  // No Qt application object: the commands use the core alone, and the profile's
  // place comes from the program's file as the system names it.
  const int status = RunCommandLine(command, out, std::cerr);
  if (!WriteStandardOutput(out.str())) {
    std::cerr << "quillbox: cannot write standard output: " << std::strerror(errno) << "\n";
    return kStatusNotDone;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine command = ParseCommandLine(argc, argv);
  if (command.Mode != CommandMode::Window || !command.Error.empty()) return RunCommand(command);

  int qtArgc = 1;  // Qt sees the program's name only
  QApplication app(qtArgc, argv);
  QGuiApplication::setDesktopFileName(ZIQ_APP_ID);
  SetUpApplication();
  std::unique_ptr<TFormZIQMain> window = StartMainWindow(command.File());
  return app.exec();
}
