#include "core/net_sales.h"

#include "core/ini_file.h"
#include "core/join_lines.h"
#include "core/letters_az.h"

void TNetSaleObject::SetID(const std::string& id) {
  FID = id.substr(0, kMaxNetSalesIDLength);
}

void TNetSaleObject::AddInfoLine(const std::string& line) {
  Info.push_back(line);
}

std::string TNetSaleObject::GetInfoText() const {
  return JoinLines(Info);
}

TNetSales::TNetSales() = default;

TNetSales::~TNetSales() {
  Clear();
}

void TNetSales::Notify() {
  if (OnChange) OnChange(this);
}

void TNetSales::SetItemIndex(int16_t NewIndex) {
  if (NewIndex == FItemIndex) return;
  FItemIndex = NewIndex;
  Notify();
}

void TNetSales::Clear() {
  while (!FItems.empty()) FItems.pop_back();  // entries are freed last to first
  SetItemIndex(-1);
}

void TNetSales::AddItem(const std::string& ID, const std::string& Info) {
  DoAddItem(ID, Info);
  Notify();
}

void TNetSales::DoAddItem(const std::string& ID, const std::string& Info) {
  auto item = std::make_unique<TNetSaleObject>();
  item->SetID(ID);
  item->AddInfoLine(Info);
  // Without a current entry (an index a move left outside the list counts as none),
  // or with the last one current, the new entry goes at the end.
  if (!IsValidItem() || FItemIndex == Count() - 1) {
    FItems.push_back(std::move(item));
    FItemIndex = static_cast<int16_t>(Count() - 1);
  } else {
    // Inserted before the current entry, at its place: the new one becomes current.
    FItems.insert(FItems.begin() + FItemIndex, std::move(item));
  }
}

void TNetSales::DeleteItem() {
  if (!IsValidItem()) return;
  FItems.erase(FItems.begin() + FItemIndex);
  if (FItemIndex >= Count()) FItemIndex = static_cast<int16_t>(Count() - 1);
  Notify();
}

bool TNetSales::IsValidItem() const {
  // Moves set any index without a check, so a stale one must simply answer false.
  return FItemIndex >= 0 && FItemIndex < Count() && FItems[FItemIndex] != nullptr;
}

std::string TNetSales::GetCurrentID() const {
  return IsValidItem() ? FItems[FItemIndex]->ID() : std::string();
}

void TNetSales::SetCurrentID(const std::string& ID) {
  if (IsValidItem()) FItems[FItemIndex]->SetID(ID);
}

TStrings* TNetSales::GetCurrentInfo() {
  return IsValidItem() ? &FItems[FItemIndex]->Info : nullptr;
}

void TNetSales::SetCurrentInfo(const TStrings* Lines) {
  if (IsValidItem() && Lines) FItems[FItemIndex]->Info = *Lines;
}

std::string TNetSales::GetCurrentInfoText() const {
  return IsValidItem() ? FItems[FItemIndex]->GetInfoText() : std::string();
}

void TNetSales::GoFirst() {
  SetItemIndex(0);
}

void TNetSales::GoPrior() {
  SetItemIndex(static_cast<int16_t>(FItemIndex - 1));
}

void TNetSales::GoNext() {
  SetItemIndex(static_cast<int16_t>(FItemIndex + 1));
}

void TNetSales::GoLast() {
  SetItemIndex(static_cast<int16_t>(Count() - 1));
}

void TNetSales::SaveToIniFile(TIniFile& IniFile) {
  if (Count() < 1) return;
  // Whether the save completes or a write fails, it ends alike: the first entry
  // current, with the notification a completed save makes (the index moved from the
  // last entry to the first, so none with a single entry).
  auto finish = [this] {
    FItemIndex = 0;
    if (Count() >= 2) Notify();
  };
  try {
    for (int i = 0; i < Count(); ++i) {
      FItemIndex = static_cast<int16_t>(i);
      WriteNetSaleSection(IniFile, i + 1, {GetCurrentID(), GetCurrentInfoText(), FItems[i]->Kept});
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

int TNetSales::EntryEndingTheList() const {
  for (int i = 0; i < Count(); ++i)
    if (EndsNetSalesList(FItems[i]->ID())) return i;
  return -1;
}

void TNetSales::LoadFromIniFile(TIniFile& IniFile) {
  LoadEntries(ReadUploadInfo(IniFile).NetSales);
}

void TNetSales::LoadEntries(const std::vector<NetSaleEntry>& entries) {
  for (const NetSaleEntry& entry : entries) {
    if (std::size_t(Count()) >= kMaxNetSaleEntries) break;
    DoAddItem(entry.ID, entry.Info);
    FItems[FItemIndex]->Kept = entry.Kept;  // the new entry is the current one
  }
  FItemIndex = -1;
  if (Count() > 0) SetItemIndex(0);
}
