#pragma once
// A new file beside a target that takes the target's place only once it is complete:
// a failure at any point leaves the target as it was, or absent, and no stray file.
#include <filesystem>
#include <string>

#include "core/file_system.h"

class FileReplacement {
 public:
  // Creates the new file in the target's folder. The target is the path as the user
  // gave it; a symbolic link there is followed, so that the file it points to is
  // replaced and the link stays. The new file gets the permission bits of the file it
  // replaces. A target that is neither a file nor absent (a folder, a device), a path
  // holding a NUL byte, or a folder where no file can be created raises
  // FileWriteError naming the path as given.
  FileReplacement(const std::string& path, FileSystem& files);
  // Without a completed Commit, the new file is removed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The new file, open for appending.
  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }

  // Syncs the new file to disk, renames it over the target and syncs the folder.
  // Raises FileWriteError when the file cannot be put in place.
  void Commit();

 private:
  [[noreturn]] void Fail();
  void Discard();

  std::string path_;  // as given, for errors
  FileSystem& files_;
  std::filesystem::path target_;     // the file replaced, links followed
  std::filesystem::path temporary_;  // the new file beside it
  int fd_ = -1;
  bool committed_ = false;
};
