// quillbox --set ... --output OUT [FILE], run as a release script runs it: the built
// program, without a display, from a folder of its own, so that where its uploader
// profile lies is up to each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/run_quillbox.h"
#include "support/example_files.h"

namespace {

// The example file with some of its text replaced, each piece found once.
std::string ExampleWith(const std::vector<std::pair<std::string, std::string>>& changes) {
  // Each piece replaces only its first occurrence, and the pieces apply in order, so a later piece
  // searches text the earlier ones already changed; a piece that is not found fails the test and
  // changes nothing.
  std::string file = kExampleFile;
  for (const auto& [from, to] : changes) {
    const std::size_t at = file.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) file.replace(at, from.size(), to);
  }
  return file;
}

// A profile that differs from the example file's "Uploader" section in every key.
const char* const kOtherProfile =
    "[Uploader]\r\n"
    "Author name=B. Other\r\n"
    "Author E-mail=b.other@mail.example\r\n"
    "Author URL=http://other.example/\r\n";

class app_set_command : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program runs as a copy inside the test folder, so the profile beside it is this test's
    // own, and there is none until WriteProfile writes one.
    std::filesystem::copy_file(ZIQ_QUILLBOX, program);
    WriteBytes(example, kExampleFile);
  }
  TRun Run(const std::vector<std::string>& args) { return RunQuillbox(args, folder, program); }
  // The profile where the program finds it: beside it, in a folder it may write.
  void WriteProfile(const std::string& bytes) { WriteBytes(folder.File("uploader.ini"), bytes); }
  bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  TempFolder folder;
  // These paths rely on folder being declared above them, as members are initialised in
  // declaration order.
  const std::string program = folder.File("quillbox");
  const std::string example = folder.File("mygrid.inf");
  const std::string out = folder.File("new.inf");
};

// Without a profile but with FILE, the file's own Uploader section is kept as it is.
TEST_F(app_set_command, without_display_or_profile_the_example_gets_its_two_new_values) {
  const TRun run =
      Run({"--set", "Version=1.2", "--set", "Replacements=mygrid11.zip", "--output", out, example});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadBytes(out),
            ExampleWith({{"Version=1.1", "Version=1.2"},
                         {"Replacements=mygrid10.zip", "Replacements=mygrid11.zip"}}));
  // FILE itself is left as it was.
  EXPECT_EQ(ReadBytes(example), kExampleFile);
}

TEST_F(app_set_command, the_uploader_section_comes_from_the_profile_before_the_file) {
  WriteProfile(kOtherProfile);
  // OUT may be FILE itself.
  const TRun run = Run({"--set", "version=1.2", "--output", example, example});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      ReadBytes(example),
      ExampleWith({{"Version=1.1", "Version=1.2"},
                   {"Author name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n"
                    "Author name was=A. Sampel\r\n",
                    std::string(kOtherProfile).substr(std::string("[Uploader]\r\n").size())}}));
}

TEST_F(app_set_command, keys_name_sections_entries_flags_and_choices_as_the_file_does) {
  // Keys in any case reach sections and entries; "improved components" is written in the list's
  // own case, and setting NetSales_2 adds an entry after the last one.
  const TRun run = Run({"--set",    "Delphi 1.0=N",
                        "--set",    "versions available/DELPHI 1.0=d10/mygrid1.zip",
                        "--set",    "ZIQ Support=N",
                        "--set",    "category=improved components",
                        "--set",    "Additional info=",
                        "--set",    "NetSales_1/ID=GRID-STD",
                        "--set",    "NetSales_2/ID=GRID-PRO",
                        "--set",    "netsales_2/info=Now with \u20ac prices.",
                        "--set",    "Note=Caf\u00e9 edition.",
                        "--output", out,
                        example});
  EXPECT_EQ(run.status, 0) << run.err << run.out;
  // The order matters: "ID=GRID-PRO" changes the example's first entry before the last piece
  // inserts a new NetSales_2 holding GRID-PRO. The UTF-8 values given on the command line are
  // expected in the file as single Windows-1252 bytes.
  EXPECT_EQ(ReadBytes(out),
            ExampleWith({{"Delphi 1.0=Y", "Delphi 1.0=N"},
                         {"Category=Visible Components", "Category=Improved Components"},
                         {"Note=Free for any use.", "Note=Caf\xe9 edition."},
                         {"Additional info=Text file ( extension txt )", "Additional info="},
                         {"ZIQ Support=Y", "ZIQ Support=N"},
                         {"[Versions available]\r\nDelphi 1.0=",
                          "[Versions available]\r\nDelphi 1.0=d10/mygrid1.zip"},
                         {"ID=GRID-PRO", "ID=GRID-STD"},
                         {"Info=Professional edition with printing.\r\n",
                          "Info=Professional edition with printing.\r\n[NetSales_2]\r\n"
                          "ID=GRID-PRO\r\nInfo=Now with \x80 prices.\r\n"}}));
}

TEST_F(app_set_command, a_refused_key_or_value_writes_nothing_and_says_why_in_one_line) {
  struct Case {
    std::string setting;
    std::string why;
  };
  const Case cases[] = {
      {"Version", "KEY=VALUE expected"},
      {"Ver\nsion", "KEY=VALUE expected"},  // shown as Ver\x0Asion
      {"Versoin=1.2", "the file has no such key"},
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
      {"Delphi 2.0=y", "a flag is Y or N"},
      {"File Status=Free",
       "the value is none of the list's items: \"Freeware\", \"Shareware\", "
       "\"Document\""},
      {"Full Source=not  included", "none of the list's items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // The good setting before the bad one is not written either.
    const TRun run = Run({"--set", "Version=1.2", "--set", c.setting, "--output", out, example});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // The line starts with the text before '=', or with the whole setting when there is no '='; a
    // line break is shown escaped, so "Ver\nsion" is expected as "Ver\x0Asion".
    std::string key = c.setting.substr(0, c.setting.find('='));
    if (const std::size_t lineBreak = key.find('\n'); lineBreak != std::string::npos)
      key.replace(lineBreak, 1, "\\x0A");
    EXPECT_EQ(run.err.rfind("quillbox --set: " + key + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    // The first newline being the last character means exactly one line, ending in a newline.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_FALSE(Exists(out));
  }
  // Nor is FILE itself changed when it is OUT.
  const TRun run = Run({"--set", "Delphi 3.0=maybe", "--output", example, example});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ReadBytes(example), kExampleFile);
}

TEST_F(app_set_command, nothing_is_written_without_a_profile_a_readable_file_or_a_usable_command) {
  struct Case {
    std::vector<std::string> args;
    std::string err;  // the start of the one line
  };
  const std::string missing = folder.File("missing.inf");
  // A profile is needed only when no FILE is given: the first case fails for lack of one, while
  // the other cases and the first test run without a profile.
  const Case cases[] = {
      {{"--set", "Version=1.2", "--output", out},
       "No uploader profile: save one in the window first.\n"},
      {{"--set", "Version=1.2", "--output", out, missing},
       missing + ": cannot be read: No such file or directory\n"},
      {{"--set", "Version=1.2", "--output", out, folder.Path().string()},
       folder.Path().string() + ": cannot be read: it is a folder\n"},
      {{"--set", "Version=1.2", example}, "quillbox --set: no --output OUT"},
      {{"--set", "Version=1.2", "--output"}, "quillbox --set: '--output' needs a value"},
      {{"--set", "Version=1.2", "--output", out, "--output", out, example},
       "quillbox --set: one --output at most"},
      {{"--set", "Version=1.2", "--output", out, example, example},
       "quillbox --set: one FILE at most"},
      {{"--set", "Version=1.2", "--output", out, "--bogus", example},
       "quillbox --set: unknown option '--bogus'"},
      {{"--set"}, "quillbox --set: '--set' needs a value"},
      // A write that fails: a path under a missing folder.
      {{"--set", "Version=1.2", "--output", folder.File("none/new.inf"), example},
       "quillbox --set: Unable to write to " + folder.File("none/new.inf") + "\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + arg;
    SCOPED_TRACE("quillbox" + line);
    const TRun run = Run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // rfind at position 0 tests that err starts with the expected text.
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_FALSE(Exists(out));
  }
}

TEST_F(app_set_command, the_file_written_is_checked_as_check_does_in_lines_or_json) {
  // With a profile, the form without FILE starts from empty fields.
  WriteProfile(kOtherProfile);
  // From empty fields: what the check finds decides the status; the file is written.
  TRun run = Run({"--set", "Filename=mygrid.zip", "--set", "Version=1.2", "--set",
                  "File Status=freeware", "--set", "Full Source=included", "--set",
                  "Category=Visible components", "--output", out});
  // Status 1 means the check found something, yet the file is still written, unlike the status 2
  // refusals above.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, out +
                         ": page 4, Description: The description is empty: say in a few words "
                         "what the upload does.\n");
  EXPECT_EQ(run.err, "");
  // Values given in lower case are written as the list items they match.
  EXPECT_NE(ReadBytes(out).find("File Status=Freeware\r\nFull Source=Included\r\nCategory=Visible "
                                "Components\r\n"),
            std::string::npos);

  // The findings name OUT, the file written, and --json puts each finding in an object holding
  // file, page, field and sentence.
  run = Run({"--set", "Description=", "--output", out, "--json", example});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "[\n  {\"file\": \"" + out +
                         "\", \"page\": 4, \"field\": \"Description\", \"sentence\": \"The "
                         "description is empty: say in a few words what the upload does.\"}\n]\n");

  // "--" ends the options, so the example is FILE; with no findings the JSON is an empty array and
  // the status 0.
  run = Run({"--set", "Version=1.2", "--json", "--output", out, "--", example});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[]\n");
}

TEST_F(app_set_command, an_opened_choice_is_written_as_its_list_item_and_an_unknown_one_empty) {
  WriteBytes(example, ExampleWith({{"File Status=Freeware", "File Status=FREEWARE"},
                                   {"Category=Visible Components", "Category=Gadgets"}}));
  // FREEWARE is written back as the list item Freeware, while Gadgets matches no item and is
  // written empty.
  const TRun run = Run({"--set", "Version=1.2", "--output", out, example});
  // As the window, which shows no category and saves the key empty; the value is named.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("page 3, Category: The file's value \"Gadgets\" is none of the list's "
                         "items, so the list shows none, and Save will write the key empty "
                         "unless you pick one.\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(ReadBytes(out), ExampleWith({{"Version=1.1", "Version=1.2"},
                                         {"Category=Visible Components", "Category="}}));
}

}  // namespace

TEST_F(app_set_command, what_file_holds_that_the_output_cannot_keep_is_named_against_file) {
  // A section after a gap in the numbers and a flag neither Y nor N are lost on the
  // way from FILE to OUT: each is named against FILE.
  WriteBytes(example, ExampleWith({{"Delphi 3.0=N", "Delphi 3.0=no"}}) +
                          "[NetSales_3]\r\nID=GRID-ENT\r\nInfo=Enterprise edition.\r\n");
  const TRun run = Run({"--set", "Version=1.2", "--output", out, example});
  EXPECT_EQ(run.status, 1);
  // The findings name FILE, not OUT, because the values they name are not written to OUT.
  EXPECT_NE(run.out.find(example + ": page 5, Delphi 3.0: The file's value \"no\" is neither Y"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(example + ": page 9, NetSales_3: "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(out + ":"), std::string::npos) << run.out;
  // OUT differs from the example only in the version: the flag is N, as in the example, and the
  // NetSales_3 section is not written.
  EXPECT_EQ(ReadBytes(out), ExampleWith({{"Version=1.1", "Version=1.2"}}));
}
