#pragma once
// What differs between two states of one upload: the file as opened (or last saved)
// and the upload as it stands, as the last page and --dry-run list it before a save.
#include <string>
#include <vector>

#include "core/upload_info.h"

struct UploadChange {
  UploadField Field;      // for a NetSales entry added or removed: NetSaleID
  int NetSaleEntry = -1;  // a NetSales entry's position from 0 (in `after`, or in
                          // `before` for a removed one); -1 for the other fields
  std::string Key;        // as the command line names it: "ZIQ upload/Version"
  std::string Old;        // the values, Windows-1252 as in the file; empty for none
  std::string New;
  std::string Sentence;  // one line, UTF-8: "Version: 1.1 → 1.2"
};

// The changes from `before` to `after`, in page order: the uploader's section (compare
// it with the file's own, ReadUploaderSection, not an empty one), the upload keys, then
// the NetSales entries. Values are compared as a save writes them: flags as "Y"/"N",
// "Author name was" only while shown. Entries are matched by ID: first those whose ID
// and Info both stayed, then the rest by ID in their order among the entries with that
// ID. An entry matched whose Info differs is "Info changed", one without a match
// "added" or "removed"; a renamed entry is one of each. Entries that only moved are no
// change.
std::vector<UploadChange> ListUploadChanges(const UploadInfo& before, const UploadInfo& after);

// How the change list names a field: its key, qualified where two sections share one
// ("Versions available Delphi 1.0").
std::string ChangeFieldName(UploadField field);

// Values longer than this are not shown whole: the sentence says "changed".
inline constexpr std::size_t kShownValueLength = 40;
