#pragma once
// The file-system calls that reading and writing a file make, behind one small
// interface that the INI accessor, a whole-file save and a file's read are given. The
// base class makes the real calls; a test derives from it and overrides the call it
// wants to fail.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Each behaves as its POSIX namesake: -1 with errno set on failure.
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* data, std::size_t size);
  virtual int Fstat(int fd, struct stat* status);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Ftruncate(int fd, off_t size);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

// Raised when a file cannot be written or put in place. Its message is "Unable to
// write to <path>", the path as the user gave it.
class FileWriteError : public std::runtime_error {
 public:
  explicit FileWriteError(const std::string& path);
};

// The file system itself.
FileSystem& RealFileSystem();

namespace files {

// Writes all the bytes, going on after a short write; false on a failure.
bool WriteAll(FileSystem& fs, int fd, const char* data, std::size_t size);

}  // namespace files
