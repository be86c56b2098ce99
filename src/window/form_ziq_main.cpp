#include "window/form_ziq_main.h"

#include "core/net_sales.h"
#include "platform/application.h"
#include "window/upload_draft.h"
#include "window/wizard_pages.h"

TFormZIQMain* FormZIQMain = nullptr;

TFormZIQMain::TFormZIQMain(FileSystem& files) : Files(&files) {
  DefineForm();
  FindFieldControls();
  // The window is the program's main window before its set-up runs.
  FormZIQMain = this;
  // An error while setting up is shown, and the window is still created and shown.
  Application->Run([this] { FormCreate(this); });
  Draft = new TUploadDraft(*this);
  Draft->OnProblemChanged = [this] { RefreshUploadCheckIfShown(); };
}

TFormZIQMain::~TFormZIQMain() {
  BeginDestroy();
  hide();
  Application->Run([this] { FormDestroy(this); });
  if (FormZIQMain == this) FormZIQMain = nullptr;
}

void TFormZIQMain::FormCreate(QObject*) {
  NetSales = std::make_unique<TNetSales>();
  NetSales->OnChange = [this](TNetSales* sender) { WatchNetSales(sender); };
  Notebook->SetPageIndex(pgWelcome);
  MarkUploadUnchanged();
  LoadUploaderInfo();
}

// The list goes while the page's controls still exist: its last notification updates
// them.
void TFormZIQMain::FormDestroy(QObject*) {
  NetSales.reset();
}
