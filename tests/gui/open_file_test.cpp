// Opening an upload information file: what comes back into the fields, and how values
// the program never writes are taken; what the open and save dialogs are asked for.
// Files that cannot be read are refused in file_reading_test.cpp, for every way in.
#include "core/net_sales.h"
#include "upload_info_steps.h"

namespace {
// An upload information file with the given lines in its "ZIQ upload" section and
// nothing else.
std::string UploadSection(const std::string& lines) {
  // The lines are appended exactly as given, so each must end in \r\n, and they may open further
  // sections themselves, as kFlagKeys does with its support section.
  return "[ZIQ upload]\r\n" + lines;
}

// Each % marks where WithFlags puts the value under test: four version flags in the upload section
// and the support flag in its own section, one for each of the five boxes the capital-Y test
// checks.
const char* const kFlagKeys =
    "Delphi 1.0=%\r\nDelphi 2.0=%\r\nDelphi 3.0=%\r\nC++Builder 1.0=%\r\n"
    "[ZIQ Support]\r\nZIQ Support=%\r\n";

std::string WithFlags(const std::string& value) {
  std::string text = UploadSection(kFlagKeys);
  // Each pass searches again from the start, so every mark is replaced; with "Y" all five keys
  // read "Y=", and with an empty value they read "Delphi 1.0=" and so on, with nothing after the
  // sign.
  for (auto at = text.find('%'); at != std::string::npos; at = text.find('%'))
    text.replace(at, 1, value);
  return text;
}
}  // namespace

using FileOpen = UploadInfoTest;

TEST_F(FileOpen, a_saved_file_opened_after_clearing_restores_every_field) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("mygrid.inf");
  SaveAs(path);
  ClearFields(mrYes);
  // Clearing takes -1 here, where the tests that open a file without the key pass 0: after a clear
  // no description file item is selected, while an open selects the empty item, as the next test
  // checks.
  ExpectClearedFields(-1);

  OpenFile(path);
  ExpectExampleFields();
  // The open fills every field from the file yet must leave w->IniFile null behind it.
  EXPECT_EQ(w->IniFile, nullptr);
}

TEST_F(FileOpen, multi_line_texts_come_back_as_one_line_and_no_descr_file_as_its_empty_item) {
  OpenWithProfile();
  GoToPage(4);
  Type(w->Description, "Fast");
  // Return starts a second line in the memo; after the save and the open the text comes back as
  // one line, the two parts joined by a blank.
  PressKey(w->Description, Qt::Key_Return);
  Type(w->Description, "grid");
  // No item is selected before the save, so the index 0 found after the open comes from reading
  // the file, not from the window's earlier state.
  ASSERT_EQ(w->DescrFile->ItemIndex(), -1);
  GoToPage(6);
  Type(w->AdditionalNote, "Free");
  PressKey(w->AdditionalNote, Qt::Key_Return);
  Type(w->AdditionalNote, "for all");
  const std::string path = TempPath("lines.inf");
  SaveAs(path);
  ClearFields(mrYes);

  OpenFile(path);
  EXPECT_EQ(w->Description->Text(), "Fast grid");
  EXPECT_EQ(w->AdditionalNote->Text(), "Free for all");
  EXPECT_EQ(w->DescrFile->ItemIndex(), 0);
  EXPECT_EQ(w->DescrFile->Text(), "");
}

// What each file dialog is asked for: the open dialog looks in the current folder for
// existing .inf files; the save dialog offers .inf files and asks before overwriting.
struct DialogRequest {
  const char* name;
  bool save;
  std::string initialDir;
  // The of* flags are compared as a whole bit set, so any extra or missing flag fails the test.
  unsigned options;
};

// Google Test prints a failing parameter through this overload, so the row shows as "Open" or
// "Save" and not as raw bytes.
void PrintTo(const DialogRequest& request, std::ostream* out) {
  *out << request.name;
}

class FileDialogRequest : public UploadInfoTest,
                          public ::testing::WithParamInterface<DialogRequest> {};

TEST_P(FileDialogRequest, each_dialog_asks_for_inf_files_as_its_command_needs) {
  const DialogRequest& expected = GetParam();
  OpenWithProfile();
  // With std::nullopt the dialog is answered with no name, so only the request it was given is
  // recorded and no file is read or written.
  if (expected.save)
    SaveAs(std::nullopt);
  else
    OpenFile(std::nullopt);

  // Exactly one dialog must be asked for; a second request would mean the command showed a dialog
  // twice.
  ASSERT_EQ(dialogs->fileDialogs.size(), 1u);
  const TFileDialogRequest& request = dialogs->fileDialogs.back();
  EXPECT_EQ(request.Save, expected.save);
  EXPECT_EQ(request.Filter, "Information (*.inf)|*.inf");
  EXPECT_EQ(request.DefaultExt, "inf");
  EXPECT_EQ(request.InitialDir, expected.initialDir);
  EXPECT_EQ(request.FileName, "*.inf");
  EXPECT_EQ(request.Options, expected.options);
}

INSTANTIATE_TEST_SUITE_P(
    EachDialog, FileDialogRequest,
    ::testing::Values(DialogRequest{"Open", false, ".",
                                    unsigned(ofHideReadOnly | ofPathMustExist | ofFileMustExist |
                                             ofCreatePrompt)},
                      DialogRequest{"Save", true, "", unsigned(ofOverwritePrompt)}),
    [](const ::testing::TestParamInfo<DialogRequest>& info) {
      // The row's name becomes the test's name suffix, so each row needs its own name made of
      // letters only.
      return std::string(info.param.name);
    });

TEST_F(FileOpen, cancelling_the_open_dialog_changes_nothing) {
  OpenWithProfile();
  FillExampleFields();
  // mrNo answers the question about the filled fields so that the command goes on to its dialog,
  // which is then cancelled.
  OpenFile(std::nullopt, mrNo);

  ExpectExampleFields();
  EXPECT_EQ(w->Description->Text(), "String grid with sorting and column filters.");
  // The save still proposes the name that comes from the example fields, showing that the
  // cancelled open reset no state behind the fields either.
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), "mygrid.inf");
}

TEST_F(FileOpen, opening_keeps_the_page_the_after_save_label_and_the_uploader_fields) {
  OpenWithProfile(
      "[Uploader]\r\nAuthor name=Own Name\r\nAuthor E-mail=own@example.net\r\n"
      "Author URL=http://own.example.net/\r\n");
  const std::string path = TempPath("mygrid.inf");
  WriteBytes(path, kExampleFile);
  // Saving first shows the after-save label and, as checked below, page 10; the open must keep
  // both as they are.
  SaveAs(TempPath("first.inf"));
  ASSERT_TRUE(w->AfterSaveLabel->Visible());

  OpenFile(path);
  EXPECT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_TRUE(w->AfterSaveLabel->Visible());
  EXPECT_EQ(w->AuthorName->Text(), "Own Name");
  EXPECT_EQ(w->AuthorEMail->Text(), "own@example.net");
  EXPECT_EQ(w->AuthorURL->Text(), "http://own.example.net/");
  // The hidden previous name equal to the profile's name and the disabled save button show that
  // the uploader's fields still match the profile.
  EXPECT_EQ(w->AuthorPrevName->Text(), "Own Name");
  EXPECT_FALSE(w->AuthorPrevName->Visible());
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
  ExpectExampleFields();
}

TEST_F(FileOpen, choice_values_in_another_letter_case_select_the_item_and_save_its_own_text) {
  OpenWithProfile();
  const std::string path = TempPath("case.inf");
  WriteBytes(path, UploadSection("File Status=freeWARE\r\nFull Source=not included\r\n"
                                 "Category=VISIBLE components\r\n"
                                 "Additional info=html FILE ( EXTENSION HTM )\r\n"));
  OpenFile(path);
  // Matching ignores letter case: "freeWARE" selects item 0 and is saved as that item's own text,
  // "Freeware", not as the file spelled it.
  EXPECT_EQ(w->FileStatus->ItemIndex(), 0);
  EXPECT_EQ(w->FullSource->ItemIndex(), 1);
  EXPECT_EQ(w->FileCategory->Text(), "Visible Components");
  EXPECT_EQ(w->DescrFile->ItemIndex(), 1);

  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  EXPECT_NE(bytes.find("\r\nFile Status=Freeware\r\nFull Source=NOT included\r\n"
                       "Category=Visible Components\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\nAdditional info=HTML file ( extension htm )\r\n"), std::string::npos);
}

TEST_F(FileOpen, unknown_choice_values_leave_no_selection_and_save_empty) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("unknown.inf");
  WriteBytes(path, UploadSection("File Status=Beerware\r\nFull Source=Partly\r\n"
                                 "Category=Games\r\nAdditional info=PDF file\r\n"));
  // The example fields count as changes, so the open asks first; No lets it replace them without a
  // save.
  OpenFile(path, mrNo);
  for (TComboBox* list : {w->FileStatus, w->FullSource, w->FileCategory, w->DescrFile}) {
    EXPECT_EQ(list->ItemIndex(), -1) << list->objectName().toStdString();
    EXPECT_EQ(list->currentText(), "") << list->objectName().toStdString();
  }

  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  // A value that matches no item is saved as an empty key; the file's own text is not kept.
  EXPECT_NE(bytes.find("\r\nFile Status=\r\nFull Source=\r\nCategory=\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nAdditional info=\r\n"), std::string::npos);
}

TEST_F(FileOpen, only_a_capital_y_ticks_a_box) {
  OpenWithProfile();
  struct Case {
    std::string value;
    bool ticked;
  };
  // "Y" comes again after "N", so the boxes cleared by the previous open must be ticked again; an
  // open sets each box both ways and does not only tick.
  const Case cases[] = {{"Y", true},  {"y", false}, {"Yes", false}, {"", false},
                        {"N", false}, {"Y", true},  {"YES", false}};
  for (const Case& c : cases) {
    const std::string path = TempPath("flags.inf");
    WriteBytes(path, WithFlags(c.value));
    OpenFile(path);
    for (TCheckBox* box : {w->d10cb, w->d20cb, w->d30cb, w->c10cb, w->Support})
      EXPECT_EQ(box->Checked(), c.ticked)
          << box->objectName().toStdString() << " for \"" << c.value << "\"";
    // The picture follows the support box for every value tried.
    EXPECT_EQ(w->SupportImage->Visible(), c.ticked) << "for \"" << c.value << "\"";
  }
}

TEST_F(FileOpen, missing_keys_give_empty_fields_and_the_empty_description_file_item) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("sparse.inf");
  // The Filename under [Other] must not be taken: only keys of the upload section are read.
  WriteBytes(path, "[ZIQ upload]\r\n[Other]\r\nFilename=elsewhere.zip\r\n");
  OpenFile(path, mrNo);
  ExpectClearedFields(0);

  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  // Even keys the file lacked are written on save, the flags as "N".
  EXPECT_NE(bytes.find("\r\nDelphi 1.0=N\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nAdditional info=\r\n[ZIQ Support]\r\nZIQ Support=N\r\n"),
            std::string::npos);
}

TEST_F(FileOpen, opening_a_missing_file_clears_the_fields_and_the_save_dialog_takes_its_name) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("not-there.inf");
  OpenFile(path, mrNo);
  ExpectClearedFields(0);

  // With a link stored nothing is proposed, so the dialog shows what it holds.
  GoToPage(2);
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/pub/");
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), path);
}

TEST_F(FileOpen, values_longer_than_the_typing_limits_are_shown_and_saved_whole) {
  OpenWithProfile();
  const std::string fname(30, 'f');
  const std::string replaces(60, 'r');
  const std::string url = "ftp://example.net/" + std::string(150, 'u');
  const std::string other(70, 'o');
  const std::string id(40, 'i');
  const std::string path = TempPath("long.inf");
  WriteBytes(path, UploadSection("Filename=" + fname + "\r\nReplacements=" + replaces +
                                 "\r\nFileURL=" + url + "\r\n") +
                       "[Versions available]\r\nC++Builder 1.0=" + other + "\r\n" +
                       "[NetSales_1]\r\nID=" + id + "xyz\r\nInfo=x\r\n");
  OpenFile(path);
  EXPECT_EQ(w->FName->Text(), fname);
  EXPECT_EQ(w->Replaces->Text(), replaces);
  EXPECT_EQ(w->FileURL->Text(), url);
  EXPECT_EQ(w->c10a->Text(), other);
  // The NetSales ID is the exception here: of its 43 characters only the first 40 are shown and
  // saved, while the other values of 30, 60, 168 and 70 characters stay whole.
  EXPECT_EQ(w->NetSalesID->Text(), id);

  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  EXPECT_NE(bytes.find("\r\nFilename=" + fname + "\r\nReplacements=" + replaces + "\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\nFileURL=" + url + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nC++Builder 1.0=" + other + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nID=" + id + "\r\n"), std::string::npos);
}

TEST_F(FileOpen, a_value_longer_than_255_characters_is_cut_to_255) {
  OpenWithProfile();
  std::string words;
  while (words.size() < 300) words += "word" + std::to_string(words.size()) + " ";
  const std::string version(300, 'v');
  const std::string path = TempPath("huge.inf");
  WriteBytes(path, UploadSection("Version=" + version + "\r\nNote=" + words + "\r\n"));
  OpenFile(path);
  EXPECT_EQ(w->FileVersion->Text(), version.substr(0, 255));
  EXPECT_EQ(w->AdditionalNote->Text(), words.substr(0, 255));

  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  EXPECT_NE(bytes.find("\r\nVersion=" + version.substr(0, 255) + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nNote=" + words.substr(0, 255) + "\r\n"), std::string::npos);
}

TEST_F(FileOpen, a_file_url_shows_the_link_panel_and_an_empty_one_hides_it) {
  OpenWithProfile();
  const std::string linked = TempPath("linked.inf");
  WriteBytes(linked, UploadSection("Filename=mygrid.zip\r\nFileURL=ftp://example.net/pub/\r\n"));
  const std::string copied = TempPath("copied.inf");
  WriteBytes(copied, UploadSection("Filename=mygrid.zip\r\nFileURL=\r\n"));

  OpenFile(linked);
  EXPECT_TRUE(w->LinkPanel->Visible());
  EXPECT_EQ(w->FileURL->Text(), "ftp://example.net/pub/");
  GoToPage(2);
  // Visible() reports the panel's own flag, while Qt's isVisible() is true only when the page
  // holding the control is shown, hence the turn to page 2 first.
  EXPECT_TRUE(w->FileURL->isVisible());

  OpenFile(copied);
  EXPECT_FALSE(w->LinkPanel->Visible());
  EXPECT_EQ(w->FileURL->Text(), "");
}

TEST_F(FileOpen, a_pledge_to_send_sources_ticks_support_and_shows_the_picture) {
  OpenWithProfile();
  const std::string path = TempPath("support.inf");
  WriteBytes(path, "[ZIQ upload]\r\n[ZIQ Support]\r\nZIQ Support=Y\r\n");
  OpenFile(path);
  EXPECT_TRUE(w->Support->Checked());
  EXPECT_TRUE(w->SupportImage->Visible());
  GoToPage(8);
  // As with the link panel, the picture is only truly visible once its page is shown.
  EXPECT_TRUE(w->SupportImage->isVisible());
}

TEST_F(FileOpen, values_keep_their_blanks_quotes_and_accents_on_the_way_through_a_file) {
  OpenWithProfile();
  GoToPage(2);
  TypeText(w->FName, "café.zip");
  Type(w->Replaces, "  two  blanks  ");
  GoToPage(3);
  TypeText(w->FileVersion, "\"1.1\" ©");
  GoToPage(7);
  // The value holds "=" and ";", which must stay part of the value and start neither a new key nor
  // a comment.
  Type(w->d10a, "d10=free;x/a.zip");
  // The file's own name holds non-ASCII letters, so the path must survive the save and the open as
  // well as the values.
  const std::string path = TempPath("grüße.inf");
  SaveAs(path);
  const std::string bytes = ReadBytes(path);
  // The file holds one byte per accented character, 0xE9 for é and 0xA9 for ©, so the values are
  // written as Latin-1; the blanks at both ends of the replacements and the quotes are kept as
  // typed.
  EXPECT_NE(bytes.find("\r\nFilename=caf\xE9.zip\r\nReplacements=  two  blanks  \r\n"
                       "Version=\"1.1\" \xA9\r\n"),
            std::string::npos);
  ClearFields(mrYes);

  OpenFile(path);
  EXPECT_EQ(w->FName->text(), "café.zip");
  EXPECT_EQ(w->Replaces->Text(), "  two  blanks  ");
  EXPECT_EQ(w->FileVersion->text(), "\"1.1\" ©");
  EXPECT_EQ(w->d10a->Text(), "d10=free;x/a.zip");
}
