// The bash completion, tried in an interactive bash as a person's Tab press calls it:
// options, the keys of --set, --get and --unset, a choice's items after KEY=, and
// upload information files. Its lists are those of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_quillbox.h"
#include "core/upload_info.h"
#include "support/example_files.h"

namespace {

// What the completion offers for the words typed so far (the last one is being
// completed), sorted, one a line.
std::vector<std::string> Offered(const TempFolder& folder, const std::vector<std::string>& words) {
  // The script runs in the test folder so that file completion lists its files; exit 9 at any
  // setup step makes the status nonzero, which fails the check after the run.
  std::string script = "cd '" + folder.Path().string() + "' || exit 9\n";
  // ZIQ_COMPLETION is joined to the quotes as a string literal, so it must expand to one.
  script += "source '" ZIQ_COMPLETION "' || exit 9\n";
  script += "complete -p quillbox >/dev/null || exit 9\n";
  script += "COMP_WORDS=(quillbox";
  for (const std::string& word : words) script += " '" + word + "'";
  // Index 0 is "quillbox", so COMP_CWORD equals the number of words and points at the last one;
  // for {"--set", "Repl"} it is 2.
  script += ")\nCOMP_CWORD=" + std::to_string(words.size()) + "\n";
  script += "COMP_LINE=\"${COMP_WORDS[*]}\"; COMP_POINT=${#COMP_LINE}\n";
  // _quillbox is called with the three arguments that complete passes: the command, the current
  // word and the one before it.
  script += "_quillbox quillbox \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n";
  // With an empty COMPREPLY, printf still prints one empty line, which the loop below drops.
  script += "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
  const std::string scriptPath = folder.File("try.sh");
  WriteBytes(scriptPath, script);
  // --norc and --noprofile keep the user's startup files out; -i makes bash interactive, as it is
  // when Tab is pressed.
  QuillboxRun run = RunQuillbox({"--norc", "--noprofile", "-i", scriptPath}, folder, "/bin/bash");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A shell word with its backslashes taken away, as bash reads it.
std::string Unquoted(const std::string& word) {
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\\' && i + 1 < word.size()) ++i;
    text += word[i];
  }
  return text;
}

class BashCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    // One upload information file, one other file and one folder: file completion is expected to
    // offer the .inf file and the folder but not notes.txt.
    WriteBytes(folder.File("mygrid.inf"), kExampleFile);
    WriteBytes(folder.File("notes.txt"), "");
    std::filesystem::create_directory(folder.File("releases"));
  }
  TempFolder folder;
};

TEST_F(BashCompletion, completes_options_keys_choice_items_and_upload_files) {
  EXPECT_EQ(Offered(folder, {"--ch"}), std::vector<std::string>{"--check"});
  EXPECT_EQ(Offered(folder, {"--d"}), std::vector<std::string>{"--dry-run"});
  EXPECT_EQ(Offered(folder, {"--set", "Repl"}), std::vector<std::string>{"Replacements="});
  EXPECT_EQ(Offered(folder, {"--set", "Versions"}).size(), 4u);
  EXPECT_EQ(Offered(folder, {"--set", "File\\ S"}), std::vector<std::string>{"File\\ Status="});
  EXPECT_EQ(Offered(folder, {"--set", "Versions\\ available/C"}),
            std::vector<std::string>{"Versions\\ available/C++Builder\\ 1.0="});
  // The "=" is a word of its own, as bash splits words at '=', so the key is two words before the
  // item being completed.
  EXPECT_EQ(Offered(folder, {"--set", "File\\ Status", "=", ""}),
            Sorted({"Document", "Freeware", "Shareware"}));
  // A key typed in lower case still gets the Category items.
  EXPECT_EQ(Offered(folder, {"--set", "category", "=", "Vi"}),
            std::vector<std::string>{"Visible\\ Components"});
  EXPECT_EQ(Offered(folder, {"--set", "Delphi\\ 2.0", "=", ""}), Sorted({"N", "Y"}));
  EXPECT_EQ(Offered(folder, {"--unset", "NetS"}), Sorted({"NetSales_1", "NetSales_1/Info"}));
  EXPECT_EQ(Offered(folder, {"--check", ""}), Sorted({"mygrid.inf", "releases"}));
  // File names are offered after --output and after --list as well, even when a --set came
  // earlier.
  EXPECT_EQ(Offered(folder, {"--set", "Version=1.2", "--output", "my"}),
            std::vector<std::string>{"mygrid.inf"});
  EXPECT_EQ(Offered(folder, {"--get", "Version", "mygrid.inf", "--list", "r"}),
            Sorted({"releases"}));
}

TEST_F(BashCompletion, offers_the_keys_and_items_the_program_takes) {
  // Every key --list prints, as --get offers it: bare for the "ZIQ upload" section.
  const QuillboxRun list = RunQuillbox({"--list", folder.File("mygrid.inf")}, folder);
  ASSERT_EQ(list.status, 0) << list.err;
  std::vector<std::string> keys;
  std::istringstream lines(list.out);
  for (std::string line; std::getline(lines, line);) {
    // The key is the text before the first '='; a line without one is taken whole.
    std::string key = line.substr(0, line.find('='));
    for (const char* bare : {"ZIQ upload/", "ZIQ Support/"})
      if (key.rfind(bare, 0) == 0) key = key.substr(std::string(bare).size());
    keys.push_back(key);
  }
  std::vector<std::string> offered;
  for (const std::string& word : Offered(folder, {"--get", ""}))
    if (word != "mygrid.inf" && word != "releases") offered.push_back(Unquoted(word));
  EXPECT_EQ(Sorted(offered), Sorted(keys));

  // A choice's items, as the drop-down list holds them.
  for (UploadField field : {UploadField::FileStatus, UploadField::FullSource, UploadField::Category,
                            UploadField::AdditionalInfo}) {
    std::vector<std::string> items;
    // Empty list items are left out, as no empty word is expected among the offered items.
    for (const std::string& item : ChoiceItems(field))
      if (!item.empty()) items.push_back(item);
    std::string key = UploadKey(field).Key;
    for (std::size_t at = 0; (at = key.find(' ', at)) != std::string::npos; at += 2)
      key.replace(at, 1, "\\ ");
    std::vector<std::string> got;
    for (const std::string& word : Offered(folder, {"--set", key, "=", ""}))
      got.push_back(Unquoted(word));
    EXPECT_EQ(Sorted(got), Sorted(items)) << key;
  }
}

// Every option --help lists is in the manual page and offered by the completion.
TEST_F(BashCompletion, every_option_is_in_the_manual_page_and_the_completion) {
  const QuillboxRun help = RunQuillbox({"--help"}, folder);
  ASSERT_EQ(help.status, 0);
  const std::string manual = ReadBytes(ZIQ_MANUAL_PAGE);
  const std::vector<std::string> offered = Offered(folder, {"-"});
  std::istringstream lines(help.out);
  int options = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    // The option runs from the "--" to the next space.
    const std::string option = line.substr(2, line.find(' ', 2) - 2);
    ++options;
    std::string roff;
    // Every '-' is looked for as roff's "\-", so "--check" is searched as "\-\-check".
    for (char c : option) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(manual.find(roff), std::string::npos) << option;
    EXPECT_NE(std::find(offered.begin(), offered.end(), option), offered.end()) << option;
  }
  // With the check inside the loop, an equal count means the completion offers no option beyond
  // the listed ones, as long as --help names each option once.
  EXPECT_EQ(offered.size(), static_cast<std::size_t>(options));
}

}  // namespace
