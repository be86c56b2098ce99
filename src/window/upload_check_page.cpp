// The upload check on the last page ("Create!"): the findings for the fields as they
// stand, and what the opened file held that they could not keep, brought up to date
// each time the page shows. It only advises: Save does not look at it.
#include <QEvent>

#include "core/net_sales.h"
#include "core/unkept_values.h"
#include "core/upload_check.h"
#include "core/upload_info.h"
#include "window/form_ziq_main.h"
#include "window/program_dir.h"
#include "window/upload_check_list.h"
#include "window/upload_draft.h"
#include "window/wizard_pages.h"

namespace {

static_assert(kKeptLinesPage == pgCreate, "the note on kept lines shows on the check's page");

// The list fills the page's free space below Save; once the after-save label shows,
// it keeps to the space between that label and "Clear fields".
void PlaceList(TUploadCheckList* list, const QWidget* afterSaveLabel) {
  if (afterSaveLabel->isHidden())
    list->setGeometry(16, 118, 394, 204);
  else
    list->setGeometry(16, 264, 394, 58);
}

// Follows the after-save label as Save shows it and Clear hides it.
class TAfterSaveWatch : public QObject {
 public:
  TAfterSaveWatch(TUploadCheckList* list, QWidget* label) : QObject(list), list_(list) {
    label->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
      PlaceList(list_, static_cast<QWidget*>(watched));
    return false;
  }

 private:
  TUploadCheckList* list_;
};

}  // namespace

void TFormZIQMain::DefineUploadCheck(QWidget* page) {
  UploadCheckList = new TUploadCheckList(page);
  UploadCheckList->setObjectName("UploadCheckList");
  PlaceList(UploadCheckList, AfterSaveLabel);
  new TAfterSaveWatch(UploadCheckList, AfterSaveLabel);
  UploadCheckList->OnFindingClick = [this](const UploadFinding& finding) {
    UploadFindingClick(finding);
  };
  // A change's link turns to its field as a finding's does; a removed entry's, to the
  // NetSales page.
  UploadCheckList->OnChangeClick = [this](const UploadChange& change) {
    const bool removed =
        change.NetSaleEntry >= 0 && change.New.empty() && change.Field == UploadField::NetSaleID;
    UploadFinding where;
    where.Field = change.Field;
    where.Page = UploadKey(change.Field).Page;
    where.NetSaleEntry = removed ? -1 : change.NetSaleEntry;
    UploadFindingClick(where);
  };
}

void TFormZIQMain::KeepUnkeptValues(TIniFile& Ini, const UploadInfo& Read) {
  FUnkeptValues = FindUnkeptValues(Ini, Read);
  // The profile's values in page 1 take the place of the file's own.
  for (UploadFinding& note : FindReplacedUploader(Ini, UploaderInfoFromControls()))
    FUnkeptValues.push_back(std::move(note));
  FOpenedUpload = FUnkeptValues.empty()
                      ? UploadInfo()
                      : UploadInfoFromControls(TMemoValues::Joined, TKeptLines::Without);
}

void TFormZIQMain::KeepChangeBase(std::optional<UploadInfo> Base, const std::string& Path,
                                  bool Opened) {
  // After an Open, the opened file stays what the changes are told against, saves or no.
  if (!Opened && FChangeBaseOpened) return;
  // A name at which nothing stood opens a new upload.
  if (Opened && !SomethingAt(Path)) Base.reset();
  FChangeBase = std::move(Base);
  FChangeBasePath = Path;
  FChangeBaseOpened = Opened;
}

void TFormZIQMain::ForgetChangeBase() {
  FChangeBase.reset();
  FChangeBasePath.clear();
  FChangeBaseOpened = false;
}

std::vector<UploadChange> TFormZIQMain::UploadChanges() const {
  if (!FChangeBase) return {};
  return ListUploadChanges(*FChangeBase,
                           UploadInfoFromControls(TMemoValues::Joined, TKeptLines::Without));
}

void TFormZIQMain::RefreshUploadCheckIfShown() {
  if (Notebook->PageIndex() == pgCreate) RefreshUploadCheck();
}

void TFormZIQMain::RefreshUploadCheck() {
  const UploadInfo upload = UploadInfoFromControls(TMemoValues::Joined, TKeptLines::Without);
  UploadCheckList->SetChanges(
      FChangeBase ? ListUploadChanges(*FChangeBase, upload) : std::vector<UploadChange>(),
      Draft ? Draft->Problem() : std::string());
  std::vector<UploadFinding> findings =
      WithFileFindings(CheckUpload(upload), StillApplying(FUnkeptValues, FOpenedUpload, upload));
  for (UploadFinding& note : FindKeptLines(FKeptLines, upload.NetSales))
    findings.push_back(std::move(note));
  UploadCheckList->ShowFindings(findings);
}

void TFormZIQMain::UploadFindingClick(const UploadFinding& finding) {
  if (finding.Page == pgCreate) return;  // about the file as a whole, shown on this page
  Notebook->SetPageIndex(finding.Page);
  if (finding.Page == kFileFindingPage) return;  // about the file: no field to show
  if (finding.NetSaleEntry >= 0 && finding.NetSaleEntry < NetSales->Count())
    NetSales->SetItemIndex(static_cast<int16_t>(finding.NetSaleEntry));
  if (QWidget* control = ControlOfField(finding.Field)) control->setFocus(Qt::OtherFocusReason);
}
