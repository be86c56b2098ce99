/*
 * Finds the program's folder from its module path, the uploader profile in that folder, and
 * whether a path names an existing file that is not a folder.
 */
#include "infofiles/program_dir.h"

#include <filesystem>
#include <system_error>

#include "platform/services.h"

std::string ProgramDir() {
  const std::string module = Services::Module().ModuleFileName();
  const auto separator = module.find_last_of('/');
  // The result keeps its trailing '/', so a file name can be appended directly; a path with no '/'
  // gives an empty folder.
  return separator == std::string::npos ? std::string() : module.substr(0, separator + 1);
}

std::string UploaderProfilePath() {
  return ProgramDir() + "uploader.ini";
}

bool FileExists(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}
