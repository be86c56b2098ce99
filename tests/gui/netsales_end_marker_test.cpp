// A NetSales ID of "Nothing more" ends the list when a file is read, so every entry
// from it on would be lost on the next open. Save refuses such a list before it asks
// for a file, and the NetSales page shows the entry to change.
#include <filesystem>

#include "upload_info_steps.h"

namespace {
class NetSalesEndMarker : public UploadInfoTest {
 protected:
  // The example, with three entries: the example's, then `second`, then GRID-STD; the
  // first is current.
  void FillWithSecondID(const QString& second) {
    OpenWithProfile();
    FillExampleFields();
    GoToPage(9);
    Click(w->NSLastBtn);
    Click(w->NSAddBtn);
    Type(w->NetSalesID, second);
    Click(w->NSAddBtn);
    Type(w->NetSalesID, "GRID-STD");
    Click(w->NSFirstBtn);
  }
};
}  // namespace

TEST_F(NetSalesEndMarker, save_refuses_the_list_names_the_entry_and_shows_it) {
  // Also as Windows' reader gives it back: without the blanks around it and one pair of
  // quotation marks.
  for (const QString id : {"Nothing more", "NOTHING MORE", "nothing More", " Nothing more",
                           "\"Nothing more\"", "'nothing MORE' "}) {
    SCOPED_TRACE(id.toStdString());
    const std::string path = TempPath("mygrid.inf");
    const std::string old = "[ZIQ upload]\r\nFilename=old.zip\r\n";
    WriteBytes(path, old);
    FillWithSecondID(id);
    dialogs->messages.clear();
    dialogs->fileDialogs.clear();
    GoToPage(10);
    Click(w->IniSaveBtn);  // no file dialog may open: none is scripted

    EXPECT_TRUE(dialogs->fileDialogs.empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const std::string& text = dialogs->messages[0].Text;
    EXPECT_NE(text.find("NetSales item 2 "), std::string::npos) << text;
    EXPECT_NE(text.find(id.toStdString()), std::string::npos) << text;
    EXPECT_EQ(dialogs->messages[0].Buttons, unsigned(mbOK));
    EXPECT_EQ(w->Notebook->PageIndex(), 9);
    EXPECT_TRUE(w->NSPanel->isVisible());
    EXPECT_EQ(w->NetSalesLabel->Caption().toStdString(), " Item 2 of 3 items total ");
    EXPECT_EQ(w->NetSalesID->Text(), id.toStdString());
    EXPECT_TRUE(w->NetSalesID->hasFocus());
    EXPECT_FALSE(w->AfterSaveLabel->Visible());
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TempPath("")), {}), 1);

    // The user changes the ID where the focus is, and the save goes through.
    Retype(w->NetSalesID, "GRID-LITE");
    SaveAs(path);
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("[NetSales_2]\r\nID=GRID-LITE\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[NetSales_3]\r\nID=GRID-STD\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(w->AfterSaveLabel->Visible());
    CloseWindow();
  }
}

TEST_F(NetSalesEndMarker, an_id_that_only_contains_the_marker_is_saved) {
  FillWithSecondID("Nothing more!");
  const std::string path = TempPath("mygrid.inf");
  SaveAs(path);
  EXPECT_NE(ReadBytes(path).find("[NetSales_2]\r\nID=Nothing more!\r\n"), std::string::npos);
}
