// The NetSales page: shows and edits the list's current entry.
#include <cstdio>

#include "core/net_sales.h"
#include "window/form_ziq_main.h"

// The list's change notification: the page always shows the current entry.
void TFormZIQMain::WatchNetSales(TNetSales*) {
  if (NetSales->ItemIndex() != -1) {
    const bool hasNext = NetSales->ItemIndex() < NetSales->Count() - 1;
    const bool hasPrior = NetSales->ItemIndex() > 0;
    NSNextBtn->SetEnabled(hasNext);
    NSLastBtn->SetEnabled(hasNext);
    NSPriorBtn->SetEnabled(hasPrior);
    NSFirstBtn->SetEnabled(hasPrior);
    char position[64];
    std::snprintf(position, sizeof position, " Item %d of %d items total ",
                  NetSales->ItemIndex() + 1, NetSales->Count());
    NetSalesLabel->SetCaption(position);
    NetSalesID->SetText(NetSales->GetCurrentID());
    const TStrings* info = NetSales->GetCurrentInfo();
    NetSalesInfo->SetLines(info ? *info : TStrings());
  }
  NSDeleteBtn->SetEnabled(NetSales->Count() > 0);
  NSPanel->SetVisible(NetSales->Count() > 0);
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
  (NetSales->*Move)();
}

void TFormZIQMain::NSAddBtnClick(QObject*) {
  NetSales->AddItem("", "");
}

void TFormZIQMain::NSDeleteBtnClick(QObject*) {
  NetSales->DeleteItem();
}
