/*
 * Carries out a person's steps on the upload window for the GUI tests: starting it, typing,
 * picking list items, saving, opening, dropping files and clearing. Any answer to a dialog that a
 * step raises is queued in the scripted dialog service before the button is pressed. Steps that
 * press a button first turn to the page that holds it, and OpenFile shows the earlier page again
 * afterwards. The Expect helpers compare every upload field with the example file's values or with
 * the cleared state.
 */
#include "upload_info_steps.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include "app/start_window.h"
#include "core/net_sales.h"

// The profile is written before the window opens so that the start reads it.
void UploadInfoTest::OpenWithProfile(const std::string& profile) {
  WriteProfile(profile);
  OpenWindow();
}

void UploadInfoTest::StartWith(const std::optional<std::string>& file) {
  // window keeps ownership of the started window; the raw pointer is what the steps use.
  window = StartMainWindow(file);
  w = window.get();
  // Waits until the window is exposed so that later key and mouse events reach a shown window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

std::string UploadInfoTest::ExampleFile() {
  // The file is rewritten on each call, so its content is always the example's, even after a test
  // changed it.
  const std::string path = TempPath("mygrid.inf");
  WriteBytes(path, kExampleFile);
  return path;
}

void UploadInfoTest::Choose(TComboBox* list, const std::string& item) {
  Focus(list);
  // Stops at the item or after count() + 1 presses; with 3 items and no match that is 4 presses,
  // and the assert then names the list.
  for (int presses = 0; list->Text() != item && presses <= list->count(); ++presses)
    PressKey(list, Qt::Key_Down);
  ASSERT_EQ(list->Text(), item) << list->objectName().toStdString();
}

void UploadInfoTest::TypeText(QWidget* widget, const QString& text) {
  if (!widget->hasFocus()) Focus(widget);
  for (const QChar ch : text) {
    // ASCII characters go through keyClick; any other character is sent as a press and release
    // with Qt::Key_unknown and the character as the event text.
    if (ch.unicode() < 0x80) {
      QTest::keyClick(widget, char(ch.unicode()));
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

void UploadInfoTest::Retype(TEdit* edit, const QString& text) {
  Focus(edit);
  // Ctrl+A selects everything and Backspace deletes it; the assert stops the test if the edit is
  // not empty.
  PressKey(edit, Qt::Key_A, Qt::ControlModifier);
  PressKey(edit, Qt::Key_Backspace);
  ASSERT_EQ(edit->Text(), "");
  TypeText(edit, text);
}

void UploadInfoTest::FillExampleFields() {
  // Pages 2 to 10 hold the example's fields in that order, and the step ends on page 10, the last
  // one.
  GoToPage(2);
  Type(w->FName, "mygrid.zip");
  Type(w->Replaces, "mygrid10.zip");
  GoToPage(3);
  Type(w->FileVersion, "1.1");
  Choose(w->FileStatus, "Freeware");
  Choose(w->FullSource, "Included");
  Choose(w->FileCategory, "Visible Components");
  GoToPage(4);
  Type(w->Description, "String grid with sorting and column filters.");
  Choose(w->DescrFile, "Text file ( extension txt )");
  GoToPage(5);
  Click(w->d10cb);
  Click(w->d20cb);
  GoToPage(6);
  Type(w->AdditionalNote, "Free for any use.");
  GoToPage(7);
  Type(w->d30a, "d30free/mygrid3.zip");
  GoToPage(8);
  Click(w->Support);
  GoToPage(9);
  // The entry must be added before its ID and info edits take text.
  Click(w->NSAddBtn);
  Type(w->NetSalesID, "GRID-PRO");
  Type(w->NetSalesInfo, "Professional edition with printing.");
  GoToPage(10);
}

void UploadInfoTest::SaveAs(const std::optional<std::string>& path) {
  GoToPage(10);
  // The path is queued before the click because the save dialog asks for it during the click.
  dialogs->fileNames.push_back(path);
  Click(w->IniSaveBtn);
}

void UploadInfoTest::OpenFile(const std::optional<std::string>& path,
                              std::optional<int> saveChanges) {
  // The page is remembered so it can be shown again once the file has been read.
  const int page = w->Notebook->PageIndex();
  GoToPage(0);
  // An answer is queued only when the caller gives one.
  if (saveChanges) dialogs->answers.push_back(*saveChanges);
  dialogs->fileNames.push_back(path);
  Click(w->IniReadBtn);
  EXPECT_EQ(w->Notebook->PageIndex(), 0) << "reading turned the page";
  GoToPage(page);
}

bool UploadInfoTest::Drop(QWidget* target, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  data.setText(paths.join('\n'));
  const QPoint at = target->rect().center();
  // Enter comes before drop, as in a real drag; the drop lands at the centre of the target.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  // The file opens once the drop has ended.
  QCoreApplication::processEvents();
  // True only when both events were accepted and the drop action is a copy.
  return enter.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

void UploadInfoTest::ClearFields(int answer) {
  GoToPage(10);
  dialogs->answers.push_back(answer);
  Click(w->ClearBtn);
}

std::string UploadInfoTest::LastProposal() const {
  // A marker that matches no file name, so a test expecting a proposal fails visibly.
  if (dialogs->fileDialogs.empty()) return "(no dialog)";
  return dialogs->fileDialogs.back().FileName;
}

void UploadInfoTest::ExpectExampleFields() {
  EXPECT_EQ(w->FName->Text(), "mygrid.zip");
  EXPECT_EQ(w->Replaces->Text(), "mygrid10.zip");
  EXPECT_EQ(w->FileVersion->Text(), "1.1");
  EXPECT_EQ(w->FileURL->Text(), "");
  EXPECT_FALSE(w->LinkPanel->Visible());
  EXPECT_EQ(w->Description->Text(), "String grid with sorting and column filters.");
  EXPECT_TRUE(w->d10cb->Checked());
  EXPECT_TRUE(w->d20cb->Checked());
  EXPECT_FALSE(w->d30cb->Checked());
  EXPECT_FALSE(w->c10cb->Checked());
  EXPECT_EQ(w->FileStatus->Text(), "Freeware");
  EXPECT_EQ(w->FullSource->Text(), "Included");
  EXPECT_EQ(w->FileCategory->Text(), "Visible Components");
  EXPECT_EQ(w->AdditionalNote->Text(), "Free for any use.");
  EXPECT_EQ(w->DescrFile->Text(), "Text file ( extension txt )");
  EXPECT_TRUE(w->Support->Checked());
  EXPECT_TRUE(w->SupportImage->Visible());
  EXPECT_EQ(w->d10a->Text(), "");
  EXPECT_EQ(w->d20a->Text(), "");
  EXPECT_EQ(w->d30a->Text(), "d30free/mygrid3.zip");
  EXPECT_EQ(w->c10a->Text(), "");
  EXPECT_EQ(w->NetSales->Count(), 1);
  EXPECT_EQ(w->NetSales->ItemIndex(), 0);
  EXPECT_TRUE(w->NSPanel->Visible());
  EXPECT_EQ(w->NetSalesID->Text(), "GRID-PRO");
  EXPECT_EQ(w->NetSalesInfo->Text(), "Professional edition with printing.");
}

void UploadInfoTest::ExpectClearedFields(int descrFileIndex) {
  for (TEdit* edit :
       {w->FName, w->FileURL, w->Replaces, w->FileVersion, w->d10a, w->d20a, w->d30a, w->c10a})
    EXPECT_EQ(edit->Text(), "") << edit->objectName().toStdString();
  EXPECT_FALSE(w->LinkPanel->Visible());
  // An index of -1 means no item of the list is selected.
  for (TComboBox* list : {w->FileStatus, w->FullSource, w->FileCategory})
    EXPECT_EQ(list->ItemIndex(), -1) << list->objectName().toStdString();
  EXPECT_EQ(w->DescrFile->ItemIndex(), descrFileIndex);
  EXPECT_EQ(w->Description->Text(), "");
  EXPECT_EQ(w->AdditionalNote->Text(), "");
  for (TCheckBox* box : {w->d10cb, w->d20cb, w->d30cb, w->c10cb, w->Support})
    EXPECT_FALSE(box->Checked()) << box->objectName().toStdString();
  EXPECT_FALSE(w->SupportImage->Visible());
  EXPECT_EQ(w->NetSales->Count(), 0);
  EXPECT_EQ(w->NetSales->ItemIndex(), -1);
  EXPECT_FALSE(w->NSPanel->Visible());
  EXPECT_FALSE(w->NSDeleteBtn->isEnabled());
}
