// The upload check on the last page: the list of what it finds, brought up to date each
// time the page shows, and links that take the person to the field.
#include <QApplication>
#include <QLabel>

#include "core/net_sales.h"
#include "person_input.h"
#include "upload_info_steps.h"
#include "window/upload_check_list.h"

namespace {

class UploadCheckPage : public UploadInfoTest {
 protected:
  // The check's lines the list shows, in order (the changes above them aside).
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (QLabel* line :
         w->UploadCheckList->widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (line->isVisibleTo(w->UploadCheckList) && !IsChangeLine(line))
        lines.push_back(line->text().toStdString());
    return lines;
  }
  static bool IsChangeLine(const QLabel* line) {
    return line->objectName().startsWith("UploadChange") || line->objectName() == "DraftProblem";
  }
  QLabel* Finding(int number) {
    return w->UploadCheckList->findChild<QLabel*>("UploadFinding" + QString::number(number));
  }
  // A click on the start of the line, where its link is.
  void ClickLink(QLabel* line) {
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, line->fontMetrics().height() / 2));
  }
};

TEST_F(UploadCheckPage, the_list_shows_the_findings_and_a_link_turns_to_the_field) {
  OpenWithProfile();
  FillExampleFields();
  ASSERT_EQ(Lines(), std::vector<std::string>{TUploadCheckList::kNothingFound});
  const QRect list = w->UploadCheckList->geometry();
  for (QWidget* own : {static_cast<QWidget*>(w->Label44), static_cast<QWidget*>(w->IniSaveBtn),
                       static_cast<QWidget*>(w->ClearBtn)})
    EXPECT_FALSE(list.intersects(own->geometry())) << own->objectName().toStdString();

  // A file name in capitals and a second NetSales entry with the first one's ID.
  GoToPage(2);
  Retype(w->FName, "MyGrid.zip");
  GoToPage(9);
  Click(w->NSAddBtn);
  Type(w->NetSalesID, "GRID-PRO");
  GoToPage(10);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1].find("page 2, Filename</a>: The file name has capital letters"),
            std::string::npos)
      << lines[1];
  EXPECT_NE(lines[2].find("page 9, NetSales_2 ID</a>: Entry 2 has the same product ID as entry 1"),
            std::string::npos)
      << lines[2];

  // The link of the file name turns to page 2 and puts the caret into the file name.
  ClickLink(Finding(1));
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_TRUE(w->FName->hasFocus());

  // The NetSales link shows the entry it speaks of, with the caret in its ID.
  GoToPage(9);
  Click(w->NSFirstBtn);
  GoToPage(10);
  ClickLink(Finding(2));
  EXPECT_EQ(w->Notebook->PageIndex(), 9);
  EXPECT_EQ(w->NetSales->ItemIndex(), 1);
  EXPECT_EQ(w->NetSalesID->Text(), "GRID-PRO");
  EXPECT_TRUE(w->NetSalesID->hasFocus());

  // The check only advises: Save writes the file as it stands.
  const std::string path = TempPath("flawed.inf");
  SaveAs(path);
  EXPECT_NE(ReadBytes(path).find("Filename=MyGrid.zip\r\n"), std::string::npos);

  // Mended, the list says so the next time the page shows.
  GoToPage(2);
  Retype(w->FName, "mygrid.zip");
  GoToPage(9);
  Retype(w->NetSalesID, "GRID-STD");
  GoToPage(10);
  EXPECT_EQ(Lines(), std::vector<std::string>{TUploadCheckList::kNothingFound});
}

// 253 characters, more than the 250 the description takes when typed.
const std::string kLongDescription =
    "String grid with sorting, column filters, grouping, printing, export to text and HTML, "
    "cell editors for dates, numbers and lists, drag and drop of rows and columns, saved "
    "layouts, and a designer for the whole look of the grid at design time and run time";

// The example file with values and a section the fields cannot keep.
std::string FileWithUnkeptValues() {
  std::string file = kExampleFile;
  auto replace = [&file](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("Version=1.1", "Version=1.10 build 2024-01-15");  // 21 characters
  replace("Description=String grid with sorting and column filters.",
          "Description=" + kLongDescription);
  replace("Additional info=Text file ( extension txt )", "Additional info=PDF file");
  replace("Delphi 3.0=N", "Delphi 3.0=yes");
  return file + "[NetSales_3]\r\nID=GRID-ENT\r\nInfo=Enterprise edition.\r\n";
}

TEST_F(UploadCheckPage, an_opened_file_names_what_the_fields_cannot_keep_while_it_applies) {
  const std::string path = TempPath("unkept.inf");
  WriteBytes(path, FileWithUnkeptValues());
  OpenWithProfile();
  OpenFile(path);
  GoToPage(10);
  std::vector<std::string> lines = Lines();
  // Warnings first, then the notes; by page within each kind.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[1].find("page 4, Additional info</a>: The file's value &quot;PDF file&quot; "
                          "is none of the list's items, so the list shows none, and Save will "
                          "write the key empty unless you pick one."),
            std::string::npos)
      << lines[1];
  EXPECT_NE(lines[2].find("page 5, Delphi 3.0</a>: The file's value &quot;yes&quot; is neither "
                          "Y nor N"),
            std::string::npos)
      << lines[2];
  EXPECT_NE(lines[3].find("page 9, NetSales_3</a>: This section comes after the end of the "
                          "NetSales list, which ends where NetSales_2 is missing: the wizard does "
                          "not show it, and Save will leave it out."),
            std::string::npos)
      << lines[3];
  EXPECT_NE(lines[4].find("page 3, Version</a>: The file's value has 21 characters, more than "
                          "the 20 this field lets you type: the wizard keeps it, and Save will "
                          "write it, whole."),
            std::string::npos)
      << lines[4];
  EXPECT_NE(lines[5].find("page 4, Description</a>: The file's value has 253 characters, more "
                          "than the 250 this field lets you type"),
            std::string::npos)
      << lines[5];

  // Each says truly what Save writes.
  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  EXPECT_NE(bytes.find("Version=1.10 build 2024-01-15\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("Description=" + kLongDescription + "\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("Additional info=\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("Delphi 3.0=N\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("NetSales_3"), std::string::npos) << bytes;

  // A finding goes once the person changes its value; the section's stays.
  GoToPage(3);
  Retype(w->FileVersion, "1.1");
  GoToPage(4);
  Choose(w->DescrFile, "HTML file ( extension htm )");
  Focus(w->Description);
  PressKey(w->Description, Qt::Key_End, Qt::ControlModifier);
  for (int i = 0; i < 3; ++i) PressKey(w->Description, Qt::Key_Backspace);
  GoToPage(10);
  lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[1].find("page 5, Delphi 3.0</a>"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("page 9, NetSales_3</a>"), std::string::npos) << lines[2];
  GoToPage(5);
  Click(w->d30cb);
  GoToPage(10);
  ASSERT_EQ(Lines().size(), 2u);

  // Its link shows the NetSales page.
  ClickLink(Finding(1));
  EXPECT_EQ(w->Notebook->PageIndex(), 9);
  EXPECT_TRUE(w->NetSalesID->hasFocus());

  // Clear ends them all; so does the next Open, which finds its file's own.
  ClearFields(mrYes);
  GoToPage(10);
  for (const std::string& line : Lines())
    EXPECT_EQ(line.find("NetSales_3"), std::string::npos) << line;
  OpenFile(path);
  GoToPage(10);
  EXPECT_EQ(Lines().size(), 6u);
  const std::string example = TempPath("mygrid.inf");
  WriteBytes(example, kExampleFile);
  SaveAs(TempPath("again.inf"));  // unchanged since, so the next Open asks nothing
  OpenFile(example);
  GoToPage(10);
  EXPECT_EQ(Lines(), std::vector<std::string>{TUploadCheckList::kNothingFound});
}

TEST_F(UploadCheckPage, the_findings_take_the_keyboard_focus_and_return_follows_a_link) {
  using namespace person;
  OpenWithProfile();
  FillExampleFields();
  GoToPage(2);
  Retype(w->FName, "MyGrid.zip");
  Retype(w->FileVersion, "");

  // Alt+N from the last NetSales field turns to the page, where no control takes the
  // focus (Save and "Clear fields" never do); the first Tab gives it to the first finding.
  GoToPage(9);
  w->NetSalesInfo->setFocus(Qt::TabFocusReason);
  PressAlt(w, Qt::Key_N);
  ASSERT_EQ(w->Notebook->PageIndex(), 10);
  ASSERT_NE(Finding(2), nullptr);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "Notebook");
  PressHere(w, Qt::Key_Tab);
  EXPECT_EQ(NameOf(QApplication::focusWidget()), "UploadFinding1");

  // Tab goes through the findings and Back (Next is disabled here), round and round.
  EXPECT_EQ(FollowTab(w->BackBtn, 3),
            (std::vector<std::string>{"BackBtn", "UploadFinding1", "UploadFinding2", "BackBtn"}));
  PressHere(w, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(NameOf(QApplication::focusWidget()), "UploadFinding2");

  // Return follows the link the focus is on: the version on page 3.
  PressHere(w, Qt::Key_Return);
  EXPECT_EQ(w->Notebook->PageIndex(), 3);
  EXPECT_TRUE(w->FileVersion->hasFocus());

  // Back on the page with nothing left to find, Tab finds no line to stop at.
  Type(w->FileVersion, "1.0");
  GoToPage(2);
  Retype(w->FName, "mygrid.zip");
  w->Replaces->setFocus(Qt::TabFocusReason);
  for (int page = 2; page < 10; ++page) PressAlt(w, Qt::Key_N);
  ASSERT_EQ(w->Notebook->PageIndex(), 10);
  EXPECT_EQ(Lines(), std::vector<std::string>{TUploadCheckList::kNothingFound});
  PressHere(w, Qt::Key_Tab);
  const QWidget* focus = QApplication::focusWidget();
  EXPECT_FALSE(focus && w->UploadCheckList->isAncestorOf(focus)) << NameOf(focus);
}

// Whatever changes the upload while the page shows brings the list up to date at once:
// no finding outlives its cause, and none is missing.
TEST_F(UploadCheckPage, a_file_dropped_while_the_page_shows_is_checked_at_once) {
  std::string flawed = kExampleFile;
  const std::string good = "\r\nFilename=mygrid.zip\r\n";
  ASSERT_NE(flawed.find(good), std::string::npos);
  flawed.replace(flawed.find(good), good.size(), "\r\nFilename=MyGrid.zip\r\n");
  WriteBytes(TempPath("flawed.inf"), flawed);
  WriteBytes(TempPath("mygrid.inf"), kExampleFile);
  OpenWithProfile();
  GoToPage(10);
  ASSERT_GT(Lines().size(), 1u) << "an empty upload has findings";

  EXPECT_TRUE(Drop(w, {QString::fromStdString(TempPath("mygrid.inf"))}));
  EXPECT_EQ(Lines(), std::vector<std::string>{TUploadCheckList::kNothingFound});
  EXPECT_TRUE(Drop(w, {QString::fromStdString(TempPath("flawed.inf"))}));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("The file name has capital letters"), std::string::npos) << lines[1];

  // After Clear, the page shows again with the findings of the empty upload.
  ClearFields(mrYes);
  GoToPage(10);
  EXPECT_GT(Lines().size(), 2u);
}

}  // namespace
