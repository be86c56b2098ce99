#include "app/check_command.h"

#include <filesystem>

#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/readable_file.h"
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

UploadInfo ReadAsOpenDoes(const std::string& path) {
  TIniFile ini(path);
  UploadInfo info = ReadUploadInfo(ini);
  info.Uploader = ReadUploaderSection(ini);
  return info;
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
    for (const UploadFinding& finding : CheckUpload(ReadAsOpenDoes(path))) {
      out << path << ": page " << finding.Page << ", " << cp1252::ToUtf8(finding.Field) << ": "
          << finding.Sentence << "\n";
      if (status == csNothingFound) status = csFound;
    }
  }
  out.flush();
  return status;
}
