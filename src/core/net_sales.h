#pragma once
// The NetSales product list: entries for the on-line software store, with a current
// entry and one change notification.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text_lines.h"
#include "core/upload_info.h"

class TIniFile;

// Longest product ID an entry keeps.
constexpr std::size_t kMaxNetSalesIDLength = UploadKey(UploadField::NetSaleID).TypingLimit;

class TNetSaleObject {
 public:
  const std::string& ID() const { return FID; }
  void SetID(const std::string& id);  // keeps the first 40 characters

  TStrings Info;  // the description lines, owned by the entry
  // The other lines its section held in the opened file, written back after its keys.
  KeptLineList Kept;

  void AddInfoLine(const std::string& line);
  std::string GetInfoText() const;  // JoinLines of Info

 private:
  std::string FID;
};

class TNetSales {
 public:
  using TNotifyEvent = std::function<void(TNetSales* Sender)>;

  TNetSales();
  ~TNetSales();  // as Clear: notifies once when there was a current entry
  TNetSales(const TNetSales&) = delete;
  TNetSales& operator=(const TNetSales&) = delete;

  TNotifyEvent OnChange;

  int Count() const { return static_cast<int>(FItems.size()); }
  int16_t ItemIndex() const { return FItemIndex; }
  const TNetSaleObject* Items(int index) const { return FItems.at(index).get(); }

  void SetItemIndex(int16_t NewIndex);
  void Clear();
  void AddItem(const std::string& ID, const std::string& Info);
  void DoAddItem(const std::string& ID, const std::string& Info);
  void DeleteItem();
  bool IsValidItem() const;

  std::string GetCurrentID() const;
  void SetCurrentID(const std::string& ID);
  TStrings* GetCurrentInfo();
  void SetCurrentInfo(const TStrings* Lines);
  std::string GetCurrentInfoText() const;

  void GoFirst();
  void GoPrior();
  void GoNext();
  void GoLast();

  // Writes one section per entry (the window's Save has it write them in their place in
  // the file), then makes the first entry current.
  void SaveToIniFile(TIniFile& IniFile);
  // Reads the entries of an upload information file, each with the lines of its section
  // that it keeps, as the window's Open reads them (through the upload model, handing
  // them to LoadEntries).
  void LoadFromIniFile(TIniFile& IniFile);
  // What LoadFromIniFile does with the entries it read: appends them without a
  // notification each, then makes the first entry current with one notification.
  void LoadEntries(const std::vector<NetSaleEntry>& entries);

  // The position of the first entry whose ID reads back as "Nothing more" (see
  // EndsNetSalesList), or -1. Reading a file ends the list at such an entry, losing it
  // and all after it.
  int EntryEndingTheList() const;

 private:
  void Notify();

  std::vector<std::unique_ptr<TNetSaleObject>> FItems;
  int16_t FItemIndex = -1;
};
