#include "app/command_line.h"

#include <ostream>

#include "app/check_command.h"

namespace {
const char* const kProgram = "quillbox";

void PrintUsage(std::ostream& out) {
  out << "Usage: " << kProgram << " [FILE]\n"
      << "Builds upload information files (.inf) for the ZIQ component archive.\n"
      << "FILE, when given, is an upload information file to open at start.\n\nOptions:\n";
  for (const TCommandLineOption& option : CommandLineOptions()) {
    std::string name = option.Name;
    if (!option.Operands.empty()) name += " " + option.Operands;
    out << "  " << name << std::string(name.size() < 18 ? 18 - name.size() : 1, ' ')
        << option.Purpose << "\n";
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
                       out << kProgram << " " << ZIQ_VERSION << "\n";
                       return 0;
                     }});
  options.push_back({"--check", "FILE...",
                     "check upload information files for what the archive would reject", true,
                     [](const std::vector<std::string>& files, std::ostream& out,
                        std::ostream& err) { return RunCheckCommand(files, out, err); }});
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
