/*
 * Copies a file dialog's or message box's settings into a request for the dialog service and reads
 * the answer back; a message's caption comes from its kind or from the application title.
 */
#include "platform/dialogs.h"

#include "platform/application.h"

TCommonFileDialog::TCommonFileDialog(QObject* owner, bool save) : QObject(owner), FSave(save) {}

bool TCommonFileDialog::Execute() {
  TFileDialogRequest request;
  request.Save = FSave;
  request.FileName = FileName;
  request.Filter = Filter;
  request.DefaultExt = DefaultExt;
  request.InitialDir = InitialDir;
  request.Options = Options;
  // On cancel, FileName keeps what the caller set; it changes only when a file is chosen.
  if (!Services::Dialogs().FileDialog(request)) return false;
  FileName = request.FileName;
  return true;
}

namespace {
const char* CaptionOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning:
      return "Warning";
    case TMsgDlgType::mtError:
      return "Error";
    case TMsgDlgType::mtInformation:
      return "Information";
    case TMsgDlgType::mtConfirmation:
      return "Confirm";
    case TMsgDlgType::mtCustom:
      break;
  }
  return "";
}
}  // namespace

// The help context is accepted but never used.
int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int) {
  TMessageRequest request;
  request.Text = text;
  request.Icon = type;
  request.Buttons = buttons;
  // A custom message has no caption of its own, so it takes the application title.
  request.Caption = type == TMsgDlgType::mtCustom ? Application->Title : CaptionOf(type);
  return Services::Dialogs().MessageBox(request);
}

void ShowMessage(const std::string& text) {
  TMessageRequest request;
  request.Text = text;
  request.Caption = Application->Title;
  request.Icon = TMsgDlgType::mtCustom;
  request.Buttons = mbOK;
  Services::Dialogs().MessageBox(request);
}
