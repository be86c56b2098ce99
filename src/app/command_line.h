#pragma once
// The command line: quillbox [FILE] starts the window; the options check, read and
// write upload information files without one. One table holds every option; options
// come in any order, before or after the operands, as --opt VALUE or --opt=VALUE, and
// "--" ends them.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

enum class CommandMode { Window, Help, Version, Check, Write, Get, List };

// One --set KEY=VALUE or --unset KEY, in the order given.
struct FieldEdit {
  bool Unset = false;
  std::string Text;  // "KEY=VALUE", or "KEY" to unset
};

struct CommandLine {
  CommandMode Mode = CommandMode::Window;
  std::vector<std::string> Operands;  // FILE..., or KEY... FILE for --get
  std::vector<FieldEdit> Edits;
  std::optional<std::string> Output;   // --output OUT ("-": standard output)
  std::optional<std::string> Profile;  // --profile FILE
  bool Json = false;
  bool DryRun = false;
  std::string Error;  // a usage error, when not empty
  // The program's file, whose folder holds the uploader profile; empty: the running one.
  std::string ProgramFile;
  // The window's file to open at start.
  std::optional<std::string> File() const {
    if (Mode != CommandMode::Window || Operands.empty()) return std::nullopt;
    return Operands.front();
  }
};

// An option as --help lists it.
struct CommandLineOption {
  const char* Name;   // "--output"
  const char* Value;  // how its value is named ("OUT"), or nullptr when it takes none
  const char* Help;   // for --help
};

// Every option, in the order --help lists them.
const std::vector<CommandLineOption>& CommandLineOptions();

CommandLine ParseCommandLine(int argc, const char* const* argv);

// Runs a command that is not the window, or reports a usage error: usage errors and
// reasons on err, each line beginning "quillbox: "; gives the exit status: 0 done with
// nothing but notes, 1 done with problems or warnings, 2 not done.
int RunCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err);

// The exit statuses.
inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFound = 1;
inline constexpr int kStatusNotDone = 2;
