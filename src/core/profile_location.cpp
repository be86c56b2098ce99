/*
 * Finds the running program's file and the user's folders, and from them where the uploader
 * profile is read and saved and where program state goes. FindProfileLocation prefers the
 * program's folder while the effective user may create a file there. Otherwise it uses the user's
 * configuration folder, reading a file beside the program only until the user has one there. The
 * path helpers split strings at the last '/'.
 */
#include "core/profile_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/readable_file.h"

namespace {
const char* const kProfileName = "uploader.ini";

// Keeps the trailing slash so a name can follow directly: "/opt/app/prog" gives "/opt/app/", and a
// bare name gives empty.
std::string Folder(const std::string& file) {
  const auto separator = file.find_last_of('/');
  return separator == std::string::npos ? std::string() : file.substr(0, separator + 1);
}

std::string Name(const std::string& file) {
  return file.substr(file.find_last_of('/') + 1);
}

// The user's configuration folder. A relative $XDG_CONFIG_HOME is not valid and counts
// as unset.
std::string ConfigFolder(const UserFolders& user) {
  if (user.ConfigHome.size() > 0 && user.ConfigHome[0] == '/') return user.ConfigHome;
  return user.Home + "/.config";
}
}  // namespace

std::string RunningProgramFile() {
  std::string path(256, '\0');
  for (;;) {
    // readlink neither terminates the text nor reports truncation, so a result that fills the
    // buffer may be cut; the buffer then doubles and the call repeats.
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return "";
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

UserFolders UserFolders::OfProcess() {
  UserFolders user;
  if (const char* config = std::getenv("XDG_CONFIG_HOME")) user.ConfigHome = config;
  if (const char* state = std::getenv("XDG_STATE_HOME")) user.StateHome = state;
  const char* home = std::getenv("HOME");
  if (home && *home) {
    user.Home = home;
  } else {
    // Used when HOME is unset or empty; Home stays empty if this fails too.
    const passwd* entry = getpwuid(geteuid());
    if (entry && entry->pw_dir) user.Home = entry->pw_dir;
  }
  return user;
}

ProfileLocation FindProfileLocation(const std::string& programFile, const UserFolders& user) {
  const std::string programDir = Folder(programFile);
  const std::string besideProgram = programDir + kProfileName;
  const auto at = [](const std::string& save, const std::string& load) {
    return ProfileLocation{save, load, load.empty() ? "" : WhyNotReadableFile(load)};
  };
  const auto ifThere = [](const std::string& path) { return SomethingAt(path) ? path : ""; };
  if (MayCreateFileIn(programDir)) return at(besideProgram, ifThere(besideProgram));
  const std::string own = ConfigFolder(user) + "/" + Name(programFile) + "/" + kProfileName;
  // The user's own profile wins even when it cannot be read, so its error is the one shown.
  if (SomethingAt(own)) return at(own, own);
  return at(own, ifThere(besideProgram));
}

std::string StateFolder(const std::string& programFile, const UserFolders& user) {
  // As for the configuration folder, a relative path in the variable is ignored.
  const std::string base = user.StateHome.size() > 0 && user.StateHome[0] == '/'
                               ? user.StateHome
                               : user.Home + "/.local/state";
  return base + "/" + Name(programFile) + "/";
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
  // Only a missing name, or a missing folder on the way, means nothing is there; any other stat
  // failure, such as EACCES, counts as something.
  return stat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}
