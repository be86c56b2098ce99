#include "core/whole_file_save.h"

WholeFileSave::WholeFileSave(const std::string& path, FileSystem& files)
    : replacement_(path, files), ini_(path, files, replacement_.Fd()) {}

void WholeFileSave::Commit() {
  // A caller that went on after a failed write must not put a cut-off file in place.
  if (ini_.Failed()) throw IniWriteError(replacement_.Path());
  replacement_.Commit();
}
