/*
 * Creates a fresh folder under the system temp directory on construction, and removes it with its
 * contents on destruction.
 */
#include "support/temp_folder.h"

#include <random>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = std::filesystem::temp_directory_path() /
            ("ziq_core_test_" + std::to_string(random()) + std::to_string(attempt));
    // False means the name is taken, so another random name is tried.
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, error);
}
