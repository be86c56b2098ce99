// Closing the window, Open and a dropped file, while the upload information has changes
// that no save, open or clear has taken up, ask whether to save them first.
#include "core/net_sales.h"
#include "window/form_ziq_main.h"
#include "window/upload_draft.h"

void TFormZIQMain::MarkUploadUnchanged() {
  FUnchangedUpload = TakeUploadSnapshot(*this);
  if (Draft) Draft->Discard();
}

bool TFormZIQMain::UploadChanged() const {
  return NetSales && TakeUploadSnapshot(*this) != FUnchangedUpload;
}

bool TFormZIQMain::SaveChangesFirst() {
  // What was typed into the NetSales editor and not yet left reaches its entry.
  QWidget* focus = focusWidget();
  if (NetSales && (focus == NetSalesID || focus == NetSalesInfo)) NetSalesExit(focus);
  if (!UploadChanged()) return true;
  switch (MessageDlg("Save the changes to the upload information?", TMsgDlgType::mtConfirmation,
                     mbYes | mbNo | mbCancel)) {
    case mrYes:
      IniSaveBtnClick(IniSaveBtn);
      return !UploadChanged();  // goes on only when the save went through
    case mrNo:
      return true;
    default:
      return false;
  }
}

void TFormZIQMain::FormCloseQuery(QObject*, bool& CanClose) {
  CanClose = SaveChangesFirst();
  // Saved, or given up with No: nothing is left to offer back.
  if (CanClose && Draft) Draft->Discard();
}
