#pragma once
// A file system that fails the calls a test chooses, as a full disk, a failing disk or
// a vanished drive would, and otherwise makes the real calls. Handed to the INI
// accessor, to a whole-file save or to a file's read.
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/file_system.h"

class FaultyFileSystem : public FileSystem {
 public:
  int failingWrite = 0;  // the n-th Write from now fails (counted from 1); 0: none
  // The n-th Write from now writes only the first half of its bytes, as a full disk
  // does, and the Write after it fails; 0: none.
  int shortWrite = 0;
  bool failFsync = false;
  // Close closes the file but reports a failure, as a network file system reports a
  // write it could not finish.
  bool failClose = false;
  bool failRename = false;
  bool failFchmod = false;
  std::function<void()> beforeWrite;  // called before every Write
  int writes = 0;
  std::vector<std::string> created;  // paths opened to create a file

  // Reading a file: the n-th Open of a file to read it fails with EACCES, as a file
  // whose permissions changed since it was looked at; the n-th Read fails with EIO, as
  // a bad sector does; each Read gives at most readSize bytes (0: as many as asked), so
  // that a read can fail part way. Counted from 1; 0: none.
  int failingReadOpen = 0;
  int failingRead = 0;
  std::size_t readSize = 0;
  int readOpens = 0;
  int reads = 0;

  int Open(const char* path, int flags, mode_t mode) override {
    if (flags & O_CREAT) created.push_back(path);
    const bool readsFile = (flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY);
    if (readsFile && ++readOpens == failingReadOpen) return Fail(EACCES);
    return FileSystem::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* data, std::size_t size) override {
    if (++reads == failingRead) return Fail(EIO);
    return FileSystem::Read(fd, data, readSize > 0 ? std::min(size, readSize) : size);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (beforeWrite) beforeWrite();
    ++writes;
    if (writes == failingWrite || (shortWrite > 0 && writes == shortWrite + 1)) return Fail(ENOSPC);
    if (writes == shortWrite) return FileSystem::Write(fd, data, size / 2);
    return FileSystem::Write(fd, data, size);
  }
  int Close(int fd) override {
    const int closed = FileSystem::Close(fd);
    return failClose ? Fail(EIO) : closed;
  }
  int Fsync(int fd) override { return failFsync ? Fail(EIO) : FileSystem::Fsync(fd); }
  int Fchmod(int fd, mode_t mode) override {
    return failFchmod ? Fail(EPERM) : FileSystem::Fchmod(fd, mode);
  }
  int Rename(const char* from, const char* to) override {
    return failRename ? Fail(EXDEV) : FileSystem::Rename(from, to);
  }

 private:
  static int Fail(int error) {
    errno = error;
    return -1;
  }
};
