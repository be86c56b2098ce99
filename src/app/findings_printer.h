#pragma once
// How the command line prints the upload check's findings: one line a finding,
// "FILE: page N, <field>: <sentence>", or for release pipelines one JSON array of
// objects {"file", "page", "field", "sentence"}.
#include <iosfwd>
#include <string>

struct UploadFinding;

enum class TFindingsFormat { Lines, Json };

class TFindingsPrinter {
 public:
  TFindingsPrinter(std::ostream& out, TFindingsFormat format) : out_(out), format_(format) {}
  TFindingsPrinter(const TFindingsPrinter&) = delete;
  TFindingsPrinter& operator=(const TFindingsPrinter&) = delete;

  // One finding of the file at this path (UTF-8, as given on the command line).
  void Print(const std::string& file, const UploadFinding& finding);
  // Ends the output once every finding is printed: the JSON array is closed (an empty
  // one is "[]"), and the output flushed.
  void Finish();

 private:
  std::ostream& out_;
  TFindingsFormat format_;
  bool printedAny_ = false;
};
