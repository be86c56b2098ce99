#include <filesystem>
#include <fstream>
#include <utility>

#include "core/ini_file.h"
#include "core/native_path.h"

namespace fs = std::filesystem;

namespace {

TEraseFaultHook& EraseFaultHook() {
  static TEraseFaultHook hook;
  return hook;
}

}  // namespace

void SetEraseFaultHook(TEraseFaultHook hook) {
  EraseFaultHook() = std::move(hook);
}

void EraseFile(const std::string& path) {
  const fs::path file = ini::NativePath(path);
  std::error_code error;
  // fs::remove would take an empty folder too; only files are erased.
  if (file.empty() || fs::is_directory(file, error)) return;
  const TEraseFaultHook& hook = EraseFaultHook();
  const bool refused = hook && hook(path);
  if (!refused) {
    fs::remove(file, error);
    if (!error) return;
  }
  // A file that stays (busy, protected) is emptied, so that no key of it survives into
  // the file written next; when even that fails, those writes fail too.
  if (!fs::is_regular_file(file, error)) return;
  std::ofstream emptied(file, std::ios::binary | std::ios::trunc);
}
