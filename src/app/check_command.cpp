#include "app/check_command.h"

#include <filesystem>
#include <utility>

#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/readable_file.h"
#include "core/unkept_values.h"
#include "core/upload_check.h"
#include "core/upload_info.h"

namespace {

// Why a file cannot be read, or empty when it can. Open itself reads a missing file as
// one without keys; the check says so instead of passing an empty upload.
std::string Unreadable(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "it is a folder";
  return WhyNotReadableFile(path);
}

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

int RunCheckCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  if (files.empty()) {
    err << "quillbox --check: no file given; name one or more upload information files.\n";
    return csUnreadable;
  }
  int status = csNothingFound;
  for (const std::string& path : files) {
    const std::string why = Unreadable(path);
    if (!why.empty()) {
      err << path << ": cannot be read: " << why << "\n";
      status = csUnreadable;
      continue;
    }
    for (const UploadFinding& finding : CheckFile(path)) {
      out << path << ": page " << finding.Page << ", " << cp1252::ToUtf8(finding.Key) << ": "
          << finding.Sentence << "\n";
      if (status == csNothingFound) status = csFound;
    }
  }
  out.flush();
  return status;
}
