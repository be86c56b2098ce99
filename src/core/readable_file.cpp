/*
 * Checks a path before a read and before a file is created, calling open, fstat and lstat directly
 * so that each failure keeps its errno text.
 */
#include "core/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string WhyNotReadableFile(const std::string& path) {
  // c_str would end at the NUL and name another file, so such a path is reported as missing.
  if (path.find('\0') != std::string::npos) return std::strerror(ENOENT);
  // Without blocking: opening a named pipe would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat status {};
  const int statError = fstat(fd, &status) == 0 ? 0 : errno;
  ::close(fd);
  if (statError != 0) return std::strerror(statError);
  if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(status.st_mode)) return "Not a regular file";
  return {};
}

bool IsFreeFileName(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  struct stat status {};
  // lstat, so a dangling symbolic link counts as taken.
  if (lstat(path.c_str(), &status) == 0 || errno != ENOENT) return false;
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
