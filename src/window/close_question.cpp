// Closing the window while the upload information has changes that no save, open or
// clear has taken up asks whether to save them first.
#include "core/net_sales.h"
#include "window/form_ziq_main.h"

void TFormZIQMain::MarkUploadUnchanged() {
  FUnchangedUpload = TakeUploadSnapshot(*this);
}

bool TFormZIQMain::UploadChanged() const {
  return NetSales && TakeUploadSnapshot(*this) != FUnchangedUpload;
}

void TFormZIQMain::FormCloseQuery(QObject*, bool& CanClose) {
  // Closing leaves the NetSales editor: what was typed there reaches its entry.
  QWidget* focus = focusWidget();
  if (NetSales && (focus == NetSalesID || focus == NetSalesInfo)) NetSalesExit(focus);
  if (!UploadChanged()) return;
  switch (MessageDlg("Save the changes to the upload information?", TMsgDlgType::mtConfirmation,
                     mbYes | mbNo | mbCancel)) {
    case mrYes:
      IniSaveBtnClick(IniSaveBtn);
      CanClose = !UploadChanged();  // closes only when the save went through
      break;
    case mrNo:
      break;
    default:
      CanClose = false;
  }
}
