#include "core/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "core/native_path.h"

namespace fs = std::filesystem;

namespace {

// Links may point at links; past this many, the name is taken to be a loop.
constexpr int kMaxLinkHops = 40;

// Names tried for the new file when an earlier one is taken (a file left by a save
// that never finished, another program's file, a folder).
constexpr int kTemporaryNames = 100;

// The file a path names, with symbolic links at its end followed; a link whose
// target is missing gives that target, where the new file then goes.
fs::path FollowLinks(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path to = fs::read_symlink(path, error);
    if (error) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;
}

// The new file's name: the target's name with ".tmp~" (and a number after the first
// try); for a name too long to take more, a short one in the same folder.
fs::path TemporaryName(const fs::path& target, int attempt, bool shortName) {
  const std::string number = attempt > 0 ? std::to_string(attempt + 1) : std::string();
  if (shortName) return target.parent_path() / (".save" + number + ".tmp~");
  fs::path name = target;
  name += ".tmp~" + number;
  return name;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path, FileSystem& files)
    : path_(path), files_(files) {
  // Cutting the path at a NUL byte would act on another file.
  if (path.find('\0') != std::string::npos) Fail();
  const fs::path given = ini::NativePath(path);
  if (given.empty() || !given.has_filename()) Fail();
  target_ = FollowLinks(given);

  // Only a file is replaced: renaming over a folder fails anyway, and renaming over a
  // device or a pipe would take it away.
  std::error_code error;
  const fs::file_status status = fs::symlink_status(target_, error);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) Fail();
  struct stat old {};
  if (exists && ::stat(target_.c_str(), &old) != 0) Fail();

  // Nobody else may read the new file before it has the old file's bits.
  const mode_t mode = exists ? S_IRUSR | S_IWUSR : 0666;
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW;
  bool shortName = false;
  for (int attempt = 0; fd_ < 0 && attempt < kTemporaryNames; ++attempt) {
    const fs::path name = TemporaryName(target_, attempt, shortName);
    fd_ = files_.Open(name.c_str(), flags, mode);
    if (fd_ >= 0) {
      temporary_ = name;
    } else if (errno == ENAMETOOLONG && !shortName) {
      shortName = true;
      attempt = -1;
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (fd_ < 0) Fail();
  if (exists && files_.Fchmod(fd_, old.st_mode & 07777) != 0) {
    Discard();
    Fail();
  }
}

FileReplacement::~FileReplacement() {
  Discard();
}

void FileReplacement::Commit() {
  if (fd_ < 0) Fail();  // committed or failed before
  const bool synced = files_.Fsync(fd_) == 0;
  const bool closed = files_.Close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed || files_.Rename(temporary_.c_str(), target_.c_str()) != 0) {
    Discard();
    Fail();
  }
  committed_ = true;
  // The rename is durable once the folder is synced. The file is in place by now, so a
  // folder that cannot be synced (some file systems refuse) does not undo the save.
  fs::path folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  const int dir = files_.Open(folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
  if (dir >= 0) {
    files_.Fsync(dir);
    files_.Close(dir);
  }
}

void FileReplacement::Fail() {
  throw FileWriteError(path_);
}

void FileReplacement::Discard() {
  if (fd_ >= 0) files_.Close(fd_);
  fd_ = -1;
  if (!committed_ && !temporary_.empty()) files_.Unlink(temporary_.c_str());
  temporary_.clear();
}
