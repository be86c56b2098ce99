// The command line, run as a user or a script runs it: the built program, without a
// display, from a folder of its own (where its uploader profile lies is up to each
// case). One table of command lines: arguments, standard input, what is expected on
// standard output and error, the exit status, and the bytes of the files written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/json_value.h"
#include "app/run_quillbox.h"
#include "support/example_files.h"

namespace {

// The example file with some of its text replaced, each piece found once.
std::string ExampleWith(const std::vector<std::pair<std::string, std::string>>& changes) {
  // The copy is edited, so kExampleFile stays the baseline the cases compare with.
  std::string file = kExampleFile;
  // Changes apply in order, each to the text the earlier ones left. Each replaces only the first
  // place its piece occurs, so a piece that occurs twice must carry enough context, such as a
  // section header, to hit the right one.
  for (const auto& [from, to] : changes) {
    const std::size_t at = file.find(from);
    // A piece that is not found fails the test with the piece named, but the remaining changes
    // still apply. One stale piece therefore does not hide what the others do.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) file.replace(at, from.size(), to);
  }
  return file;
}

// The example with four faults the check finds.
std::string FlawedFile() {
  // The same four faults as the check test's: a capitalised name, an address in the wrong form,
  // the upload's own file named under another target, and a second entry repeating GRID-PRO.
  return ExampleWith({{"Filename=mygrid.zip", "Filename=MyGrid.zip"},
                      {"Author E-mail=\r\n", "Author E-mail=a.sample at mail\r\n"},
                      {"[Versions available]\r\nDelphi 1.0=",
                       "[Versions available]\r\nDelphi 1.0=mygrid.zip"}}) +
         "[NetSales_2]\r\nID=GRID-PRO\r\nInfo=Again.\r\n";
}

// A profile that differs from the example file's "Uploader" section in every key.
const char* const kOtherProfile =
    "[Uploader]\r\n"
    "Author name=B. Other\r\n"
    "Author E-mail=b.other@mail.example\r\n"
    "Author URL=http://other.example/\r\n";

// The example as it reads once the profile's values replace its Uploader section. The example's
// four uploader lines, including "Author name was", give way to the profile's three key lines,
// stripped of the profile's header. changes is taken by value, so adding to it leaves the caller's
// list alone.
std::string ExampleWithOtherUploader(std::vector<std::pair<std::string, std::string>> changes) {
  changes.push_back(
      {"Author name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n"
       "Author name was=A. Sampel\r\n",
       std::string(kOtherProfile).substr(std::string("[Uploader]\r\n").size())});
  return ExampleWith(changes);
}

// Every file a case may start from, in each case's own folder; "{D}" in arguments and
// expectations stands for that folder.
struct NamedBytes {
  std::string name, bytes;
};
// Written afresh into each case's folder. "dir.inf/keep" makes dir.inf a folder, so reading or
// writing it as a file fails. "-odd.inf" begins with a dash, so it can only be a FILE after "--".
std::vector<NamedBytes> Fixtures() {
  return {
      {"good.inf", kExampleFile},
      {"-odd.inf", kExampleFile},
      {"flawed.inf", FlawedFile()},
      // A value that would colour a terminal.
      {"esc.inf", ExampleWith({{"File Status=Freeware", "File Status=\x1b[31mRED"}})},
      // Only notes: a value longer than its field lets a person type, kept whole.
      {"notes.inf",
       ExampleWith({{"Author name=A. Sample", "Author name=" + std::string(81, 'a')}})},
      {"yes.inf", ExampleWith({{"Delphi 2.0=Y", "Delphi 2.0=yes"}})},
      {"two.inf",
       kExampleFile + std::string("[NetSales_2]\r\nID=GRID-STD\r\nInfo=Standard.\r\n"
                                  "[NetSales_3]\r\nID=GRID-ENT\r\nInfo=Enterprise.\r\n")},
      {"nonote.inf", ExampleWith({{"Note=Free for any use.\r\n", ""}})},
      {"other.ini", kOtherProfile},
      {"dir.inf/keep", ""},
  };
}

// Exactly is byte equality. Matching is a regex searched anywhere in the output, so a pattern must
// use ^ and $ to pin the whole stream.
enum class Shown { Exactly, Matching };

struct Expected {
  std::string text;
  Shown shown = Shown::Exactly;
};
// Wraps a pattern for the out or err slot of a case. Matching("") matches any output at all.
Expected Matching(const std::string& pattern) {
  return {pattern, Shown::Matching};
}

// One row of the table. status is the exit status expected. written lists files checked after the
// run, either by exact bytes or by absence. setup gives standard input, the kind of standard
// output and a file-size limit. extra adds files to the fixtures for this case.
struct CommandCase {
  std::string what;
  std::vector<std::string> args;
  Expected out, err;
  int status;
  std::vector<NamedBytes> written = {};  // files expected after it; "\n-" for none
  QuillboxRunSetup setup = {};
  std::vector<NamedBytes> extra = {};  // files of this case alone; "\nfifo" makes a named pipe
};

// Used wherever a refused command must leave OUT uncreated, as in the usage errors that name
// --output.
const std::string kNone = "\n-";

// Each helper returns a setup with one member set and the others at their defaults, for the setup
// slot of a case.
QuillboxRunSetup In(const std::string& bytes) {
  QuillboxRunSetup setup;
  setup.in = bytes;
  return setup;
}
QuillboxRunSetup Out(StandardOutput kind) {
  QuillboxRunSetup setup;
  setup.out = kind;
  return setup;
}
// Passed to the run as fileSizeLimit. The case "past a file-size limit" sets 300 bytes, and
// expects File too large and no o.inf left behind.
QuillboxRunSetup Limit(long bytes) {
  QuillboxRunSetup setup;
  setup.fileSizeLimit = bytes;
  return setup;
}
// Usage errors end with this hint. Refusals of a value or of a file, such as an empty or unknown
// key, end without it.
const std::string kTry = "Try 'quillbox --help' for more information.\n";

// Every "{D}" becomes the case's folder. 3 is the length of "{D}", and each search starts again
// from the beginning of the text.
std::string Replaced(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find("{D}")) != std::string::npos;) text.replace(at, 3, folder);
  return text;
}

// Check runs one row. Compare judges one stream against what the row expects.
class Commands : public ::testing::Test {
 protected:
  // Runs one case in a fresh folder holding the program and the fixtures.
  void Check(const CommandCase& c) {
    // Labels every failure inside Check with the row's description, since many rows run inside one
    // test.
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so files one case writes never reach another.
    TempFolder folder;
    const std::string program = folder.File("quillbox");
    std::error_code error;
    // The program is linked into the folder because it looks for uploader.ini beside itself. A
    // case's extra uploader.ini then lies beside the program, and cases without one find none in
    // that place. Copying is used when the link fails.
    std::filesystem::create_hard_link(ZIQ_QUILLBOX, program, error);
    if (error) std::filesystem::copy_file(ZIQ_QUILLBOX, program);
    std::vector<NamedBytes> files = Fixtures();
    // A case's own files are written after the fixtures.
    files.insert(files.end(), c.extra.begin(), c.extra.end());
    for (const NamedBytes& file : files) {
      // Here "\nfifo" is a marker, not bytes: a named pipe is made instead, and ASSERT ends this
      // row's Check if mkfifo fails.
      if (file.bytes == "\nfifo") {
        ASSERT_EQ(mkfifo(folder.File(file.name).c_str(), 0600), 0);
        continue;
      }
      // Parent folders are made first, so names with a slash, such as dir.inf/keep and
      // uploader.ini/in-its-place, leave a folder where a file would be looked for.
      std::filesystem::create_directories(
          std::filesystem::path(folder.File(file.name)).parent_path());
      WriteBytes(folder.File(file.name), file.bytes);
    }
    const std::string d = folder.Path().string();
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(Replaced(arg, d));
    QuillboxRunSetup setup = c.setup;
    // Standard input may name the folder too, as any argument may.
    setup.in = Replaced(setup.in, d);
    // The run starts in the case's folder, so a relative FILE such as -odd.inf is found there.
    setup.dir = d;
    const QuillboxRun run = RunQuillbox(args, folder, program, setup);
    // On a wrong status, standard error is printed with the failure, since it usually says why.
    EXPECT_EQ(run.status, c.status) << run.err;
    Compare("standard output", run.out, c.out, d);
    Compare("standard error", run.err, c.err, d);
    // Each listed file is checked after the run. kNone asks for its absence; anything else asks
    // for exactly those bytes.
    for (const NamedBytes& file : c.written) {
      const std::string path = folder.File(file.name);
      if (file.bytes == kNone)
        EXPECT_FALSE(std::filesystem::exists(path)) << file.name;
      else
        EXPECT_EQ(ReadBytes(path), file.bytes) << file.name;
    }
  }

  // The placeholder is replaced before comparing, in patterns as well. A failed search prints the
  // output it was run on.
  static void Compare(const char* stream, const std::string& got, const Expected& expected,
                      const std::string& folder) {
    const std::string text = Replaced(expected.text, folder);
    if (expected.shown == Shown::Exactly)
      EXPECT_EQ(got, text) << stream;
    else
      EXPECT_TRUE(std::regex_search(got, std::regex(text))) << stream << ":\n" << got;
  }
};

// The four findings of the flawed file, as lines.
std::string FlawedFindings(const std::string& file) {
  return file +
         ":25: error: page 1, Author E-mail: This is not an e-mail address: type it as "
         "name@host.domain, or leave it empty.\n" +
         file +
         ":2: error: page 2, File name: The file name has capital letters: ZIQ names its "
         "files in small letters only.\n" +
         file +
         ":19: error: page 7, Delphi 1.0x: This names the file being uploaded: give the file "
         "made for this other target.\n" +
         file +
         ":32: error: page 9, Product ID: Entry 2 has the same product ID as entry 1: give "
         "each product its own, or delete the one too many.\n";
}

// Statuses across the table: 0 when done with at most notes, 1 when a warning or error is found,
// and 2 when the command cannot run or a file cannot be read or written. The profile cases and
// "only notes" exit 0 though they print a note.
TEST_F(Commands, every_command_line_does_what_it_says) {
  // Used as standard input and as the bytes an output must have when nothing in it changes.
  const std::string good = kExampleFile;
  // Rows read: what, args, out, err, status, then the optional written, setup and extra. {""} asks
  // for an empty stream. For example, "two FILEs for --set" is a usage error with the hint, status
  // 2 and no o.inf. "an empty key" also exits 2, but without the hint, because the command line
  // itself parsed.
  const std::vector<CommandCase> cases = {
      // Parsing: any order, --opt=VALUE, "--", usage errors in one line and a hint.
      {"an option after FILE", {"{D}/good.inf", "--check"}, {""}, {""}, 0},
      {"a misspelt option",
       {"--check", "--jsn", "{D}/good.inf"},
       {""},
       {"quillbox: unknown option '--jsn'\n" + kTry},
       2},
      {"--output before --set",
       {"--output", "{D}/o.inf", "--set", "Version=1.2", "{D}/good.inf"},
       {""},
       {""},
       0,
       {{"o.inf", ExampleWith({{"Version=1.1", "Version=1.2"}})}}},
      {"--opt=VALUE",
       {"--set=Version=1.2", "--output={D}/o.inf", "{D}/good.inf"},
       {""},
       {""},
       0,
       {{"o.inf", ExampleWith({{"Version=1.1", "Version=1.2"}})}}},
      {"-- ends the options",
       {"--set", "Version=1.2", "--output", "{D}/o.inf", "--", "-odd.inf"},
       {""},
       {""},
       0,
       {{"o.inf", ExampleWith({{"Version=1.1", "Version=1.2"}})}}},
      {"an option where --set wants its value",
       {"--set", "--output", "{D}/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: option '--set' needs a value (KEY=VALUE)\n" + kTry},
       2,
       {{"o.inf", kNone}}},
      {"a value for an option that takes none",
       {"--check=yes", "{D}/good.inf"},
       {""},
       {"quillbox: option '--check' takes no value\n" + kTry},
       2},
      {"two commands",
       {"--check", "{D}/good.inf", "--get", "Version"},
       {""},
       {"quillbox: '--get' cannot be used with '--check'\n" + kTry},
       2},
      {"--set without --output",
       {"--set", "Version=1.2", "{D}/good.inf"},
       {""},
       {"quillbox: '--set' needs --output OUT: the file to write, or - for standard output\n" +
        kTry},
       2},
      {"two FILEs for --set",
       {"--set", "Version=1.2", "--output", "{D}/o.inf", "a.inf", "b.inf"},
       {""},
       {"quillbox: one FILE at most, to start from\n" + kTry},
       2,
       {{"o.inf", kNone}}},
      {"--json with --get",
       {"--get", "Version", "{D}/good.inf", "--json"},
       {""},
       {"quillbox: '--json' works with --check, --set and --unset only\n" + kTry},
       2},
      {"an empty key",
       {"--set", "=5", "--output", "{D}/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: --set =5: the KEY before \"=\" is empty\n"},
       2,
       {{"o.inf", kNone}}},
      {"a key that is none",
       {"--set", "Versoin=1.2", "--output", "{D}/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: --set Versoin: the file has no such key\n"},
       2,
       {{"o.inf", kNone}}},

      // "-": standard input and output.
      {"--check - reads standard input",
       {"--check", "-"},
       {FlawedFindings("-")},
       {""},
       1,
       {},
       In(FlawedFile())},
      {"--output - writes the bytes a file gets",
       {"--set", "Version=1.2", "--output", "-", "{D}/good.inf"},
       {ExampleWith({{"Version=1.1", "Version=1.2"}})},
       {""},
       0,
       {{"-", kNone}}},
      {"--output - sends the findings to standard error",
       {"--set", "Filename=MyGrid.zip", "--output", "-", "-"},
       {ExampleWith({{"Filename=mygrid.zip", "Filename=MyGrid.zip"}})},
       {"-:2: error: page 2, File name: The file name has capital letters: ZIQ names its files "
        "in small letters only.\n"},
       1,
       {},
       In(good)},

      // Writes that fail say why in the system's words.
      {"a missing folder",
       {"--set", "Version=1.2", "--output", "{D}/none/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write {D}/none/o.inf: No such file or directory\n"},
       2},
      {"a folder in the file's place",
       {"--set", "Version=1.2", "--output", "{D}/dir.inf", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write {D}/dir.inf: Is a directory\n"},
       2},
      {"past a file-size limit",
       {"--set", "Version=1.2", "--output", "{D}/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write {D}/o.inf: File too large\n"},
       2,
       {{"o.inf", kNone}},
       Limit(300)},
      {"a file that cannot be read",
       {"--check", "{D}/missing.inf"},
       {""},
       {"quillbox: cannot read {D}/missing.inf: No such file or directory\n"},
       2},
      {"a folder",
       {"--check", "{D}/dir.inf"},
       {""},
       {"quillbox: cannot read {D}/dir.inf: Is a directory\n"},
       2},
      {"a named pipe is refused at once",
       {"--check", "{D}/pipe.inf"},
       {""},
       {"quillbox: cannot read {D}/pipe.inf: Not a regular file\n"},
       2,
       {},
       {},
       {{"pipe.inf", "\nfifo"}}},
      {"a FIFO in OUT's place",
       {"--set", "Version=1.2", "--output", "{D}/pipe.inf", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write {D}/pipe.inf: Not a regular file\n"},
       2,
       {},
       {},
       {{"pipe.inf", "\nfifo"}}},

      // A failed write to standard output, in every mode.
      {"--help into a closed pipe",
       {"--help"},
       {""},
       {"quillbox: cannot write standard output: Broken pipe\n"},
       2,
       {},
       Out(StandardOutput::ClosedPipe)},
      {"--version into a full file",
       {"--version"},
       {""},
       {"quillbox: cannot write standard output: File too large\n"},
       2,
       {},
       Out(StandardOutput::FullFile)},
      {"--check --json into a full file",
       {"--check", "--json", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write standard output: File too large\n"},
       2,
       {},
       Out(StandardOutput::FullFile)},
      {"--list into a closed pipe",
       {"--list", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write standard output: Broken pipe\n"},
       2,
       {},
       Out(StandardOutput::ClosedPipe)},
      {"--output - into a closed pipe",
       {"--set", "Version=1.2", "--output", "-", "{D}/good.inf"},
       {""},
       {"quillbox: cannot write standard output: Broken pipe\n"},
       2,
       {},
       Out(StandardOutput::ClosedPipe)},

      // Findings as compilers print them; control characters escaped.
      {"findings with lines",
       {"--check", "{D}/flawed.inf"},
       {FlawedFindings("{D}/flawed.inf")},
       {""},
       1},
      {"a key the file lacks has no line",
       {"--check", "-"},
       {"-: error: page 4, File description: The description is empty: say in a few words what "
        "the upload does.\n"},
       {""},
       1,
       {},
       In(ExampleWith({{"Description=String grid with sorting and column filters.\r\n", ""}}))},
      {"an empty value has its line",
       {"--set", "Description=", "--output", "{D}/o.inf", "-"},
       {"{D}/o.inf:6: error: page 4, File description: The description is empty: say in a few "
        "words what the upload does.\n"},
       {""},
       1,
       {},
       In(good)},
      {"an escape sequence from a file",
       {"--check", "{D}/esc.inf"},
       {"{D}/esc.inf:11: warning: page 3, File status: The file's value \"\\x1b[31mRED\" is none "
        "of the list's items, so the list shows none, and Save will write the key empty unless "
        "you pick one.\n"},
       {""},
       1},
      {"a control character in a file's name",
       {"--check", "{D}/a\x1b[2Jb.inf"},
       {""},
       {"quillbox: cannot read {D}/a\\x1b[2Jb.inf: No such file or directory\n"},
       2},

      {"what the window cannot keep of a file, and what Save does",
       {"--check", "-"},
       {"-:24: note: page 1, Author Name ( copyright owner ): The file's value has 81 characters, "
        "more than the 80 this field lets you type: the wizard keeps it, and Save will write it, "
        "whole.\n"
        "-:11: warning: page 3, File status: The file's value \"Gratis\" is none of the list's "
        "items, so the list shows none, and Save will write the key empty unless you pick one.\n"
        "-:15: warning: page 4, Description file: The file's value \"PDF file\" is none of the "
        "list's items, so the list shows none, and Save will write the key empty unless you pick "
        "one.\n"
        "-: warning: page 9, Description: Entry 1 has no Info key, so its description reads as "
        "\"Nothing more\", which Save will write.\n"
        "-:30: warning: page 9, NetSales_3: This section comes after the end of the NetSales "
        "list, which ends where NetSales_2 is missing: the wizard does not show it, and Save will "
        "leave it out.\n"},
       {""},
       1,
       {},
       In(ExampleWith({{"File Status=Freeware", "File Status=Gratis"},
                       {"Additional info=Text file ( extension txt )", "Additional info=PDF file"},
                       {"Author name=A. Sample", "Author name=" + std::string(81, 'a')},
                       {"ID=GRID-PRO\r\nInfo=Professional edition with printing.\r\n",
                        "ID=GRID-PRO\r\n"}}) +
          "[NetSales_3]\r\nID=GRID-ENT\r\nInfo=Enterprise edition.\r\n")},

      // --get and --list.
      {"--get prints values",
       {"--get", "Version", "NetSales_1/ID", "uploader/author name", "{D}/good.inf"},
       {"1.1\nGRID-PRO\nA. Sample\n"},
       {""},
       0},
      {"--get of a key the file lacks",
       {"--get", "Note", "Version", "{D}/nonote.inf"},
       {"1.1\n"},
       {"quillbox: {D}/nonote.inf has no key Note\n"},
       1},
      {"--get of no key",
       {"--get", "Versoin", "{D}/good.inf"},
       {""},
       {"quillbox: --get Versoin: the file has no such key\n"},
       2},
      {"--get from standard input in UTF-8",
       {"--get", "Note", "-"},
       {"Caf\u00e9 \u20ac\n"},
       {""},
       0,
       {},
       In(ExampleWith({{"Note=Free for any use.", "Note=Caf\xe9 \x80"}}))},
      {"--list",
       {"--list", "{D}/good.inf"},
       {"ZIQ upload/Filename=mygrid.zip\nZIQ upload/Replacements=mygrid10.zip\n"
        "ZIQ upload/Version=1.1\nZIQ upload/FileURL=\n"
        "ZIQ upload/Description=String grid with sorting and column filters.\n"
        "ZIQ upload/Delphi 1.0=Y\nZIQ upload/Delphi 2.0=Y\nZIQ upload/Delphi 3.0=N\n"
        "ZIQ upload/C++Builder 1.0=N\nZIQ upload/File Status=Freeware\n"
        "ZIQ upload/Full Source=Included\nZIQ upload/Category=Visible Components\n"
        "ZIQ upload/Note=Free for any use.\nZIQ upload/Additional info=Text file ( extension "
        "txt )\nZIQ Support/ZIQ Support=Y\nVersions available/Delphi 1.0=\n"
        "Versions available/Delphi 2.0=\nVersions available/Delphi 3.0=d30free/mygrid3.zip\n"
        "Versions available/C++Builder 1.0=\nUploader/Author name=A. Sample\n"
        "Uploader/Author E-mail=\nUploader/Author URL=\nUploader/Author name was=A. Sampel\n"
        "NetSales_1/ID=GRID-PRO\nNetSales_1/Info=Professional edition with printing.\n"},
       {""},
       0},

      // --unset.
      {"--unset a text, a choice and a flag",
       {"--unset", "Replacements", "--unset", "Category", "--unset", "Delphi 1.0", "--unset",
        "Versions available/Delphi 3.0", "--output", "{D}/o.inf", "{D}/good.inf"},
       Matching("page 3, Category: No category is chosen"),
       {""},
       1,
       {{"o.inf", ExampleWith({{"Replacements=mygrid10.zip", "Replacements="},
                               {"Category=Visible Components", "Category="},
                               {"Delphi 1.0=Y", "Delphi 1.0=N"},
                               {"Delphi 3.0=d30free/mygrid3.zip", "Delphi 3.0="}})}}},
      {"--unset NetSales_2 moves the entries after it up",
       {"--unset", "netsales_2", "--output", "{D}/o.inf", "{D}/two.inf"},
       {""},
       {""},
       0,
       {{"o.inf",
         kExampleFile + std::string("[NetSales_2]\r\nID=GRID-ENT\r\nInfo=Enterprise.\r\n")}}},
      {"--unset of an entry that is none",
       {"--unset", "NetSales_2", "--output", "{D}/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: --unset NetSales_2: there is no NetSales entry 2: the entries are numbered 1 to "
        "1\n"},
       2,
       {{"o.inf", kNone}}},

      {"keys name sections, entries, flags and choices as the file does",
       {"--set",       "Delphi 1.0=N",
        "--set",       "versions available/DELPHI 1.0=d10/mygrid1.zip",
        "--set",       "ZIQ Support=N",
        "--set",       "category=improved components",
        "--set",       "Additional info=",
        "--set",       "NetSales_1/ID=GRID-STD",
        "--set",       "NetSales_2/ID=GRID-PRO",
        "--set",       "netsales_2/info=Now with \u20ac prices.",
        "--set",       "Note=Caf\u00e9 edition.",
        "--output",    "{D}/o.inf",
        "{D}/good.inf"},
       {""},
       {""},
       0,
       {{"o.inf", ExampleWith({{"Delphi 1.0=Y", "Delphi 1.0=N"},
                               {"Category=Visible Components", "Category=Improved Components"},
                               {"Note=Free for any use.", "Note=Caf\xe9 edition."},
                               {"Additional info=Text file ( extension txt )", "Additional info="},
                               {"ZIQ Support=Y", "ZIQ Support=N"},
                               {"[Versions available]\r\nDelphi 1.0=",
                                "[Versions available]\r\nDelphi 1.0=d10/mygrid1.zip"},
                               {"ID=GRID-PRO", "ID=GRID-STD"},
                               {"Info=Professional edition with printing.\r\n",
                                "Info=Professional edition with printing.\r\n[NetSales_2]\r\n"
                                "ID=GRID-PRO\r\nInfo=Now with \x80 prices.\r\n"}})}}},
      {"an opened choice is written as its item, an unknown one empty and named",
       {"--set", "Version=1.2", "--output", "{D}/o.inf", "-"},
       {"-:13: warning: page 3, Category: The file's value \"Gadgets\" is none of the "
        "list's items, so the list shows none, and Save will write the key empty unless you pick "
        "one.\n"},
       {""},
       1,
       {{"o.inf", ExampleWith({{"Version=1.1", "Version=1.2"},
                               {"Category=Visible Components", "Category="}})}},
       In(ExampleWith({{"File Status=Freeware", "File Status=FREEWARE"},
                       {"Category=Visible Components", "Category=Gadgets"}}))},

      // --profile.
      {"the profile beside the program comes before FILE's uploader",
       {"--set", "version=1.2", "--output", "{D}/good.inf", "{D}/good.inf"},
       {"{D}/good.inf:23: note: page 1, Uploader: The file's Uploader section differs from your "
        "uploader profile (Author name \"A. Sample\", Author E-mail \"\", Author URL \"\", "
        "Author name was \"A. Sampel\"): Save writes the profile's values in its place.\n"},
       {""},
       0,
       {{"good.inf", ExampleWithOtherUploader({{"Version=1.1", "Version=1.2"}})}},
       {},
       {{"uploader.ini", kOtherProfile}}},
      {"--profile gives the uploader",
       {"--profile", "{D}/other.ini", "--set", "Version=1.2", "--output", "{D}/o.inf",
        "{D}/good.inf"},
       {"{D}/good.inf:23: note: page 1, Uploader: The file's Uploader section differs from your "
        "uploader profile (Author name \"A. Sample\", Author E-mail \"\", Author URL \"\", "
        "Author name was \"A. Sampel\"): Save writes the profile's values in its place.\n"},
       {""},
       0,
       {{"o.inf", ExampleWithOtherUploader({{"Version=1.1", "Version=1.2"}})}}},
      {"--profile that cannot be read",
       {"--profile", "{D}/none.ini", "--set", "Version=1.2", "--output", "{D}/o.inf",
        "{D}/good.inf"},
       {""},
       {"quillbox: cannot read the uploader profile {D}/none.ini: No such file or directory\n"},
       2,
       {{"o.inf", kNone}}},
      {"a profile where the program finds it that cannot be read",
       {"--set", "Version=1.2", "--output", "{D}/o.inf", "{D}/good.inf"},
       {""},
       {"quillbox: cannot read the uploader profile {D}/uploader.ini: Is a directory\n"},
       2,
       {{"o.inf", kNone}},
       {},
       {{"uploader.ini/in-its-place", ""}}},
      {"without any profile",
       {"--set", "Version=1.2", "--output", "{D}/o.inf"},
       {""},
       {"quillbox: no uploader profile: save one in the window first, or name one with "
        "--profile\n"},
       2,
       {{"o.inf", kNone}}},

      // Exit statuses: notes alone count as done.
      {"only notes",
       {"--check", "{D}/notes.inf"},
       Matching("^[^\n]*notes\\.inf:24: note: page 1, Author Name \\( copyright owner \\): The "
                "file's value has 81 characters[^\n]*\n$"),
       {""},
       0},
      {"a finding --set mended is gone",
       {"--set", "Delphi 2.0=Y", "--output", "{D}/o.inf", "{D}/yes.inf"},
       {""},
       {""},
       0,
       {{"o.inf", good}}},
      {"what FILE held that OUT could not take, named against FILE",
       {"--set", "Version=1.2", "--output", "{D}/o.inf", "{D}/yes.inf"},
       {"{D}/yes.inf:8: warning: page 5, Delphi 2.0x: The file's value \"yes\" is neither Y nor "
        "N, so the box shows no tick, and Save will write N unless you tick it.\n"},
       {""},
       1},

      // --dry-run writes nothing and exits with the status of what it would write.
      {"a dry run",
       {"--set", "Filename=MyGrid.zip", "--output", "{D}/o.inf", "--dry-run", "{D}/good.inf"},
       Matching("^Filename: mygrid\\.zip \u2192 MyGrid\\.zip\n"
                "{D}/o\\.inf:2: error: page 2, File name: The file name has capital letters"),
       {""},
       1,
       {{"o.inf", kNone}}},
      {"a dry run for standard output prints its findings there",
       {"--set", "Filename=MyGrid.zip", "--output", "-", "--dry-run", "{D}/good.inf"},
       Matching("^Filename: mygrid\\.zip \u2192 MyGrid\\.zip\n"
                "-:2: error: page 2, File name: The file name has capital letters"),
       {""},
       1},
      // Without OUT the findings name FILE, at FILE's own lines: none where it lacks the key.
      {"a dry run without OUT names FILE's lines",
       {"--set", "Version=1.2", "--dry-run", "--profile", "{D}/other.ini", "-"},
       Matching("^(.*\n)*Version: 1\\.1 \u2192 1\\.2\n(.*\n)*"
                "-:2: error: page 2, File name: The file name has capital letters.*\n"
                "-: error: page 3, File status: No file status is chosen"),
       {""},
       1,
       {},
       In("[ZIQ upload]\r\nFilename=MyGrid.zip\r\nVersion=1.1\r\n")},
      // The change list's words are the last page's; its lines come before the findings.
      {"a dry run over FILE",
       {"--set", "Version=1.2", "--dry-run", "--output", "{D}/good.inf", "{D}/good.inf"},
       {"Version: 1.1 \u2192 1.2\n"},
       {""},
       0,
       {{"good.inf", good}}},
  };
  // Check is called once per row. An ASSERT failure inside it ends only that row, and later rows
  // still run.
  for (const CommandCase& c : cases) Check(c);
}

// Each refused setting comes second, after a good one, with OUT the same as FILE. This shows that
// a refusal leaves FILE exactly as it was, with the earlier good change not written either.
TEST_F(Commands, a_refused_value_writes_nothing_and_says_why_in_one_line) {
  struct Refused {
    std::string setting, why;
  };
  // Each row pairs a setting with a piece of the expected one-line refusal. The piece may stand
  // anywhere on the line after the key.
  const Refused refused[] = {
      {"Version", "KEY=VALUE expected"},
      {"Ver\nsion", "KEY=VALUE expected"},
      {"Author name=B. Other", "the \"Uploader\" section comes from the uploader profile"},
      {"Uploader/Author URL=http://other.example/", "the \"Uploader\" section comes from"},
      {"ID=GRID-STD", "name the entry, as in NetSales_1/ID"},
      {"NetSales_3/ID=GRID-STD", "there is no NetSales entry 3: the entries are numbered 1 to 1"},
      {"NetSales_01/ID=GRID-STD", "there is no NetSales entry 01"},
      {"NetSales_1/Price=9", "a NetSales entry has the keys \"ID\" and \"Info\""},
      {"NetSales_1/ID=nothing MORE", "ends the NetSales list when the file is read"},
      {"Filename=" + std::string(21, 'a'),
       "the value has 21 characters; the field takes at most 20"},
      {"Description=" + std::string(251, 'd'), "at most 250"},
      {"NetSales_1/ID=" + std::string(41, 'i'), "at most 40"},
      {"Version=1.2\n", "line break or another control character"},
      {"Note=tab\there", "line break or another control character"},
      {"Note=\u4e2d", "Windows-1252 cannot hold (U+4E2D)"},
      {"Note=\xc3", "the value is not UTF-8 text"},
      {"Delphi 2.0=yes", "a flag is Y or N"},
      {"File Status=Free",
       "the value is none of the list's items: \"Freeware\", \"Shareware\", \"Document\""},
      {"Full Source=not  included", "none of the list's items"},
  };
  // The expected error is a pattern: the key, anything on the line, the escaped reason, then
  // anything up to a single final newline. The characters ( ) + backslash and . in the reason get
  // a backslash first, so "(U+4E2D)" and "1 to 1" match as written.
  std::vector<CommandCase> cases;
  for (const Refused& r : refused) {
    // The key is what comes before the first "=". With no "=" at all, as for "Version", find gives
    // npos and the whole setting is the key.
    std::string key = r.setting.substr(0, r.setting.find('='));
    // A line break in the key is expected in the message as the text \x0a. The C++ literal gives a
    // pattern with two backslashes, which the regex reads as one literal backslash followed by
    // x0a, so "Ver\nsion" is expected as Ver\x0asion.
    if (const std::size_t lineBreak = key.find('\n'); lineBreak != std::string::npos)
      key.replace(lineBreak, 1, "\\\\x0a");
    // The good setting before the bad one is not written either; nor is FILE changed
    // when it is OUT.
    cases.push_back(
        {r.setting,
         {"--set", "Version=1.2", "--set", r.setting, "--output", "{D}/good.inf", "{D}/good.inf"},
         {""},
         {"quillbox: --set " + key + ": [^\n]*" +
              std::regex_replace(r.why, std::regex("[()+\\\\.]"), "\\$&") + "[^\n]*\n$",
          Shown::Matching},
         2,
         {{"good.inf", kExampleFile}}});
  }
  // Every refused setting runs in its own fresh folder, so each starts from the unchanged
  // good.inf.
  for (const CommandCase& c : cases) Check(c);
}

// With several files the worst status counts, whatever their order.
TEST_F(Commands, a_check_of_several_files_gives_the_worst_status_in_any_order) {
  struct Kind {
    std::string file;
    int status;
  };
  // Statuses 0, 1 and 2 for a clean, a flawed and a missing file.
  std::vector<Kind> kinds = {{"{D}/good.inf", 0}, {"{D}/flawed.inf", 1}, {"{D}/missing.inf", 2}};
  std::vector<CommandCase> cases;
  // next_permutation visits every order only when it starts from the sorted one. Sorted by name,
  // flawed comes before good, and good before missing.
  std::sort(kinds.begin(), kinds.end(),
            [](const Kind& a, const Kind& b) { return a.file < b.file; });
  do {
    // Prefixes of two and three files of each order. The six orders give the six ordered pairs and
    // the six full orders: twelve cases in all.
    for (std::size_t count = 2; count <= kinds.size(); ++count) {
      // Matching("") accepts any output, so only the status is checked. The case's name becomes
      // the files in order.
      CommandCase c{"", {"--check"}, Matching(""), Matching(""), 0};
      for (std::size_t i = 0; i < count; ++i) {
        c.args.push_back(kinds[i].file);
        c.what += kinds[i].file + " ";
        // The expected status is the highest among the files present: good then flawed gives 1,
        // and flawed then missing gives 2.
        c.status = std::max(c.status, kinds[i].status);
      }
      cases.push_back(c);
    }
  } while (std::next_permutation(kinds.begin(), kinds.end(),
                                 [](const Kind& a, const Kind& b) { return a.file < b.file; }));
  for (const CommandCase& c : cases) Check(c);
}

// Every JSON object has the documented members, in their order and of their types.
void ExpectFindingObject(const JsonValue& object) {
  using Kind = JsonValue::Kind;
  // An ASSERT returns from this helper only, so the member checks are skipped for a value that is
  // not an object.
  ASSERT_EQ(object.Type, Kind::Object);
  // Eight members in exactly this order, whatever the finding.
  EXPECT_EQ(object.MemberOrder, (std::vector<std::string>{"file", "line", "page", "key", "field",
                                                          "severity", "rule", "sentence"}));
  // file, line, page, key and field may each be null instead of their own type.
  EXPECT_TRUE(object["file"].Type == Kind::String || object["file"].Type == Kind::Null);
  for (const char* number : {"line", "page"})
    EXPECT_TRUE(object[number].Type == Kind::Number || object[number].Type == Kind::Null) << number;
  for (const char* text : {"key", "field"})
    EXPECT_TRUE(object[text].Type == Kind::String || object[text].Type == Kind::Null) << text;
  // The severity is one of the three words the text form prints.
  EXPECT_TRUE(object["severity"].String == "error" || object["severity"].String == "warning" ||
              object["severity"].String == "note")
      << object["severity"].String;
  EXPECT_FALSE(object["rule"].String.empty());
  EXPECT_FALSE(object["sentence"].String.empty());
}

// Parses the JSON output with the project's reader, then checks each object's shape and the values
// of each finding.
TEST_F(Commands, json_objects_hold_the_documented_members) {
  TempFolder folder;
  // A name that JSON must escape: a quote, a backslash, a tab and a byte that is not UTF-8.
  const std::string flawed = folder.File("fl\"aw\\ed\t\xff.inf"),
                    missing = folder.File("missing.inf");
  WriteBytes(flawed, FlawedFile());
  WriteBytes(folder.File("good.inf"), kExampleFile);
  WriteBytes(folder.File("other.ini"), kOtherProfile);
  JsonValue json;
  std::string why;

  // --check: a finding of each kind of key, and the file that cannot be read.
  QuillboxRun run = RunQuillbox({"--check", "--json", flawed, missing}, folder);
  EXPECT_EQ(run.status, 2);
  // On a parse failure, the reason and the raw output are shown.
  ASSERT_TRUE(JsonReader::Parse(run.out, json, why)) << why << "\n" << run.out;
  ASSERT_EQ(json.Type, JsonValue::Kind::Array);
  ASSERT_EQ(json.Items.size(), 5u) << run.out;
  for (const JsonValue& object : json.Items) ExpectFindingObject(object);
  struct Object {
    int line, page;
    std::string key, field, severity, rule;
  };
  // The key is section/key as in the file, the field is the window's label, and the rule is a
  // fixed identifier. The line numbers match the text form's.
  const Object expected[] = {
      {25, 1, "Uploader/Author E-mail", "Author E-mail", "error", "e-mail-not-an-address"},
      {2, 2, "ZIQ upload/Filename", "File name", "error", "name-capital-letters"},
      {19, 7, "Versions available/Delphi 1.0", "Delphi 1.0x", "error", "other-file-is-this-file"},
      {32, 9, "NetSales_2/ID", "Product ID", "error", "netsales-id-duplicate"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const JsonValue& object = json.Items[i];
    // The path comes back through the JSON escape with U+FFFD where the byte 0xff stood, so the
    // expected path has that character in its place.
    EXPECT_EQ(object["file"].String, folder.File("fl\"aw\\ed\t\uFFFD.inf"));
    EXPECT_EQ(object["line"].Number, expected[i].line);
    EXPECT_EQ(object["page"].Number, expected[i].page);
    EXPECT_EQ(object["key"].String, expected[i].key);
    EXPECT_EQ(object["field"].String, expected[i].field);
    EXPECT_EQ(object["severity"].String, expected[i].severity);
    EXPECT_EQ(object["rule"].String, expected[i].rule);
  }
  const JsonValue& unreadable = json.Items[4];
  EXPECT_EQ(unreadable["file"].String, missing);
  // No line can be named for a file that was never read.
  EXPECT_EQ(unreadable["line"].Type, JsonValue::Kind::Null);
  EXPECT_EQ(unreadable["severity"].String, "error");
  EXPECT_EQ(unreadable["rule"].String, "unreadable");
  EXPECT_EQ(unreadable["sentence"].String,
            "cannot read " + missing + ": No such file or directory");
  // The same refusal still reaches standard error, with the program's prefix.
  EXPECT_EQ(run.err, "quillbox: cannot read " + missing + ": No such file or directory\n");

  // Nothing found is an empty array.
  run = RunQuillbox({"--check", "--json", folder.File("good.inf")}, folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[]\n");

  // --set prints its refusal as such an object, naming the key.
  run = RunQuillbox({"--set", "file status=Free", "--json", "--output", folder.File("o.inf"),
                     folder.File("good.inf")},
                    folder);
  EXPECT_EQ(run.status, 2);
  ASSERT_TRUE(JsonReader::Parse(run.out, json, why)) << why << "\n" << run.out;
  ASSERT_EQ(json.Items.size(), 1u);
  ExpectFindingObject(json.Items[0]);
  EXPECT_EQ(json.Items[0]["key"].String, "ZIQ upload/File Status");
  EXPECT_EQ(json.Items[0]["page"].Number, 3);
  EXPECT_EQ(json.Items[0]["field"].String, "File status");
  EXPECT_EQ(json.Items[0]["rule"].String, "value-refused");
  // rfind at 0 tests that standard error starts with the refusal, which names the key as it was
  // typed.
  EXPECT_EQ(run.err.rfind("quillbox: --set file status: the value is none", 0), 0u) << run.err;

  // A dry run: the changes beside the findings.
  run = RunQuillbox({"--set", "Filename=MyGrid.zip", "--json", "--dry-run", "--profile",
                     folder.File("other.ini"), folder.File("good.inf")},
                    folder);
  // Status 1 comes from the capital-letters error the change would bring, although nothing is
  // written.
  EXPECT_EQ(run.status, 1);
  ASSERT_TRUE(JsonReader::Parse(run.out, json, why)) << why << "\n" << run.out;
  ASSERT_EQ(json.Type, JsonValue::Kind::Object);
  // With --dry-run the output is an object, not an array: the changes, then the findings.
  EXPECT_EQ(json.MemberOrder, (std::vector<std::string>{"changes", "findings"}));
  ASSERT_EQ(json["changes"].Type, JsonValue::Kind::Array);
  // Each change is three strings, key, old and new. How many changes there are is not pinned.
  for (const JsonValue& change : json["changes"].Items) {
    EXPECT_EQ(change.MemberOrder, (std::vector<std::string>{"key", "old", "new"}));
    for (const char* member : {"key", "old", "new"})
      EXPECT_EQ(change[member].Type, JsonValue::Kind::String) << member;
  }
  // FILE's own uploader gives way to the profile's (a note, page 1), then OUT's finding.
  ASSERT_EQ(json["findings"].Items.size(), 2u) << run.out;
  ExpectFindingObject(json["findings"].Items[0]);
  ExpectFindingObject(json["findings"].Items[1]);
  EXPECT_EQ(json["findings"].Items[0]["rule"].String, "uploader-replaced");
  EXPECT_EQ(json["findings"].Items[0]["severity"].String, "note");
  EXPECT_EQ(json["findings"].Items[1]["rule"].String, "name-capital-letters");
  // With no --output, the finding names FILE, good.inf.
  EXPECT_EQ(json["findings"].Items[1]["file"].String, folder.File("good.inf"));
}

}  // namespace
