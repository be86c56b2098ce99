#include "window/program_dir.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/services.h"

namespace {
const char* const kProfileName = "uploader.ini";

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(geteuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

// The user's configuration folder. A relative $XDG_CONFIG_HOME is not valid and counts
// as unset.
std::string ConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return config;
  return HomeFolder() + "/.config";
}
}  // namespace

std::string ProgramDir() {
  return Services::ModuleDirectory();
}

TProfileLocation UploaderProfileLocation() {
  const std::string programDir = ProgramDir();
  const std::string besideProgram = programDir + kProfileName;
  const auto ifThere = [](const std::string& path) { return FileExists(path) ? path : ""; };
  if (MayCreateFileIn(programDir)) return {besideProgram, ifThere(besideProgram)};
  const std::string own = ConfigFolder() + "/" + Services::ModuleName() + "/" + kProfileName;
  if (FileExists(own)) return {own, own};
  return {own, ifThere(besideProgram)};
}

void CreateFolderFor(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

bool MayCreateFileIn(const std::string& folder) {
  return faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}
