// The name the save dialog starts with: proposed from the file name while no link is
// stored, otherwise whatever the dialog holds from the last save or read.
#include "upload_info_steps.h"

using FileNameProposal = UploadInfoTest;

// The proposal is the name up to its first dot, followed by .inf; a name with no dot gives *.inf.
// For example, my.grid.zip gives my.inf and mygrid gives *.inf.
TEST_F(FileNameProposal, the_archive_name_up_to_its_first_dot_gives_the_proposal) {
  OpenWithProfile();
  const struct {
    const char* fileName;
    const char* proposal;
  } cases[] = {
      {"mygrid.zip", "mygrid.inf"},
      {"my.grid.zip", "my.inf"},
      {".zip", ".inf"},
      {"mygrid", "*.inf"},
      {"", "*.inf"},
      {"a.", "a.inf"},
      {"grüße.zip", "grüße.inf"},
  };
  for (const auto& c : cases) {
    GoToPage(2);
    Retype(w->FName, c.fileName);
    // With no path given, only the name the dialog starts with is checked.
    SaveAs(std::nullopt);
    EXPECT_EQ(LastProposal(), c.proposal) << "for \"" << c.fileName << "\"";
  }
}

TEST_F(FileNameProposal, with_a_link_stored_the_dialog_keeps_the_last_saved_or_opened_path) {
  OpenWithProfile();
  GoToPage(2);
  Type(w->FName, "mygrid.zip");
  // Once a link is stored, the dialog keeps its last path instead of proposing a name from the
  // file name.
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/pub/");

  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), "*.inf") << "before any save or read";

  const std::string saved = TempPath("saved-here.inf");
  SaveAs(saved);
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), saved) << "after a save";

  const std::string opened = TempPath("opened-here.inf");
  // The file that is read has a FileURL, so a link stays stored after it is opened.
  WriteBytes(opened, "[ZIQ upload]\r\nFilename=other.zip\r\nFileURL=ftp://example.net/x/\r\n");
  OpenFile(opened);
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), opened) << "after a read";
}

TEST_F(FileNameProposal, after_opening_a_file_without_a_link_the_archive_name_is_proposed) {
  OpenWithProfile();
  const std::string opened = TempPath("opened-here.inf");
  // An empty FileURL stores no link, so the archive name other.zip gives the proposal other.inf.
  WriteBytes(opened, "[ZIQ upload]\r\nFilename=other.zip\r\nFileURL=\r\n");
  OpenFile(opened);
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), "other.inf");
}
