#pragma once
// The upload check: what in an upload the archive's keepers would turn back, or its
// reader would take for another value, found before the upload is sent. It only
// advises; saving never depends on it.
#include <string>
#include <vector>

#include "core/upload_info.h"

// How much a finding weighs: a problem is what the archive's keepers would turn back; a
// warning, what the archive's reader may read as another value, or what Save changes
// of what the file held; a note, what is kept as found or was converted.
enum class FindingSeverity { Problem, Warning, Note };

// The word for a severity as compilers print it: "error", "warning", "note".
const char* SeverityWord(FindingSeverity severity);

struct UploadFinding {
  UploadField Field;      // the field it speaks of (NetSaleID for a NetSales section)
  int Page;               // the wizard page that shows the field, from the table of keys
  std::string Key;        // the field as a reader of the file knows it: its key, a
                          // NetSales entry's "NetSales_2 ID", or a section's name
  std::string Sentence;   // what is wrong and what to do, one plain sentence (UTF-8)
  int NetSaleEntry = -1;  // for a NetSales entry, its position from 0
  FindingSeverity Severity = FindingSeverity::Problem;
  std::string Rule;  // the rule's stable id, as scripts match it ("file-name-empty")
};

// The page of a finding about the file as a whole rather than one of its values (its
// encoding): the welcome page, from which Open reads files. Such a finding holds until
// the next Open.
inline constexpr int kFileFindingPage = 0;

// The findings in page order, then in the order of the fields on their page.
std::vector<UploadFinding> CheckUpload(const UploadInfo& info);
