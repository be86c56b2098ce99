#include "core/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int TFileSystem::Open(const char* path, int flags, mode_t mode) {
  int fd;
  do fd = ::open(path, flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t TFileSystem::Read(int fd, void* data, std::size_t size) {
  return ::read(fd, data, size);
}

int TFileSystem::Fstat(int fd, struct stat* status) {
  return ::fstat(fd, status);
}

ssize_t TFileSystem::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int TFileSystem::Ftruncate(int fd, off_t size) {
  return ::ftruncate(fd, size);
}

int TFileSystem::Fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int TFileSystem::Fsync(int fd) {
  return ::fsync(fd);
}

int TFileSystem::Close(int fd) {
  return ::close(fd);
}

int TFileSystem::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}

int TFileSystem::Unlink(const char* path) {
  return ::unlink(path);
}

TFileSystem& RealFileSystem() {
  static TFileSystem real;
  return real;
}

namespace files {

bool WriteAll(TFileSystem& fs, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = fs.Write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace files
