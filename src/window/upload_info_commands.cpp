// Save, Open and Clear of an upload information file.
#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/join_lines.h"
#include "core/net_sales.h"
#include "window/form_ziq_main.h"
#include "window/ini_file_scope.h"

namespace {
const char* const kUpload = "ZIQ upload";
const char* const kSupport = "ZIQ Support";
const char* const kVersions = "Versions available";

std::string Flag(const TCheckBox* box) {
  return box->Checked() ? "Y" : "N";
}

void ReadText(TIniFile& ini, const char* section, const char* key, TEdit* edit) {
  edit->SetText(ini.ReadString(section, key, ""));
}

void ReadFlag(TIniFile& ini, const char* section, const char* key, TCheckBox* box) {
  box->SetChecked(ini.ReadString(section, key, "N") == "Y");
}

void ReadChoice(TIniFile& ini, const char* section, const char* key, TComboBox* list) {
  list->SetItemIndex(list->IndexOf(ini.ReadString(section, key, "")));
}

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
    ini.WriteString(kUpload, "Filename", FName->Text());
    ini.WriteString(kUpload, "Replacements", Replaces->Text());
    ini.WriteString(kUpload, "Version", FileVersion->Text());
    ini.WriteString(kUpload, "FileURL", FileURL->Text());
    ini.WriteString(kUpload, "Description", JoinLines(Description->Lines()));
    ini.WriteString(kUpload, "Delphi 1.0", Flag(d10cb));
    ini.WriteString(kUpload, "Delphi 2.0", Flag(d20cb));
    ini.WriteString(kUpload, "Delphi 3.0", Flag(d30cb));
    ini.WriteString(kUpload, "C++Builder 1.0", Flag(c10cb));
    ini.WriteString(kUpload, "File Status", FileStatus->Text());
    ini.WriteString(kUpload, "Full Source", FullSource->Text());
    ini.WriteString(kUpload, "Category", FileCategory->Text());
    ini.WriteString(kUpload, "Note", JoinLines(AdditionalNote->Lines()));
    ini.WriteString(kUpload, "Additional info", DescrFile->Text());
    ini.WriteString(kSupport, "ZIQ Support", Flag(Support));
    ini.WriteString(kVersions, "Delphi 1.0", d10a->Text());
    ini.WriteString(kVersions, "Delphi 2.0", d20a->Text());
    ini.WriteString(kVersions, "Delphi 3.0", d30a->Text());
    ini.WriteString(kVersions, "C++Builder 1.0", c10a->Text());
    WriteUploaderInfo(ini);
    NetSales->SaveToIniFile(ini);
  }
  AfterSaveLabel->Show();
  MarkUploadUnchanged();
}

void TFormZIQMain::WriteUploaderInfo(TIniFile& Ini) {
  Ini.WriteString("Uploader", "Author name", AuthorName->Text());
  Ini.WriteString("Uploader", "Author E-mail", AuthorEMail->Text());
  Ini.WriteString("Uploader", "Author URL", AuthorURL->Text());
  if (AuthorPrevName->Visible())
    Ini.WriteString("Uploader", "Author name was", AuthorPrevName->Text());
}

void TFormZIQMain::IniReadBtnClick(QObject*) {
  if (!OpenDialog1->Execute()) return;
  ClearAllFields();
  SaveDialog1->FileName = OpenDialog1->FileName;
  TIniFileScope scope(*this, OpenDialog1->FileName);
  TIniFile& ini = scope.Ini();
  ReadText(ini, kUpload, "Filename", FName);
  ReadText(ini, kUpload, "Replacements", Replaces);
  ReadText(ini, kUpload, "Version", FileVersion);
  ReadText(ini, kUpload, "FileURL", FileURL);
  LinkPanel->SetVisible(!FileURL->Text().empty());
  Description->SetText(ini.ReadString(kUpload, "Description", ""));
  ReadChoice(ini, kUpload, "Additional info", DescrFile);
  ReadFlag(ini, kUpload, "Delphi 1.0", d10cb);
  ReadFlag(ini, kUpload, "Delphi 2.0", d20cb);
  ReadFlag(ini, kUpload, "Delphi 3.0", d30cb);
  ReadFlag(ini, kUpload, "C++Builder 1.0", c10cb);
  ReadChoice(ini, kUpload, "File Status", FileStatus);
  ReadChoice(ini, kUpload, "Full Source", FullSource);
  ReadChoice(ini, kUpload, "Category", FileCategory);
  AdditionalNote->SetText(ini.ReadString(kUpload, "Note", ""));
  ReadText(ini, kVersions, "Delphi 1.0", d10a);
  ReadText(ini, kVersions, "Delphi 2.0", d20a);
  ReadText(ini, kVersions, "Delphi 3.0", d30a);
  ReadText(ini, kVersions, "C++Builder 1.0", c10a);
  const bool support = ini.ReadString(kSupport, "ZIQ Support", "N") == "Y";
  Support->SetChecked(support);
  SupportImage->SetVisible(support);
  NetSales->LoadFromIniFile(ini);
  MarkUploadUnchanged();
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
  MarkUploadUnchanged();
}
