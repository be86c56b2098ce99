#pragma once
// The upload check: what in an upload the archive's keepers would turn back, found
// before the upload is sent. It only advises; saving never depends on it.
#include <string>
#include <vector>

#include "core/upload_info.h"

struct UploadFinding {
  int Page;               // the wizard page of the control
  std::string Control;    // the control's name in the main window
  std::string Field;      // the field as a reader of the file knows it: its key
  std::string Sentence;   // what is wrong and what to do, one plain sentence
  int NetSaleEntry = -1;  // for a NetSales finding, the entry's position from 0
};

// The findings in page order, then in the order of the controls on their page.
std::vector<UploadFinding> CheckUpload(const UploadInfo& info);
