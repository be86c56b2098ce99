// Page navigation and the switches that act within one page.
#include "window/form_ziq_main.h"
#include "window/wizard_pages.h"

void TFormZIQMain::NextBtnClick(QObject*) {
  if (Notebook->PageIndex() + 1 < Notebook->PageCount())
    Notebook->SetPageIndex(Notebook->PageIndex() + 1);
}

void TFormZIQMain::BackBtnClick(QObject*) {
  if (Notebook->PageIndex() > 0) Notebook->SetPageIndex(Notebook->PageIndex() - 1);
}

// Sets Next and Back for the page shown; both are always set, which is also what ends
// the first-run lock.
void TFormZIQMain::NotebookPageChanged(QObject*) {
  BackBtn->SetEnabled(Notebook->PageIndex() != 0);
  NextBtn->SetEnabled(Notebook->PageIndex() != Notebook->PageCount() - 1);
  RefreshUploadCheckIfShown();
}

void TFormZIQMain::StoreOnlyLinkBtnClick(QObject*) {
  LinkPanel->Show();
  FileURL->setFocus();
}

// Keeping a copy on the site means no link: the address typed so far goes.
void TFormZIQMain::KeepCopyOnZIQBtnClick(QObject*) {
  FileURL->Clear();
  LinkPanel->Hide();
}

void TFormZIQMain::SupportClick(QObject*) {
  SupportImage->SetVisible(Support->Checked());
}
