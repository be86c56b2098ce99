#pragma once
// Saving a whole INI file so that a failure never costs the file already there: the
// keys go through an accessor into a new file beside the target, which takes the
// target's place at Commit, once every key is in it.
//
//   TWholeFileSave save(path);
//   save.Ini().WriteString("Section", "Key", "value");  // ... every key, in order
//   save.Commit();
//
// Until Commit completes, the target stays byte for byte as it was (or absent), and
// a save that ends without it (an error, a return) leaves no file behind. Every
// failure raises EIniWriteError naming the path as given.
#include <string>

#include "core/file_replacement.h"
#include "core/file_system.h"
#include "core/ini_file.h"

class TWholeFileSave {
 public:
  // Creates the new file (see TFileReplacement for what the target may be).
  explicit TWholeFileSave(const std::string& path, TFileSystem& files = RealFileSystem());
  TWholeFileSave(const TWholeFileSave&) = delete;
  TWholeFileSave& operator=(const TWholeFileSave&) = delete;

  // The accessor of the new file; its errors and FileName() give the path as given.
  TIniFile& Ini() { return ini_; }

  // Puts the new file in the target's place: synced, renamed over the target, the
  // folder synced. Refused when a write of the accessor has failed.
  void Commit();

 private:
  TFileReplacement replacement_;
  TIniFile ini_;
};
