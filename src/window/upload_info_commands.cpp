// Save, Open and Clear of an upload information file.
#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/net_sales.h"
#include "core/upload_info.h"
#include "window/form_ziq_main.h"
#include "window/ini_file_scope.h"

namespace {
// The save dialog's name for a file name: its part up to the first "." with "inf",
// or "*.inf" when it has no ".".
std::string ProposedFileName(const std::string& fileName) {
  const auto dot = fileName.find('.');
  if (dot == std::string::npos) return "*.inf";
  return cp1252::ToUtf8(fileName.substr(0, dot + 1)) + "inf";
}
}  // namespace

void TFormZIQMain::IniSaveBtnClick(QObject*) {
  // While only a link is stored, nothing is proposed.
  if (FileURL->Text().empty()) SaveDialog1->FileName = ProposedFileName(FName->Text());
  if (!SaveDialog1->Execute()) return;
  EraseFile(SaveDialog1->FileName);
  {
    TIniFileScope scope(*this, SaveDialog1->FileName);
    TIniFile& ini = scope.Ini();
    // The NetSales entries are written by the list, which moves its current entry.
    WriteUploadKeys(ini, UploadValuesFromControls());
    WriteUploaderInfo(ini);
    NetSales->SaveToIniFile(ini);
  }
  AfterSaveLabel->Show();
}

void TFormZIQMain::WriteUploaderInfo(TIniFile& Ini) {
  WriteUploaderSection(Ini, UploaderInfoFromControls());
}

void TFormZIQMain::IniReadBtnClick(QObject*) {
  if (!OpenDialog1->Execute()) return;
  OpenUploadInfoFile(OpenDialog1->FileName);
}

void TFormZIQMain::OpenUploadInfoFile(const std::string& path) {
  ClearAllFields();
  SaveDialog1->FileName = path;
  TIniFileScope scope(*this, path);
  PutUploadInfoIntoControls(ReadUploadInfo(scope.Ini()));
}

void TFormZIQMain::ClearAllFields() {
  FName->Clear();
  FileURL->Clear();
  Replaces->Clear();
  LinkPanel->Hide();
  FileVersion->Clear();
  FileStatus->SetItemIndex(-1);
  FullSource->SetItemIndex(-1);
  FileCategory->SetItemIndex(-1);
  Description->Clear();
  DescrFile->SetItemIndex(-1);
  for (TCheckBox* box : {d10cb, d20cb, d30cb, c10cb}) box->SetChecked(false);
  for (TEdit* edit : {d10a, d20a, d30a, c10a}) edit->Clear();
  AdditionalNote->Clear();
  Support->SetChecked(false);
  SupportImage->Hide();
  NetSales->Clear();
}

void TFormZIQMain::ClearBtnClick(QObject*) {
  if (MessageDlg("Clear all fields ?", TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) return;
  ClearAllFields();
  Notebook->SetPageIndex(2);
  AfterSaveLabel->Hide();
}
