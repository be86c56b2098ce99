#include "core/file_text.h"

#include <fstream>
#include <sstream>

#include "core/readable_file.h"

FileText ReadFileText(const std::string& path, TFileSystem&) {
  FileText text;
  text.Error = WhyNotReadableFile(path);
  if (!text.Error.empty()) return text;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text.Text = bytes.str();
  return text;
}

FileText DecodeFileText(std::string bytes) {
  FileText text;
  text.Text = std::move(bytes);
  return text;
}

std::string WhyNotUploadText(const FileText& text) {
  return text.Error;
}

std::vector<UploadFinding> EncodingFindings(const FileText&, bool) {
  return {};
}
