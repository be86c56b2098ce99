#include "window/program_dir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/readable_file.h"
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
  const auto at = [](const std::string& save, const std::string& load) {
    return TProfileLocation{save, load, load.empty() ? "" : WhyNotReadableFile(load)};
  };
  const auto ifThere = [](const std::string& path) { return SomethingAt(path) ? path : ""; };
  if (MayCreateFileIn(programDir)) return at(besideProgram, ifThere(besideProgram));
  const std::string own = ConfigFolder() + "/" + Services::ModuleName() + "/" + kProfileName;
  if (SomethingAt(own)) return at(own, own);
  return at(own, ifThere(besideProgram));
}

void CreateFolderFor(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

bool MayCreateFileIn(const std::string& folder) {
  return faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool SomethingAt(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}
