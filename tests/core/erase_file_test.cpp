/*
 * Checks that EraseFile deletes a file, says nothing about a missing file or a bad path, and
 * leaves folders alone. When the delete fails, here forced by a hook that answers true, the file
 * is emptied instead, so a later TIniFile write keeps nothing of its old text. TearDown clears the
 * hook, so no test inherits it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ini_file.h"
#include "temp_folder.h"

namespace {

class core_erase_file : public testing::Test {
 protected:
  void TearDown() override { SetEraseFaultHook(nullptr); }
  TempFolder folder;
};

TEST_F(core_erase_file, deletes_the_file) {
  const std::string path = folder.File("old.inf");
  WriteBytes(path, "[S]\r\nK=v\r\n");
  EraseFile(path);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(core_erase_file, a_missing_file_or_bad_path_reports_nothing) {
  for (const std::string& path : {folder.File("missing.inf"), folder.File("no folder") + "/x.inf",
                                  std::string(), std::string("a\0b", 3)}) {
    EXPECT_NO_THROW(EraseFile(path)) << path;
  }
}

TEST_F(core_erase_file, a_folder_is_left_alone) {
  const std::string empty = folder.File("empty");
  const std::string full = folder.File("full");
  std::filesystem::create_directory(empty);
  std::filesystem::create_directory(full);
  WriteBytes(full + "/inside.txt", "x");
  EraseFile(empty);
  EraseFile(full);
  EXPECT_TRUE(std::filesystem::is_directory(empty));
  EXPECT_EQ(ReadBytes(full + "/inside.txt"), "x");
}

TEST_F(core_erase_file, a_file_that_cannot_be_deleted_is_emptied) {
  const std::string path = folder.File("busy.inf");
  WriteBytes(path, "[Old]\r\nStale=1\r\n");
  SetEraseFaultHook([](const std::string&) { return true; });
  EraseFile(path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(core_erase_file, a_save_after_erasing_keeps_nothing_of_the_old_file) {
  for (bool deletable : {true, false}) {
    const std::string path = folder.File("saved.inf");
    WriteBytes(path, "[ZIQ upload]\r\nFilename=old.zip\r\nStale=1\r\n[NetSales_3]\r\nID=X\r\n");
    // The hook answers !deletable, so both the deleted file and the emptied file are tried.
    SetEraseFaultHook([deletable](const std::string&) { return !deletable; });
    EraseFile(path);
    TIniFile ini(path);
    ini.WriteString("ZIQ upload", "Filename", "new.zip");
    EXPECT_EQ(ReadBytes(path), "[ZIQ upload]\r\nFilename=new.zip\r\n") << deletable;
  }
}

}  // namespace
