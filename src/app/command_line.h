#pragma once
// The command line: quillbox [FILE], and options that print and end the program
// before any window (or display) is needed.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// An option that runs instead of the window, such as --version.
struct TCommandLineOption {
  std::string Name;      // "--version"
  std::string Operands;  // how its operands are named in the usage ("FILE..."), or empty
  std::string Purpose;   // one line for --help
  bool TakesOperands = false;
  // Does the work and gives the exit status.
  std::function<int(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err)>
      Run;
};

// What the command line asks for: an option's work, or the window with a file to open.
struct TCommandLine {
  const TCommandLineOption* Option = nullptr;  // nullptr: start the window
  std::vector<std::string> Operands;           // the option's operands
  std::optional<std::string> File;             // the window's file to open at start
  std::string Error;                           // a usage error, when not empty
};

// The program's options, in the order --help lists them.
const std::vector<TCommandLineOption>& CommandLineOptions();

// Reads argv. Options come first; "--" ends them, so a file name may begin with "-".
TCommandLine ParseCommandLine(int argc, const char* const* argv);

// Runs an option, or reports a usage error; gives the exit status. Not for the window.
int RunCommandLineOption(const TCommandLine& command, std::ostream& out, std::ostream& err);
