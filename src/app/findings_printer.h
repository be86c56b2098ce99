#pragma once
// How the command line prints what it found: one line a finding in the form compilers
// use, "FILE:LINE: SEVERITY: page N, FIELD: sentence" ("FILE: SEVERITY: ..." where the
// file has no line for it), or for pipelines one JSON array of objects with the
// members file, line, page, key, field, severity, rule and sentence. A dry run adds
// the changes it would make: lines before the findings, or in JSON one object
// {"changes": [{key, old, new}...], "findings": [...]}.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/upload_file.h"

struct UploadChange;

enum class FindingsFormat { Lines, Json };

class FindingsPrinter {
 public:
  FindingsPrinter(std::ostream& out, FindingsFormat format, bool listsChanges = false)
      : out_(out), format_(format), listsChanges_(listsChanges) {}
  FindingsPrinter(const FindingsPrinter&) = delete;
  FindingsPrinter& operator=(const FindingsPrinter&) = delete;

  void Print(const PlacedFinding& finding);
  // A command stopped: in JSON an object of severity "error"; a line on standard error
  // says it in any format, and the caller prints that.
  void PrintRefusal(const std::string& file, const std::string& rule, const std::string& sentence,
                    int page = 0, const std::string& key = {}, const char* field = nullptr);
  void PrintChange(const UploadChange& change);
  // Prints what was gathered: the changes, then the findings. An empty JSON list is [].
  void Finish();

 private:
  std::ostream& out_;
  FindingsFormat format_;
  bool listsChanges_;
  std::vector<std::string> changes_, findings_;
};

// A finding's key as the command line names keys: "ZIQ upload/Version",
// "NetSales_2/ID", or the section a finding about a whole section names.
std::string FindingKey(const UploadFinding& finding);
