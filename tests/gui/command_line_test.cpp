// The command line: options that print and end, a file opened at start as Open opens
// one, and an upload information file dropped on the window. A file that cannot be
// read is refused alike on each way in (file_reading_test.cpp).
#include "app/command_line.h"

#include <filesystem>
#include <sstream>

#include "upload_info_steps.h"

namespace {
// Mode and file are checked only for a case whose parse must not fail.
struct ParseCase {
  std::vector<const char*> args;  // after the program's name
  CommandMode mode;
  std::optional<std::string> file;  // the window's
  bool error;
};

CommandLine Parse(std::vector<const char*> args) {
  // ParseCommandLine takes the arguments as main gets them, so the program's name goes first and
  // the count includes it.
  args.insert(args.begin(), "quillbox");
  return ParseCommandLine(int(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, reads_a_file_for_the_window_or_a_command) {
  // "--" ends the options, so "-odd.inf" is a file, and a lone "-" is a file too; an option may
  // follow the file. In the other modes the file is not the window's, so it reads as none. Two
  // files, --set with --check, an unknown long option and the short -v are errors.
  const ParseCase cases[] = {
      {{}, CommandMode::Window, std::nullopt, false},
      {{"mygrid.inf"}, CommandMode::Window, "mygrid.inf", false},
      {{"--", "-odd.inf"}, CommandMode::Window, "-odd.inf", false},
      {{"-"}, CommandMode::Window, "-", false},
      {{"--help"}, CommandMode::Help, std::nullopt, false},
      {{"--version"}, CommandMode::Version, std::nullopt, false},
      {{"--check", "--json", "a.inf"}, CommandMode::Check, std::nullopt, false},
      {{"a.inf", "--check"}, CommandMode::Check, std::nullopt, false},
      {{"--output=b.inf", "--set", "Version=1.2", "a.inf"},
       CommandMode::Write,
       std::nullopt,
       false},
      {{"--get", "Version", "a.inf"}, CommandMode::Get, std::nullopt, false},
      {{"a.inf", "b.inf"}, CommandMode::Window, std::nullopt, true},
      {{"--check", "--set", "Version=1.2", "--output", "b.inf"},
       CommandMode::Check,
       std::nullopt,
       true},
      {{"--bogus"}, CommandMode::Window, std::nullopt, true},
      {{"-v"}, CommandMode::Window, std::nullopt, true},
  };
  for (const ParseCase& c : cases) {
    std::string line;
    for (const char* arg : c.args) line += std::string(" ") + arg;
    SCOPED_TRACE("quillbox" + line);
    const CommandLine command = Parse(c.args);
    // The error text is printed, so an unexpected failure shows its reason.
    EXPECT_EQ(!command.Error.empty(), c.error) << command.Error;
    if (c.error) continue;
    EXPECT_EQ(command.Mode, c.mode);
    EXPECT_EQ(command.File(), c.file);
  }
}

TEST(CommandLine, help_and_version_print_and_a_usage_error_says_what_went_wrong) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine(Parse({"--version"}), out, err), 0);
  // The version output is exactly the program's name, three dotted numbers and a newline.
  EXPECT_TRUE(QString::fromStdString(out.str()).contains(
      QRegularExpression("^quillbox \\d+\\.\\d+\\.\\d+\\n$")))
      << out.str();

  out.str("");
  EXPECT_EQ(RunCommandLine(Parse({"--help"}), out, err), 0);
  EXPECT_NE(out.str().find("Usage: quillbox [FILE]"), std::string::npos) << out.str();
  // Every option's name appears after two spaces of indent.
  for (const CommandLineOption& option : CommandLineOptions())
    EXPECT_NE(out.str().find(std::string("  ") + option.Name), std::string::npos) << option.Name;
  // It fits a terminal of 80 columns.
  std::istringstream help(out.str());
  // Each line is at most 79 characters, so with its newline it fits 80 columns.
  for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(err.str(), "");

  out.str("");
  // An unknown option exits with 2, prints nothing to the output and gives a two-line error that
  // points to --help.
  EXPECT_EQ(RunCommandLine(Parse({"--bogus"}), out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "quillbox: unknown option '--bogus'\nTry 'quillbox --help' for more information.\n");
}

using FileAtStart = UploadInfoTest;

TEST_F(FileAtStart, a_file_given_at_start_fills_the_fields_as_open_does) {
  const std::string path = ExampleFile();
  WriteProfile(kExampleProfile);
  StartWith(path);
  EXPECT_TRUE(dialogs->messages.empty());
  ExpectExampleFields();
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  // Reading at start leaves the window holding no INI file.
  EXPECT_EQ(w->IniFile, nullptr);
  // Both dialogs go on from the file, as after Open.
  EXPECT_EQ(w->SaveDialog1->FileName, path);
  // Open's dialog is cancelled; only the name it proposed matters, which is the file given at
  // start.
  dialogs->fileNames.push_back(std::nullopt);
  GoToPage(0);
  Click(w->IniReadBtn);
  EXPECT_EQ(LastProposal(), path);
}

TEST_F(FileAtStart, a_name_relative_to_the_working_folder_opens_as_a_whole_path) {
  const std::string path = ExampleFile();
  WriteProfile(kExampleProfile);
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder becomes the file's folder so the name given is relative; it is restored
  // before the checks, and the save dialog still holds the whole path.
  std::filesystem::current_path(std::filesystem::path(path).parent_path());
  StartWith("./mygrid.inf");
  std::filesystem::current_path(before);
  ExpectExampleFields();
  EXPECT_EQ(w->SaveDialog1->FileName, path);
}

TEST_F(FileAtStart, on_a_first_run_the_file_opens_and_the_lock_still_holds) {
  // No profile is written first, so this is a first run: the one message asks for the uploader
  // information to be saved, and the window stays on page 1 with both Next and Back disabled while
  // the fields are filled.
  StartWith(ExampleFile());
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text.rfind("Please do save uploader information first.", 0), 0u);
  ExpectExampleFields();
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
  EXPECT_EQ(w->AuthorName->Text(), "") << "opening a file never touches the profile";
}

using FileDrop = UploadInfoTest;

TEST_F(FileDrop, an_inf_file_dropped_on_an_edit_opens_as_open_does) {
  const std::string path = TempPath("MyGrid.INF");
  WriteBytes(path, kExampleFile);
  OpenWithProfile();
  GoToPage(2);
  Type(w->FName, "typed.zip");
  // The typed name is a change, so the drop first asks whether to save it; No goes on without
  // saving.
  dialogs->answers.push_back(mrNo);  // not to save the typed name first
  // True means the window took the drop; the upper-case extension still counts as an upload
  // information file.
  EXPECT_TRUE(Drop(w->FName, {QString::fromStdString(path)}));
  ExpectExampleFields();
  EXPECT_EQ(w->FName->Text(), "mygrid.zip") << "the file's name went in as text";
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_EQ(w->SaveDialog1->FileName, path);
}

TEST_F(FileDrop, other_drops_are_left_to_the_controls) {
  const std::string inf = TempPath("a.inf"), zip = TempPath("a.zip");
  WriteBytes(inf, kExampleFile);
  WriteBytes(zip, "PK");
  OpenWithProfile();
  GoToPage(2);
  // A zip alone, or an information file dropped with another file, is not taken, and the fields
  // stay cleared.
  EXPECT_FALSE(Drop(w->Label1, {QString::fromStdString(zip)}));
  EXPECT_FALSE(Drop(w->Label1, {QString::fromStdString(inf), QString::fromStdString(zip)}));
  ExpectClearedFields(-1);
}
