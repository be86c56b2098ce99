#include "app/command_line.h"

#include <ostream>

#include "app/check_command.h"
#include "app/set_command.h"
#include "app/version.h"

namespace {
const char* const kProgram = "quillbox";

// Text from the given column on, wrapped at blanks to fit a terminal of 80 columns;
// the first line continues where the output stands.
void PrintWrapped(std::ostream& out, const std::string& text, std::size_t column) {
  std::string line;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && column + line.size() + 1 + word.size() > 79) {
      out << line << "\n" << std::string(column, ' ');
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  out << line << "\n";
}

void PrintUsage(std::ostream& out) {
  out << "Usage: " << kProgram << " [FILE]\n"
      << "Builds upload information files (.inf) for the ZIQ component archive.\n"
      << "FILE, when given, is an upload information file to open at start.\n\nOptions:\n";
  const std::size_t purposeColumn = 20;
  for (const TCommandLineOption& option : CommandLineOptions()) {
    std::string name = "  " + option.Name;
    if (!option.Operands.empty()) name += " " + option.Operands;
    // A long form gets its purpose on a line of its own.
    if (name.size() < purposeColumn)
      out << name << std::string(purposeColumn - name.size(), ' ');
    else
      out << name << "\n" << std::string(purposeColumn, ' ');
    PrintWrapped(out, option.Purpose, purposeColumn);
  }
}

std::vector<TCommandLineOption> MakeOptions() {
  std::vector<TCommandLineOption> options;
  options.push_back({"--help", "", "show this help and exit", false,
                     [](const std::vector<std::string>&, std::ostream& out, std::ostream&) {
                       PrintUsage(out);
                       return 0;
                     }});
  options.push_back({"--version", "", "show the program's version and exit", false,
                     [](const std::vector<std::string>&, std::ostream& out, std::ostream&) {
                       out << kProgram << " " << kProgramVersion << "\n";
                       return 0;
                     }});
  options.push_back({"--check", "[--json] FILE...",
                     "check upload information files for what the archive would reject; "
                     "--json prints the findings as one JSON array",
                     true,
                     [](const std::vector<std::string>& operands, std::ostream& out,
                        std::ostream& err) { return RunCheckCommand(operands, out, err); }});
  options.push_back({"--set", "KEY=VALUE [--set KEY=VALUE ...] --output OUT [--json] [FILE]",
                     "write OUT: FILE (or empty fields) with each KEY set to VALUE, the "
                     "uploader's section from the uploader profile; then check OUT",
                     true,
                     [](const std::vector<std::string>& operands, std::ostream& out,
                        std::ostream& err) { return RunSetCommand(operands, out, err); }});
  return options;
}

const TCommandLineOption* FindOption(const std::string& name) {
  for (const TCommandLineOption& option : CommandLineOptions())
    if (option.Name == name) return &option;
  return nullptr;
}
}  // namespace

const std::vector<TCommandLineOption>& CommandLineOptions() {
  static const std::vector<TCommandLineOption> options = MakeOptions();
  return options;
}

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  TCommandLine command;
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  auto next = args.begin();
  if (next != args.end() && *next != "--" && next->size() > 1 && (*next)[0] == '-') {
    command.Option = FindOption(*next);
    if (!command.Option) {
      command.Error = "unknown option '" + *next + "'";
      return command;
    }
    command.Operands.assign(next + 1, args.end());
    if (!command.Option->TakesOperands && !command.Operands.empty())
      command.Error = "'" + command.Option->Name + "' takes no operands";
    return command;
  }
  if (next != args.end() && *next == "--") ++next;
  if (args.end() - next > 1)
    command.Error = "one FILE at most";
  else if (next != args.end())
    command.File = *next;
  return command;
}

int RunCommandLineOption(const TCommandLine& command, std::ostream& out, std::ostream& err) {
  if (!command.Error.empty()) {
    err << kProgram << ": " << command.Error << "\nTry '" << kProgram << " --help'.\n";
    return 2;
  }
  return command.Option->Run(command.Operands, out, err);
}
