// The upload fields of the main window to and from the upload model, through one table
// from each field to its control.
#include <stdexcept>
#include <string>

#include "core/join_lines.h"
#include "core/net_sales.h"
#include "core/upload_info.h"
#include "window/form_ziq_main.h"

namespace {

struct FieldControl {
  UploadField Field;
  const char* Control;  // the control's object name
};

// Every field's control. Controls raise their change events as values go in, so the
// upload's fields stand in the order of the Open command: the file page's edits, the
// description and its file kind, the compatibility boxes, the other lists, the note,
// the other files and the pledge. The uploader's and the NetSales fields follow.
constexpr FieldControl kFieldControls[] = {
    {UploadField::FileName, "FName"},
    {UploadField::Replacements, "Replaces"},
    {UploadField::Version, "FileVersion"},
    {UploadField::FileURL, "FileURL"},
    {UploadField::Description, "Description"},
    {UploadField::AdditionalInfo, "DescrFile"},
    {UploadField::Delphi10, "d10cb"},
    {UploadField::Delphi20, "d20cb"},
    {UploadField::Delphi30, "d30cb"},
    {UploadField::CppBuilder10, "c10cb"},
    {UploadField::FileStatus, "FileStatus"},
    {UploadField::FullSource, "FullSource"},
    {UploadField::Category, "FileCategory"},
    {UploadField::Note, "AdditionalNote"},
    {UploadField::OtherDelphi10, "d10a"},
    {UploadField::OtherDelphi20, "d20a"},
    {UploadField::OtherDelphi30, "d30a"},
    {UploadField::OtherCppBuilder10, "c10a"},
    {UploadField::Support, "Support"},
    {UploadField::AuthorName, "AuthorName"},
    {UploadField::AuthorEMail, "AuthorEMail"},
    {UploadField::AuthorURL, "AuthorURL"},
    {UploadField::AuthorPrevName, "AuthorPrevName"},
    {UploadField::NetSaleID, "NetSalesID"},
    {UploadField::NetSaleInfo, "NetSalesInfo"},
};
static_assert(std::size(kFieldControls) == std::size(kUploadKeys));

bool IsUploadKey(UploadField field) {
  return static_cast<std::size_t>(field) < kUploadKeyCount;
}

// Whether a control is of the kind its key's values take.
bool FitsKind(QWidget* control, UploadKeyKind kind) {
  switch (kind) {
    case UploadKeyKind::Text:
      return qobject_cast<TEdit*>(control);
    case UploadKeyKind::Joined:
      return qobject_cast<TMemo*>(control);
    case UploadKeyKind::Flag:
      return qobject_cast<TCheckBox*>(control);
    case UploadKeyKind::Choice:
      return qobject_cast<TComboBox*>(control);
  }
  return false;
}

}  // namespace

void TFormZIQMain::FindFieldControls() {
  FFieldControls.assign(std::size(kUploadKeys), nullptr);
  for (const FieldControl& row : kFieldControls) {
    auto* control = findChild<QWidget*>(row.Control);
    QWidget*& slot = FFieldControls[static_cast<std::size_t>(row.Field)];
    // A field without its control would be neither saved nor shown.
    if (!control || slot || !FitsKind(control, UploadKey(row.Field).Kind))
      throw std::logic_error(std::string("No field's control fits the name ") + row.Control);
    slot = control;
  }
}

QWidget* TFormZIQMain::ControlOfField(UploadField field) const {
  return FFieldControls.at(static_cast<std::size_t>(field));
}

UploaderInfo TFormZIQMain::UploaderInfoFromControls() const {
  UploadInfo holder;
  for (std::size_t i = kUploadKeyCount; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    holder.Uploader.*kUploadKeys[i].Member.UploaderText =
        static_cast<TEdit*>(FFieldControls[i])->Text();
  // The field's own visibility setting, whichever page is on screen.
  holder.Uploader.PrevNameShown = AuthorPrevName->Visible();
  return holder.Uploader;
}

UploadInfo TFormZIQMain::UploadInfoFromControls(TMemoValues memos, TKeptLines kept) const {
  UploadInfo info;
  for (std::size_t i = 0; i < kUploadKeyCount; ++i) {
    const UploadKeyRow& row = kUploadKeys[i];
    QWidget* control = FFieldControls[i];
    switch (row.Kind) {
      case UploadKeyKind::Text:
        info.*row.Member.Text = static_cast<TEdit*>(control)->Text();
        break;
      case UploadKeyKind::Joined: {
        // A memo's joined lines need its text laid out; its text as typed does not.
        const auto* memo = static_cast<TMemo*>(control);
        info.*row.Member.Text =
            memos == TMemoValues::Joined ? JoinLines(memo->Lines()) : memo->Text();
        break;
      }
      case UploadKeyKind::Flag:
        info.*row.Member.Flag = static_cast<TCheckBox*>(control)->Checked();
        break;
      case UploadKeyKind::Choice:
        info.*row.Member.Text = static_cast<TComboBox*>(control)->Text();
        break;
    }
  }
  info.StoreOnlyLink = LinkPanel->Visible();
  info.Uploader = UploaderInfoFromControls();
  for (int i = 0; i < NetSales->Count(); ++i) {
    const TNetSaleObject* entry = NetSales->Items(i);
    info.NetSales.push_back({entry->ID(), entry->GetInfoText(), entry->Kept});
  }
  if (kept == TKeptLines::With) info.Kept = FKeptLines;
  return info;
}

// In the table's order, each field's control with the link panel after the link and the
// picture after the pledge, and last the NetSales list with its one notification.
void TFormZIQMain::PutUploadInfoIntoControls(const UploadInfo& info) {
  for (const FieldControl& field : kFieldControls) {
    if (!IsUploadKey(field.Field)) continue;
    const UploadKeyRow& row = UploadKey(field.Field);
    QWidget* control = ControlOfField(field.Field);
    switch (row.Kind) {
      case UploadKeyKind::Text:
        static_cast<TEdit*>(control)->SetText(info.*row.Member.Text);
        break;
      case UploadKeyKind::Joined:
        static_cast<TMemo*>(control)->SetText(info.*row.Member.Text);
        break;
      case UploadKeyKind::Flag:
        static_cast<TCheckBox*>(control)->SetChecked(info.*row.Member.Flag);
        break;
      case UploadKeyKind::Choice: {
        auto* list = static_cast<TComboBox*>(control);
        list->SetItemIndex(list->IndexOf(info.*row.Member.Text));
        break;
      }
    }
    if (field.Field == UploadField::FileURL) LinkPanel->SetVisible(!FileURL->Text().empty());
    if (field.Field == UploadField::Support) SupportImage->SetVisible(info.Support);
  }
  NetSales->LoadEntries(info.NetSales);
}

void TFormZIQMain::ClearUploadControls() {
  for (const FieldControl& field : kFieldControls) {
    if (!IsUploadKey(field.Field)) continue;
    QWidget* control = ControlOfField(field.Field);
    switch (UploadKey(field.Field).Kind) {
      case UploadKeyKind::Text:
        static_cast<TEdit*>(control)->Clear();
        break;
      case UploadKeyKind::Joined:
        static_cast<TMemo*>(control)->Clear();
        break;
      case UploadKeyKind::Flag:
        static_cast<TCheckBox*>(control)->SetChecked(false);
        break;
      case UploadKeyKind::Choice:
        static_cast<TComboBox*>(control)->SetItemIndex(-1);
        break;
    }
    if (field.Field == UploadField::FileURL) LinkPanel->Hide();
    if (field.Field == UploadField::Support) SupportImage->Hide();
  }
}
