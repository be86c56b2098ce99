// The upload fields of the main window to and from the upload model.
#include "core/join_lines.h"
#include "core/net_sales.h"
#include "core/upload_info.h"
#include "window/form_ziq_main.h"

namespace {
void Choose(TComboBox* list, const std::string& value) {
  list->SetItemIndex(list->IndexOf(value));
}
}  // namespace

QWidget* TFormZIQMain::ControlOfField(UploadField field) const {
  switch (field) {
    case UploadField::FileName:
      return FName;
    case UploadField::Replacements:
      return Replaces;
    case UploadField::Version:
      return FileVersion;
    case UploadField::FileURL:
      return FileURL;
    case UploadField::Description:
      return Description;
    case UploadField::Delphi10:
      return d10cb;
    case UploadField::Delphi20:
      return d20cb;
    case UploadField::Delphi30:
      return d30cb;
    case UploadField::CppBuilder10:
      return c10cb;
    case UploadField::FileStatus:
      return FileStatus;
    case UploadField::FullSource:
      return FullSource;
    case UploadField::Category:
      return FileCategory;
    case UploadField::Note:
      return AdditionalNote;
    case UploadField::AdditionalInfo:
      return DescrFile;
    case UploadField::Support:
      return Support;
    case UploadField::OtherDelphi10:
      return d10a;
    case UploadField::OtherDelphi20:
      return d20a;
    case UploadField::OtherDelphi30:
      return d30a;
    case UploadField::OtherCppBuilder10:
      return c10a;
    case UploadField::AuthorName:
      return AuthorName;
    case UploadField::AuthorEMail:
      return AuthorEMail;
    case UploadField::AuthorURL:
      return AuthorURL;
    case UploadField::AuthorPrevName:
      return AuthorPrevName;
    case UploadField::NetSaleID:
      return NetSalesID;
    case UploadField::NetSaleInfo:
      return NetSalesInfo;
  }
  return nullptr;
}

UploaderInfo TFormZIQMain::UploaderInfoFromControls() const {
  UploaderInfo uploader;
  uploader.AuthorName = AuthorName->Text();
  uploader.AuthorEMail = AuthorEMail->Text();
  uploader.AuthorURL = AuthorURL->Text();
  uploader.AuthorPrevName = AuthorPrevName->Text();
  // The field's own visibility setting, whichever page is on screen.
  uploader.PrevNameShown = AuthorPrevName->Visible();
  return uploader;
}

UploadInfo TFormZIQMain::UploadInfoFromControls(TMemoValues memos) const {
  // A memo's joined lines need its text laid out; its text as typed does not.
  const auto memoValue = [memos](const TMemo* memo) {
    return memos == TMemoValues::Joined ? JoinLines(memo->Lines()) : memo->Text();
  };
  UploadInfo info;
  info.FileName = FName->Text();
  info.Replacements = Replaces->Text();
  info.Version = FileVersion->Text();
  info.FileURL = FileURL->Text();
  info.Description = memoValue(Description);
  info.Delphi10 = d10cb->Checked();
  info.Delphi20 = d20cb->Checked();
  info.Delphi30 = d30cb->Checked();
  info.CppBuilder10 = c10cb->Checked();
  info.FileStatus = FileStatus->Text();
  info.FullSource = FullSource->Text();
  info.Category = FileCategory->Text();
  info.Note = memoValue(AdditionalNote);
  info.AdditionalInfo = DescrFile->Text();
  info.Support = Support->Checked();
  info.OtherDelphi10 = d10a->Text();
  info.OtherDelphi20 = d20a->Text();
  info.OtherDelphi30 = d30a->Text();
  info.OtherCppBuilder10 = c10a->Text();
  info.StoreOnlyLink = LinkPanel->Visible();
  info.Uploader = UploaderInfoFromControls();
  for (int i = 0; i < NetSales->Count(); ++i) {
    const TNetSaleObject* entry = NetSales->Items(i);
    info.NetSales.push_back({entry->ID(), entry->GetInfoText(), entry->Kept});
  }
  info.Kept = FKeptLines;
  return info;
}

// Controls raise their change events as values go in, so the order is the Open
// command's own: the file page's edits and its link panel, the description and its
// file kind, the compatibility boxes, the other lists, the note, the other files, the
// pledge with its picture, and last the NetSales list with its one notification.
void TFormZIQMain::PutUploadInfoIntoControls(const UploadInfo& info) {
  FName->SetText(info.FileName);
  Replaces->SetText(info.Replacements);
  FileVersion->SetText(info.Version);
  FileURL->SetText(info.FileURL);
  LinkPanel->SetVisible(!FileURL->Text().empty());
  Description->SetText(info.Description);
  Choose(DescrFile, info.AdditionalInfo);
  d10cb->SetChecked(info.Delphi10);
  d20cb->SetChecked(info.Delphi20);
  d30cb->SetChecked(info.Delphi30);
  c10cb->SetChecked(info.CppBuilder10);
  Choose(FileStatus, info.FileStatus);
  Choose(FullSource, info.FullSource);
  Choose(FileCategory, info.Category);
  AdditionalNote->SetText(info.Note);
  d10a->SetText(info.OtherDelphi10);
  d20a->SetText(info.OtherDelphi20);
  d30a->SetText(info.OtherDelphi30);
  c10a->SetText(info.OtherCppBuilder10);
  Support->SetChecked(info.Support);
  SupportImage->SetVisible(info.Support);
  NetSales->LoadEntries(info.NetSales);
}
