#include "window/program_dir.h"

#include <filesystem>
#include <system_error>

#include "platform/services.h"

std::string ProgramDir() {
  return Services::ModuleDirectory();
}

std::string UploaderProfilePath() {
  return ProgramDir() + "uploader.ini";
}

bool FileExists(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}
