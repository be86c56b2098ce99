// Save, Open and Clear of an upload information file.
#include <utility>

#include "core/cp1252.h"
#include "core/file_text.h"
#include "core/ini_file.h"
#include "core/net_sales.h"
#include "core/readable_file.h"
#include "core/upload_info.h"
#include "window/form_ziq_main.h"
#include "window/ini_file_scope.h"
#include "window/wizard_pages.h"

namespace {
// The save dialog's name for a file name: its part up to the first "." with "inf",
// or "*.inf" when it has no ".".
std::string ProposedFileName(const std::string& fileName) {
  const auto dot = fileName.find('.');
  if (dot == std::string::npos) return "*.inf";
  return cp1252::ToUtf8(fileName.substr(0, dot + 1)) + "inf";
}

// An entry whose ID is the list's end marker would end the NetSales list when the file
// is opened, and it and every entry after it would be lost without a word. Such a list
// is not saved: the NetSales page shows the entry, and the user can change its ID.
bool RefusedForEntryEndingTheList(TFormZIQMain& form) {
  TNetSales& netSales = *form.NetSales;
  const int entry = netSales.EntryEndingTheList();
  if (entry < 0) return false;
  form.Notebook->SetPageIndex(pgNetSales);
  netSales.SetItemIndex(static_cast<int16_t>(entry));
  const std::string number = std::to_string(entry + 1);
  MessageDlg("NetSales item " + number + " has the ID \"" +
                 cp1252::ToUtf8(netSales.GetCurrentID()) +
                 "\", which marks the end of the NetSales list in the file: item " + number +
                 " and every item after it would be lost when the file is opened. Please "
                 "change this ID before saving.",
             TMsgDlgType::mtWarning, mbOK);
  form.NetSalesID->setFocus();
  return true;
}
}  // namespace

void TFormZIQMain::IniSaveBtnClick(QObject*) {
  if (RefusedForEntryEndingTheList(*this)) return;
  // While only a link is stored, nothing is proposed.
  if (FileURL->Text().empty()) SaveDialog1->FileName = ProposedFileName(FName->Text());
  if (!SaveDialog1->Execute()) return;
  {
    TWholeFileSaveScope scope(*this, SaveDialog1->FileName);
    const UploadInfo saved = UploadInfoFromControls();
    // The list writes its own entries, and its save ends with the first one current.
    WriteUploadInfo(scope.Ini(), saved, [this](TIniFile& ini) { NetSales->SaveToIniFile(ini); });
    scope.Commit();
    KeepChangeBase(saved, SaveDialog1->FileName, false);
  }
  AfterSaveLabel->Show();
  MarkUploadUnchanged();
}

void TFormZIQMain::WriteUploaderInfo(TIniFile& Ini) {
  WriteUploaderSection(Ini, UploaderInfoFromControls());
}

// Changes not yet saved are asked about before the dialog, as a document window does.
// A name at which nothing stands yet (the dialog offers to create the file) starts a
// new upload of that name; any other file is read whole before a field changes, and
// one that cannot be read, or is no upload file, is refused.
void TFormZIQMain::IniReadBtnClick(QObject*) {
  if (!SaveChangesFirst() || !OpenDialog1->Execute()) return;
  const std::string path = OpenDialog1->FileName;
  FileText text;
  if (IsFreeFileName(path) || !RefusedToOpen(path, text)) OpenUploadInfoFile(path, std::move(text));
}

void TFormZIQMain::OpenUploadInfoFile(const std::string& path, FileText text) {
  ClearAllFields();
  SaveDialog1->FileName = path;
  TIniFileScope scope(*this, path, std::move(text.Text));
  UploadInfo read = ReadUploadInfo(scope.Ini());
  PutUploadInfoIntoControls(read);
  // Moved, not copied: a file may hold far more lines than fields.
  FKeptLines = std::move(read.Kept);
  read.Kept = {};
  KeepUnkeptValues(scope.Ini(), read);
  // A file that other editors wrote was converted: page 10 says so until the next Open.
  for (UploadFinding& note : EncodingFindings(text, false))
    FUnkeptValues.push_back(std::move(note));
  UploadInfo opened = read;  // the change list tells fields, not the lines no field shows
  opened.Uploader = ReadUploaderSection(scope.Ini());
  KeepChangeBase(std::move(opened), path, true);
  MarkUploadUnchanged();
  RefreshUploadCheckIfShown();  // a file dropped while the last page shows
}

void TFormZIQMain::ClearAllFields() {
  ClearUploadControls();
  NetSales->Clear();
  FUnkeptValues.clear();
  FKeptLines = {};
}

void TFormZIQMain::ClearBtnClick(QObject*) {
  if (MessageDlg("Clear all fields ?", TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) return;
  ClearAllFields();
  Notebook->SetPageIndex(pgFileInfo1);
  AfterSaveLabel->Hide();
  ForgetChangeBase();
  MarkUploadUnchanged();
}
