#include "core/whole_file_save.h"

TWholeFileSave::TWholeFileSave(const std::string& path, TFileSystem& files)
    : replacement_(path, files), ini_(path, files, replacement_.Fd()) {}

void TWholeFileSave::Commit() {
  // A caller that went on after a failed write must not put a cut-off file in place.
  if (ini_.Failed()) throw EIniWriteError(replacement_.Path());
  replacement_.Commit();
}
