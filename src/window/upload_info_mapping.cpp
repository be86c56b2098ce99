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

QWidget* TFormZIQMain::ControlOfField(TUploadField field) const {
  switch (field) {
    case TUploadField::FileName:
      return FName;
    case TUploadField::Replacements:
      return Replaces;
    case TUploadField::Version:
      return FileVersion;
    case TUploadField::FileURL:
      return FileURL;
    case TUploadField::Description:
      return Description;
    case TUploadField::Delphi10:
      return d10cb;
    case TUploadField::Delphi20:
      return d20cb;
    case TUploadField::Delphi30:
      return d30cb;
    case TUploadField::CppBuilder10:
      return c10cb;
    case TUploadField::FileStatus:
      return FileStatus;
    case TUploadField::FullSource:
      return FullSource;
    case TUploadField::Category:
      return FileCategory;
    case TUploadField::Note:
      return AdditionalNote;
    case TUploadField::AdditionalInfo:
      return DescrFile;
    case TUploadField::Support:
      return Support;
    case TUploadField::OtherDelphi10:
      return d10a;
    case TUploadField::OtherDelphi20:
      return d20a;
    case TUploadField::OtherDelphi30:
      return d30a;
    case TUploadField::OtherCppBuilder10:
      return c10a;
    case TUploadField::AuthorName:
      return AuthorName;
    case TUploadField::AuthorEMail:
      return AuthorEMail;
    case TUploadField::AuthorURL:
      return AuthorURL;
    case TUploadField::AuthorPrevName:
      return AuthorPrevName;
    case TUploadField::NetSaleID:
      return NetSalesID;
    case TUploadField::NetSaleInfo:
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
