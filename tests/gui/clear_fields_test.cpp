// Clearing all fields after a confirmation.
#include "core/net_sales.h"
#include "upload_info_steps.h"

using ClearButton = UploadInfoTest;

// ClearFields answers the question with No, so the one recorded message is the question itself,
// offered with only Yes and No.
TEST_F(ClearButton, the_question_is_a_yes_no_confirmation) {
  OpenWithProfile();
  ClearFields(mrNo);

  ASSERT_EQ(dialogs->messages.size(), 1u);
  const TMessageRequest& question = dialogs->messages.back();
  EXPECT_EQ(question.Text, "Clear all fields ?");
  EXPECT_EQ(question.Caption, "Confirm");
  EXPECT_EQ(question.Icon, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(question.Buttons, unsigned(mbYesNo));
}

TEST_F(ClearButton, answering_no_changes_nothing) {
  OpenWithProfile();
  FillExampleFields();
  SaveAs(TempPath("mygrid.inf"));
  ClearFields(mrNo);

  // After No, the fields, page 10 reached by the save and the after-save state of the labels and
  // buttons all stay as they were.
  ExpectExampleFields();
  EXPECT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_TRUE(w->AfterSaveLabel->Visible());
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->BackBtn->isEnabled());
}

TEST_F(ClearButton, answering_yes_clears_the_fields_and_turns_to_the_first_file_page) {
  OpenWithProfile();
  FillExampleFields();
  GoToPage(2);
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/pub/");
  SaveAs(TempPath("mygrid.inf"));
  ASSERT_TRUE(w->AfterSaveLabel->Visible());
  ClearFields(mrYes);

  ExpectClearedFields(-1);
  // Yes turns to page 2 even though the save had left the window on another page, and hides the
  // after-save label.
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->BackBtn->isEnabled());
  EXPECT_FALSE(w->AfterSaveLabel->Visible());
  EXPECT_TRUE(w->StoreOnlyLinkBtn->isVisible());
  // The uploader's own data stays.
  EXPECT_EQ(w->AuthorName->Text(), "A. Sample");
  EXPECT_EQ(w->AuthorPrevName->Text(), "A. Sampel");
  EXPECT_TRUE(w->AuthorPrevName->Visible());
  EXPECT_TRUE(w->PrevNameLabel->Visible());
}

TEST_F(ClearButton, clearing_keeps_the_save_dialogs_file_name) {
  OpenWithProfile();
  GoToPage(2);
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/pub/");
  const std::string path = TempPath("linked.inf");
  SaveAs(path);
  ClearFields(mrYes);
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://example.net/other/");
  // A save with no name cancels its dialog; the name that dialog proposed is still the earlier
  // path, so the clear left it alone.
  SaveAs(std::nullopt);
  EXPECT_EQ(LastProposal(), path);
}
