// Where F1 finds the help file: beside the program, else in the data folder of an
// installed tree relative to the program (bin/quillbox, share/quillbox/QUILLBOX.HLP).
#include <QApplication>
#include <filesystem>

#include "harness.h"

namespace {
struct TreeCase {
  const char* name;
  bool beside;
  bool installed;
  const char* expected;  // relative to the tree
};
}  // namespace

class HelpFileLocation : public WindowTest {
 protected:
  // The help file F1 asks for with the program at the given path.
  std::string HelpFileFor(const std::string& program) {
    Services::SetModule(std::make_unique<TModuleAt>(program));
    OpenWindow();
    help->requests.clear();
    QWidget* focus = QApplication::focusWidget();
    PressKey(focus ? focus : w, Qt::Key_F1);
    CloseWindow();
    return help->requests.size() == 1 ? help->requests[0].helpFile : "(no request)";
  }
};

TEST_F(HelpFileLocation, beside_the_program_first_then_in_the_installed_share_folder) {
  const TreeCase cases[] = {
      {"beside only", true, false, "bin/QUILLBOX.HLP"},
      {"installed only", false, true, "bin/../share/quillbox/QUILLBOX.HLP"},
      {"both", true, true, "bin/QUILLBOX.HLP"},
      {"neither", false, false, "bin/QUILLBOX.HLP"},
  };
  int n = 0;
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tree = TempPath("tree" + std::to_string(n++)) + "/";
    std::filesystem::create_directories(tree + "bin");
    std::filesystem::create_directories(tree + "share/quillbox");
    if (c.beside) WriteBytes(tree + "bin/QUILLBOX.HLP", "beside");
    if (c.installed) WriteBytes(tree + "share/quillbox/QUILLBOX.HLP", "installed");
    EXPECT_EQ(HelpFileFor(tree + "bin/quillbox"), tree + c.expected);
  }
}

// Given an installed program in ZIQ_INSTALLED_PROGRAM (tests/install/check_install.sh):
// F1 finds the installed help file.
TEST_F(HelpFileLocation, an_installed_program_finds_its_help_file) {
  const char* program = std::getenv("ZIQ_INSTALLED_PROGRAM");
  if (!program) GTEST_SKIP() << "runs from tests/install/check_install.sh";
  const std::string helpFile = HelpFileFor(program);
  EXPECT_TRUE(std::filesystem::is_regular_file(helpFile)) << helpFile;
  EXPECT_EQ(std::filesystem::canonical(helpFile),
            std::filesystem::canonical(std::filesystem::path(program).parent_path() /
                                       "../share/quillbox/QUILLBOX.HLP"));
}
