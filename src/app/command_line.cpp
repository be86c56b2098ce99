/*
 * Parses the argument list into a CommandLine and then runs it. The kOptions table feeds the
 * parser, the --help text and CommandLineOptions, so a row added there is listed everywhere; its
 * effect still needs a case in ModeOf and in the switch of ParseCommandLine. ParseCommandLine
 * stops at the first error in a single argument and runs the whole-line checks of WhyNotUsable
 * last, unless --help or --version was given. RunCommandLine prints any error with a hint on err,
 * or passes the mode's operands to the matching command.
 */
#include "app/command_line.h"

#include <ostream>

#include "app/check_command.h"
#include "app/key_commands.h"
#include "app/output_text.h"
#include "app/set_command.h"
#include "app/version.h"

namespace {

const char* const kProgram = "quillbox";

enum class OptionId { Check, Json, Set, Unset, Output, Profile, DryRun, Get, List, Help, Version };

// Pairs the id the parser switches on with the row that CommandLineOptions and the help show.
struct Option {
  OptionId Id;
  CommandLineOption Shown;
};

// The one table of options, in the order --help lists them.
const Option kOptions[] = {
    {OptionId::Check,
     {"--check", nullptr,
      "check each FILE for what the archive would turn back, or read as another value; "
      "one finding a line"}},
    {OptionId::Set,
     {"--set", "KEY=VALUE",
      "set a field (KEY as the file names it: Version, Versions available/Delphi 1.0, "
      "NetSales_1/ID) in FILE, or in empty fields without FILE, and write OUT; repeatable"}},
    {OptionId::Unset,
     {"--unset", "KEY",
      "empty a text, pick no item of a choice, set a flag to N; NetSales_N deletes entry N "
      "and moves the ones after it up; repeatable"}},
    {OptionId::Output,
     {"--output", "OUT", "the file --set and --unset write; - for standard output"}},
    {OptionId::Profile,
     {"--profile", "FILE", "take the \"Uploader\" section from FILE, not the uploader profile"}},
    {OptionId::DryRun,
     {"--dry-run", nullptr,
      "with --set or --unset: print the changes and the findings, and write nothing"}},
    {OptionId::Json,
     {"--json", nullptr, "with --check, --set or --unset: the findings as JSON (see quillbox(1))"}},
    {OptionId::Get,
     {"--get", nullptr, "print the value of each KEY... in FILE (last), one a line"}},
    {OptionId::List, {"--list", nullptr, "print every key of FILE the wizard reads, as KEY=VALUE"}},
    {OptionId::Help, {"--help", nullptr, "show this help and exit"}},
    {OptionId::Version, {"--version", nullptr, "show the program's version and exit"}},
};

// Exact, case-sensitive match on the whole name; a null result means an unknown option. The parser
// also uses it to test whether the next argument could serve as a value.
const Option* FindOption(const std::string& name) {
  for (const Option& option : kOptions)
    if (name == option.Shown.Name) return &option;
  return nullptr;
}

// Text from the given column on, wrapped at blanks to fit 79 columns; the first line
// continues where the output stands.
void PrintWrapped(std::ostream& out, const std::string& text, std::size_t column) {
  // Words are added to the current line while column plus line plus one blank plus word stays
  // within 79. A single word longer than that still goes on a line of its own, because an empty
  // line always takes it.
  std::string line;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // With column 22, a line of 50 characters and a word of 7, the total is 22 + 50 + 1 + 7 = 80,
    // so the line is flushed and the word starts the next line, indented to column 22.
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
      << "       " << kProgram << " --check [--json] FILE...\n"
      << "       " << kProgram
      << " [--set KEY=VALUE]... [--unset KEY]... [--dry-run] [--json]\n"
         "                [--profile FILE] --output OUT [FILE]\n"
      << "       " << kProgram << " --get KEY... FILE\n"
      << "       " << kProgram << " --list FILE\n"
      << "Builds upload information files (.inf) for the ZIQ component archive. Without\n"
         "options the window opens FILE, when given; for the commands FILE - is standard\n"
         "input.\n\n"
         "Options:\n";
  // A name of 20 characters or fewer is padded to column 22, which keeps at least one blank before
  // the help. For example, "  --set KEY=VALUE" is 17 characters and gets five blanks. A name of 21
  // or more goes on a line of its own instead.
  const std::size_t helpColumn = 22;
  for (const Option& option : kOptions) {
    std::string name = std::string("  ") + option.Shown.Name;
    if (option.Shown.Value) name += std::string(" ") + option.Shown.Value;
    // A long form gets its help on a line of its own.
    if (name.size() + 1 < helpColumn)
      out << name << std::string(helpColumn - name.size(), ' ');
    else
      out << name << "\n" << std::string(helpColumn, ' ');
    PrintWrapped(out, option.Shown.Help, helpColumn);
  }
  out << "\nExit status: 0 done, and nothing but notes found; 1 done, with problems or\n"
         "warnings found; 2 not done (the reason on standard error).\n";
}

// The mode an option selects, or Window for one that selects none.
CommandMode ModeOf(OptionId id) {
  // Json, Help and Version fall to the default and select no mode, so they can be combined with
  // any mode's options.
  switch (id) {
    case OptionId::Check:
      return CommandMode::Check;
    case OptionId::Set:
    case OptionId::Unset:
    case OptionId::Output:
    case OptionId::Profile:
    case OptionId::DryRun:
      return CommandMode::Write;
    case OptionId::Get:
      return CommandMode::Get;
    case OptionId::List:
      return CommandMode::List;
    default:
      return CommandMode::Window;
  }
}

// ShownText is applied to the name before it is quoted.
std::string Quoted(const std::string& name) {
  return "'" + ShownText(name) + "'";
}

// The checks that need the whole line: the mode's operands and the options it takes.
std::string WhyNotUsable(const CommandLine& command, const std::string& modeName) {
  // Write mode accepts --dry-run without --output. An explicit empty value, as in "--output=", is
  // rejected here rather than in the parser.
  const std::size_t operands = command.Operands.size();
  switch (command.Mode) {
    case CommandMode::Window:
      if (operands > 1) return "one FILE at most, to open in the window";
      break;
    case CommandMode::Check:
      if (operands == 0) return "'--check' needs a FILE to check";
      break;
    case CommandMode::Write:
      if (operands > 1) return "one FILE at most, to start from";
      if (!command.Output && !command.DryRun)
        return "'" + modeName + "' needs --output OUT: the file to write, or - for standard output";
      if (command.Output && command.Output->empty()) return "'--output' needs a file name";
      if (command.Profile && command.Profile->empty()) return "'--profile' needs a file name";
      break;
    case CommandMode::Get:
      if (operands < 2) return "'--get' needs a KEY and then the FILE to read it from";
      break;
    case CommandMode::List:
      if (operands != 1) return "'--list' needs one FILE";
      break;
    default:
      break;
  }
  // --json on its own leaves the mode as Window, so "quillbox --json FILE" is refused here.
  if (command.Json && command.Mode != CommandMode::Check && command.Mode != CommandMode::Write)
    return "'--json' works with --check, --set and --unset only";
  return {};
}

}  // namespace

const std::vector<CommandLineOption>& CommandLineOptions() {
  // Built once, on the first call, from kOptions in table order. The function-local static makes
  // that first build happen exactly once.
  static const std::vector<CommandLineOption> options = [] {
    std::vector<CommandLineOption> shown;
    for (const Option& option : kOptions) shown.push_back(option.Shown);
    return shown;
  }();
  return options;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine command;
  // Skips the program name whenever one exists; with argc 0 the list is empty.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  bool help = false, version = false;
  std::string modeName;  // the first option that chose the mode
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-", an empty argument, anything not starting with a dash, and everything after "--"
    // are operands. Operands may therefore sit between options.
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      command.Operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Only arguments starting with "--" are split, and only at the first '=', so "--set=A=B" gives
    // name "--set" and value "A=B". A single-dash argument is looked up whole, and since the table
    // holds only "--" names it is reported as unknown.
    const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option) {
      command.Error = "unknown option " + Quoted(name);
      return command;
    }
    std::string value;
    if (option->Shown.Value) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size() && !FindOption(args[i + 1].substr(0, args[i + 1].find('=')))) {
        value = args[++i];
      } else {
        command.Error = "option " + Quoted(name) + " needs a value (" + option->Shown.Value + ")";
        return command;
      }
    } else if (equals != std::string::npos) {
      command.Error = "option " + Quoted(name) + " takes no value";
      return command;
    }

    const CommandMode mode = ModeOf(option->Id);
    // The first option with a mode fixes both the mode and modeName. An option of a different mode
    // later is refused, so "--check --get" gives "'--get' cannot be used with '--check'", while
    // "--set" followed by "--output" is accepted.
    if (mode != CommandMode::Window) {
      if (command.Mode != CommandMode::Window && command.Mode != mode) {
        command.Error = Quoted(name) + " cannot be used with " + Quoted(modeName);
        return command;
      }
      if (command.Mode == CommandMode::Window) modeName = name;
      command.Mode = mode;
    }
    switch (option->Id) {
      case OptionId::Help:
        help = true;
        break;
      case OptionId::Version:
        version = true;
        break;
      case OptionId::Json:
        command.Json = true;
        break;
      case OptionId::DryRun:
        command.DryRun = true;
        break;
      case OptionId::Set:
      case OptionId::Unset:
        // Edits keep the order in which --set and --unset appear; the flag is true for an unset.
        command.Edits.push_back({option->Id == OptionId::Unset, value});
        break;
      case OptionId::Output:
      case OptionId::Profile: {
        std::optional<std::string>& slot =
            option->Id == OptionId::Output ? command.Output : command.Profile;
        // A second --output or --profile is refused even when it repeats the same value.
        if (slot) {
          command.Error = Quoted(name) + " given twice";
          return command;
        }
        slot = value;
        break;
      }
      default:
        break;
    }
  }
  // Help wins when both are given. A parse error found earlier still wins over both, because those
  // errors return before this point.
  if (help || version) {
    // As other tools do, these answer whatever else the line holds.
    command.Mode = help ? CommandMode::Help : CommandMode::Version;
    return command;
  }
  // An empty string means the line is usable.
  command.Error = WhyNotUsable(command, modeName);
  return command;
}

int RunCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
  // Any error returns not done before a mode is looked at, so no command runs.
  if (!command.Error.empty()) {
    err << kProgram << ": " << command.Error << "\nTry '" << kProgram
        << " --help' for more information.\n";
    return kStatusNotDone;
  }
  switch (command.Mode) {
    case CommandMode::Help:
      PrintUsage(out);
      return kStatusDone;
    case CommandMode::Version:
      out << kProgram << " " << kProgramVersion << "\n";
      return kStatusDone;
    case CommandMode::Check:
      return RunCheckCommand(command.Operands, command.Json, out, err);
    case CommandMode::Write:
      return RunWriteCommand(command, out, err);
    case CommandMode::Get:
      return RunGetCommand(command.Operands, out, err);
    case CommandMode::List:
      // front() has an element here, because WhyNotUsable sets an error unless List has exactly
      // one operand.
      return RunListCommand(command.Operands.front(), out, err);
    case CommandMode::Window:
      break;
  }
  // Window mode does no work here and reports done.
  return kStatusDone;
}
