#pragma once
// Saving a whole INI file so that a failure never costs the file already there: the
// keys go through an accessor into a new file beside the target, which takes the
// target's place at Commit, once every key is in it.
//
//   WholeFileSave save(path);
//   save.Ini().WriteString("Section", "Key", "value");  // ... every key, in order
//   save.Commit();
//
// Until Commit completes, the target stays byte for byte as it was (or absent), and
// a save that ends without it (an error, a return) leaves no file behind. Every
// failure raises FileWriteError naming the path as given (an IniWriteError, its
// kind, when a key cannot be written).
#include <string>

#include "core/file_replacement.h"
#include "core/file_system.h"
#include "core/ini_file.h"

class WholeFileSave {
 public:
  // Creates the new file (see FileReplacement for what the target may be).
  explicit WholeFileSave(const std::string& path, FileSystem& files = RealFileSystem());
  WholeFileSave(const WholeFileSave&) = delete;
  WholeFileSave& operator=(const WholeFileSave&) = delete;

  // The accessor of the new file; its errors and FileName() give the path as given.
  TIniFile& Ini() { return ini_; }

  // Puts the new file in the target's place: synced, renamed over the target, the
  // folder synced. Refused when a write of the accessor has failed.
  void Commit();

 private:
  FileReplacement replacement_;
  TIniFile ini_;
};
