#pragma once
// An upload information file as the commands read it: named on the command line, or
// "-" for standard input; read and converted as Open reads a file, and checked as the
// last page checks an upload, each finding with the line of its key in the file.
#include <string>
#include <vector>

#include "core/file_text.h"
#include "core/ini_text.h"
#include "core/upload_check.h"

// The name that stands for standard input and output.
inline constexpr const char* kStandardStream = "-";

struct LoadedFile {
  std::string Name;  // as given on the command line
  FileText Text;
  std::string Why;  // why it is no upload file to read, after "cannot read NAME: "
};

// Reads the file, or standard input for "-".
LoadedFile LoadUploadFile(const std::string& name);

// A finding with the line of the file it speaks of.
struct PlacedFinding {
  std::string File;
  int Line = 0;  // from 1; 0 where the file has no line for it (a missing key)
  UploadFinding Finding;
};

// The lines of a file's keys and sections, as the INI reader finds them.
class KeyLines {
 public:
  explicit KeyLines(const std::string& text);

  // The line of the key or section a finding speaks of, or 0.
  int LineOf(const UploadFinding& finding) const;

 private:
  ini::IniText index_;
  std::vector<std::size_t> lineStarts_;  // where each line begins
};

// The findings of --check for a file read: the upload check, what the window would
// not keep of it, and, when `checking`, how its text was converted; in page order.
// `unkept` gets what the window would not keep, when given.
std::vector<UploadFinding> CheckFileText(const std::string& name, const FileText& text,
                                         std::vector<UploadFinding>* unkept = nullptr);

// The findings placed at their lines in the file's text.
std::vector<PlacedFinding> Placed(const std::string& name, const std::string& text,
                                  const std::vector<UploadFinding>& findings);

// Whether a finding makes the status 1: a problem or a warning, not a note.
bool Counts(const UploadFinding& finding);
