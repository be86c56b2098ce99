#include "app/check_command.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <utility>

#include "app/findings_printer.h"
#include "core/ini_file.h"
#include "core/readable_file.h"
#include "core/unkept_values.h"
#include "core/upload_check.h"
#include "core/upload_info.h"

std::string WhyNotUploadFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "it is a folder";
  return WhyNotReadableFile(path);
}

namespace {

// The check of the upload as Open reads it (with its "Uploader" section, as the profile
// reads one), and what of the file Open and the profile cannot keep.
std::vector<UploadFinding> CheckFile(const std::string& path) {
  TIniFile ini(path);
  UploadInfo info = ReadUploadInfo(ini);
  info.Uploader = ReadUploaderSection(ini);
  std::vector<UploadFinding> unkept = FindUnkeptUploaderValues(ini);
  for (UploadFinding& finding : FindUnkeptValues(ini, info)) unkept.push_back(std::move(finding));
  return WithFileFindings(CheckUpload(info), unkept);
}

}  // namespace

int CheckUploadFile(const std::string& path, TFindingsPrinter& printer, std::ostream& err) {
  const std::string why = WhyNotUploadFile(path);
  if (!why.empty()) {
    err << path << ": cannot be read: " << why << "\n";
    return csUnreadable;
  }
  int status = csNothingFound;
  for (const UploadFinding& finding : CheckFile(path)) {
    printer.Print(path, finding);
    status = csFound;
  }
  return status;
}

int RunCheckCommand(const std::vector<std::string>& operands, std::ostream& out,
                    std::ostream& err) {
  // "--json" may stand anywhere before "--"; every other operand names a file.
  TFindingsFormat format = TFindingsFormat::Lines;
  std::vector<std::string> files;
  bool options = true;
  for (const std::string& operand : operands) {
    if (options && operand == "--")
      options = false;
    else if (options && operand == "--json")
      format = TFindingsFormat::Json;
    else
      files.push_back(operand);
  }
  if (files.empty()) {
    err << "quillbox --check: no file given; name one or more upload information files.\n";
    return csUnreadable;
  }
  TFindingsPrinter printer(out, format);
  int status = csNothingFound;
  for (const std::string& path : files)
    status = std::max(status, CheckUploadFile(path, printer, err));
  printer.Finish();
  return status;
}
