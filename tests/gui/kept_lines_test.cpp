// Lines of an opened file that no field shows: saved where they stood, with the
// NetSales entry they belong to, and forgotten by Clear.
#include "upload_info_steps.h"
#include "window/upload_check_list.h"

namespace {

using KeptLinesWindow = UploadInfoTest;

const std::string kOpened = std::string("; hand-edited\r\n") + kExampleFile +
                            "Price=99\r\n[Build]\r\nCompiler=dcc32\r\n[NetSales_2]\r\n"
                            "ID=GRID-STD\r\nInfo=Standard.\r\nPrice=30\r\n";

TEST_F(KeptLinesWindow, open_and_save_keep_the_lines_and_an_entry_takes_its_own_along) {
  OpenWithProfile();
  const std::string path = TempPath("kept.inf");
  WriteBytes(path, kOpened);
  OpenFile(path);

  // The first entry goes, and its price with it; the second becomes the first.
  GoToPage(9);
  Click(w->NSFirstBtn);
  Click(w->NSDeleteBtn);
  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  std::string expected = kExampleFile;
  expected.replace(expected.find("ID=GRID-PRO"), std::string::npos,
                   "ID=GRID-STD\r\nInfo=Standard.\r\nPrice=30\r\n");
  EXPECT_EQ(ReadBytes(saved), "; hand-edited\r\n" + expected + "[Build]\r\nCompiler=dcc32\r\n");

  // The last page names them in a note; with nothing else, nothing is missing.
  GoToPage(10);
  const std::vector<UploadFinding>& shown = w->UploadCheckList->Findings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Sentence,
            "The file holds 3 lines that no field shows (a comment, the key Price, the section "
            "Build); Save keeps them as they stand.");
  ASSERT_NE(w->UploadCheckList->findChild<QLabel*>("UploadCheckComplete"), nullptr);
  EXPECT_TRUE(w->UploadCheckList->findChild<QLabel*>("UploadCheckComplete")->isVisible());
  EXPECT_TRUE(w->UploadCheckList->findChild<QLabel*>("UploadFinding1")
                  ->accessibleName()
                  .startsWith("Note: page 10, File: The file holds 3 lines"));

  // Clear forgets them; the fields typed again are saved as the wizard writes them.
  ClearFields(mrYes);
  FillExampleFields();
  SaveAs(saved);
  EXPECT_EQ(ReadBytes(saved), kExampleFile);
}

TEST_F(KeptLinesWindow, the_check_lists_problems_then_warnings_then_notes) {
  OpenWithProfile();
  const std::string path = TempPath("mixed.inf");
  std::string file = kOpened;
  // By page: a note (a version longer than typed, page 3), a problem (no description,
  // page 4), a warning (a flag neither Y nor N, page 5) and a note (kept lines, page 10).
  const auto replace = [&](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("Version=1.1", "Version=1.10 build 2024-01-15");
  replace("Description=String grid with sorting and column filters.", "Description=");
  replace("Delphi 3.0=N", "Delphi 3.0=yes");
  WriteBytes(path, file);
  OpenFile(path);
  GoToPage(10);
  std::vector<FindingSeverity> kinds;
  for (const UploadFinding& f : w->UploadCheckList->Findings()) kinds.push_back(f.Severity);
  ASSERT_FALSE(kinds.empty());
  EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end(), [](FindingSeverity a, FindingSeverity b) {
    return static_cast<int>(a) < static_cast<int>(b);
  }));
  EXPECT_EQ(kinds.front(), FindingSeverity::Problem);
  EXPECT_EQ(kinds.back(), FindingSeverity::Note);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), FindingSeverity::Warning), kinds.end());
  EXPECT_EQ(w->UploadCheckList->findChild<QLabel*>("UploadCheckComplete"), nullptr);
  QLabel* first = w->UploadCheckList->findChild<QLabel*>("UploadFinding1");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->text().startsWith("<a href=\"0\"><b>Problem:</b> page 4, Description</a>"))
      << first->text().toStdString();
}

TEST_F(KeptLinesWindow, an_opened_uploader_section_unlike_the_profile_is_named_in_a_note) {
  OpenWithProfile();
  const std::string path = TempPath("other.inf");
  std::string file = kExampleFile;
  file.replace(file.find("Author name=A. Sample"), 21, "Author name=B. Other");
  WriteBytes(path, file);
  OpenFile(path);
  GoToPage(10);
  const std::vector<UploadFinding>& shown = w->UploadCheckList->Findings();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Rule, "uploader-replaced");
  EXPECT_EQ(shown[0].Severity, FindingSeverity::Note);
  EXPECT_NE(shown[0].Sentence.find("Author name \"B. Other\""), std::string::npos);
  EXPECT_NE(w->UploadCheckList->findChild<QLabel*>("UploadCheckComplete"), nullptr);

  // The profile's values are what Save writes.
  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  EXPECT_EQ(ReadBytes(saved), kExampleFile);
}

}  // namespace
