// Saving an upload information file: what is written, the save dialog, cancelling.
// What the dialog is asked for sits with the open dialog's in open_file_test.cpp.
#include <filesystem>

#include "core/net_sales.h"
#include "upload_info_steps.h"

using SaveFile = UploadInfoTest;

TEST_F(SaveFile, filling_the_fields_and_saving_writes_the_example_file_byte_for_byte) {
  OpenWithProfile();
  ASSERT_TRUE(w->AuthorPrevName->Visible());
  FillExampleFields();
  EXPECT_FALSE(w->AfterSaveLabel->Visible());

  const std::string path = TempPath("mygrid.inf");
  SaveAs(path);

  EXPECT_EQ(ReadBytes(path), kExampleFile);
  EXPECT_TRUE(w->AfterSaveLabel->Visible());
  // IniFile is back to nullptr after the save, so no file object is left open behind it.
  EXPECT_EQ(w->IniFile, nullptr);
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(SaveFile, cancelling_the_save_dialog_writes_nothing_and_keeps_the_proposal) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("mygrid.inf");
  // std::nullopt answers the save dialog as cancelled, while the name proposed to it is still
  // recorded for LastProposal.
  SaveAs(std::nullopt);

  EXPECT_EQ(LastProposal(), "mygrid.inf");
  // The temporary folder stays empty, so not even a partial or temporary file is left behind by
  // the cancelled save.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(path).parent_path()));
  EXPECT_FALSE(w->AfterSaveLabel->Visible());
  // A cancel leaves the window on page 10 with every field as filled, including the single
  // NetSales entry.
  EXPECT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_EQ(w->FName->Text(), "mygrid.zip");
  EXPECT_EQ(w->NetSales->Count(), 1);

  // With a link stored nothing is proposed: the cancelled proposal is still there.
  GoToPage(2);
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/pub/");
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), "mygrid.inf");
}

TEST_F(SaveFile, saving_over_an_existing_file_leaves_nothing_of_the_old_one) {
  OpenWithProfile();
  const std::string path = TempPath("old.inf");
  // The old file holds a key the program never writes (Stray) and two NetSales sections; the save
  // must drop both instead of merging with them.
  WriteBytes(path,
             "[ZIQ upload]\r\nFilename=old.zip\r\nStray=left over\r\n"
             "[NetSales_1]\r\nID=A\r\nInfo=a\r\n[NetSales_2]\r\nID=B\r\nInfo=b\r\n");
  GoToPage(2);
  Type(w->FName, "new.zip");
  SaveAs(path);

  const std::string bytes = ReadBytes(path);
  // rfind with position 0 returns 0 only when the file starts with these bytes.
  EXPECT_EQ(bytes.rfind("[ZIQ upload]\r\nFilename=new.zip\r\nReplacements=\r\n", 0), 0u);
  EXPECT_EQ(bytes.find("Stray"), std::string::npos);
  EXPECT_EQ(bytes.find("NetSales_"), std::string::npos);
}

TEST_F(SaveFile, author_name_was_is_written_exactly_while_the_previous_name_shows) {
  // The profile's name equals the name field, so the previous-name pair starts hidden and the
  // saved Uploader section carries no "Author name was" key.
  OpenWithProfile("[Uploader]\r\nAuthor name=A. Sampel\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
  ASSERT_FALSE(w->AuthorPrevName->Visible());
  const std::string path = TempPath("a.inf");
  const std::string uploaderHidden =
      "[Uploader]\r\nAuthor name=A. Sampel\r\nAuthor E-mail=\r\nAuthor URL=\r\n";
  SaveAs(path);
  EXPECT_NE(ReadBytes(path).find(uploaderHidden), std::string::npos);
  EXPECT_EQ(ReadBytes(path).find("Author name was"), std::string::npos);

  // A new name, and leaving the field, brings up the previous one.
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  PressKey(w->AuthorName, Qt::Key_Tab);
  ASSERT_TRUE(w->AuthorPrevName->Visible());
  SaveAs(path);
  EXPECT_NE(ReadBytes(path).find("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\n"
                                 "Author URL=\r\nAuthor name was=A. Sampel\r\n"),
            std::string::npos);

  // Typing the name back into the previous one and leaving it hides the pair again.
  GoToPage(1);
  // Retyping the profile's name into the previous-name field makes both names equal again, which
  // is what hides the pair.
  Retype(w->AuthorPrevName, "A. Sample");
  PressKey(w->AuthorPrevName, Qt::Key_Tab);
  ASSERT_FALSE(w->AuthorPrevName->Visible());
  SaveAs(path);
  EXPECT_EQ(ReadBytes(path).find("Author name was"), std::string::npos);
}

TEST_F(SaveFile, saving_leaves_the_first_netsales_entry_current) {
  OpenWithProfile();
  GoToPage(9);
  Click(w->NSAddBtn);
  Type(w->NetSalesID, "ONE");
  Click(w->NSAddBtn);
  Type(w->NetSalesID, "TWO");
  // Adding TWO makes the second entry current (index 1); the save is checked to bring it back to
  // index 0.
  ASSERT_EQ(w->NetSales->ItemIndex(), 1);
  const std::string path = TempPath("two.inf");
  SaveAs(path);

  EXPECT_NE(ReadBytes(path).find("[NetSales_1]\r\nID=ONE\r\nInfo=\r\n"
                                 "[NetSales_2]\r\nID=TWO\r\nInfo=\r\n"),
            std::string::npos);
  EXPECT_EQ(w->NetSales->ItemIndex(), 0);
  EXPECT_EQ(w->NetSalesID->Text(), "ONE");
}

TEST_F(SaveFile, a_long_path_is_written_and_kept_whole) {
  OpenWithProfile();
  std::string folder = TempPath("");
  // "folder 0/", "folder 1/" and so on are appended until the folder path reaches 120 characters,
  // so the saved path is longer than that.
  for (int i = 0; folder.size() < 120; ++i) folder += "folder " + std::to_string(i) + "/";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "a file name that is rather long.inf";
  GoToPage(2);
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/pub/");
  SaveAs(path);
  EXPECT_EQ(ReadBytes(path).rfind("[ZIQ upload]\r\n", 0), 0u);

  // A later cancelled save proposes the whole saved path rather than a name derived from a field,
  // which shows the long path was kept without truncation.
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), path);
}
