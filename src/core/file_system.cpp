/*
 * Forwards each FileSystem call to its POSIX namesake, with one shared instance standing for the
 * real file system, and builds on Write a loop that writes a whole buffer.
 */
#include "core/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int FileSystem::Open(const char* path, int flags, mode_t mode) {
  int fd;
  // O_CLOEXEC is added to every open so the descriptor is not inherited by programs started later;
  // an open interrupted by a signal is retried.
  do fd = ::open(path, flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t FileSystem::Read(int fd, void* data, std::size_t size) {
  return ::read(fd, data, size);
}

int FileSystem::Fstat(int fd, struct stat* status) {
  return ::fstat(fd, status);
}

ssize_t FileSystem::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileSystem::Ftruncate(int fd, off_t size) {
  return ::ftruncate(fd, size);
}

int FileSystem::Fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int FileSystem::Fsync(int fd) {
  return ::fsync(fd);
}

int FileSystem::Close(int fd) {
  return ::close(fd);
}

int FileSystem::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}

int FileSystem::Unlink(const char* path) {
  return ::unlink(path);
}

FileSystem& RealFileSystem() {
  // Created on first use and shared by every caller.
  static FileSystem real;
  return real;
}

namespace files {

bool WriteAll(FileSystem& fs, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = fs.Write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure rather than being retried, so the loop always
    // ends.
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace files

FileWriteError::FileWriteError(const std::string& path)
    : std::runtime_error("Unable to write to " + path) {}
