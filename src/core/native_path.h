#pragma once
// The file-system path of a path held as UTF-8 text.
#include <filesystem>
#include <string>

namespace ini {

// A path that cannot be converted gives the empty path, on which every file
// operation fails quietly, as on a missing file.
inline std::filesystem::path NativePath(const std::string& path) {
  try {
    return std::filesystem::u8path(path);
  } catch (...) {
    return {};
  }
}

}  // namespace ini
