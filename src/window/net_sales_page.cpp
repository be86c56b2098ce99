// The NetSales page: shows and edits the list's current entry.
#include <cstdio>

#include "core/net_sales.h"
#include "window/form_ziq_main.h"

// The list's change notification: the page always shows the current entry. It reads
// the list that notifies, which the window no longer holds while the list is destroyed.
void TFormZIQMain::WatchNetSales(TNetSales* Sender) {
  TNetSales& list = *Sender;
  if (list.ItemIndex() != -1) {
    const bool hasNext = list.ItemIndex() < list.Count() - 1;
    const bool hasPrior = list.ItemIndex() > 0;
    NSNextBtn->SetEnabled(hasNext);
    NSLastBtn->SetEnabled(hasNext);
    NSPriorBtn->SetEnabled(hasPrior);
    NSFirstBtn->SetEnabled(hasPrior);
    char position[64];
    std::snprintf(position, sizeof position, " Item %d of %d items total ", list.ItemIndex() + 1,
                  list.Count());
    NetSalesLabel->SetCaption(position);
    NetSalesID->SetText(list.GetCurrentID());
    const TStrings* info = list.GetCurrentInfo();
    NetSalesInfo->SetLines(info ? *info : TStrings());
  }
  NSDeleteBtn->SetEnabled(list.Count() > 0);
  NSPanel->SetVisible(list.Count() > 0);
}

// Typed text reaches the current entry when the focus leaves the edit.
void TFormZIQMain::NetSalesExit(QObject* Sender) {
  if (dynamic_cast<TEdit*>(Sender)) {
    NetSales->SetCurrentID(NetSalesID->Text());
  } else {
    const TStrings lines = NetSalesInfo->Lines();
    NetSales->SetCurrentInfo(&lines);
  }
}

void TFormZIQMain::NSNavigateBtnClick(void (TNetSales::*Move)()) {
  (NetSales.get()->*Move)();
}

void TFormZIQMain::NSAddBtnClick(QObject*) {
  NetSales->AddItem("", "");
}

void TFormZIQMain::NSDeleteBtnClick(QObject*) {
  NetSales->DeleteItem();
}
