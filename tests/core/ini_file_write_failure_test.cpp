/*
 * Tests that a failed INI write raises EIniWriteError with the path as given, and leaves the file
 * holding only what earlier writes put there. ExpectedAfter builds reference bytes by replaying
 * the first n entries of kWrites through a TIniFile on the real file system. The fixture's
 * FaultyFileSystem makes one chosen write fail. The tests also check that the same accessor, after
 * a failure, reads and writes on from what is on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini_file.h"
#include "faulty_file_system.h"
#include "temp_folder.h"

namespace {

struct KeyWrite {
  std::string section, key, value;
};

// Eight writes over five sections, several with two keys, so a failing write can fall between keys
// of one section as well as between sections.
const std::vector<KeyWrite> kWrites = {
    {"ZIQ upload", "Filename", "mygrid.zip"}, {"ZIQ upload", "Version", "1.1"},
    {"ZIQ Support", "ZIQ Support", "Y"},      {"Uploader", "Author name", "A. Sample"},
    {"NetSales_1", "ID", "GRID-PRO"},         {"NetSales_1", "Info", "Professional"},
    {"NetSales_2", "ID", "GRID-STD"},         {"NetSales_2", "Info", "Standard"},
};

// Removes the file first, so the bytes depend only on the first writes entries; each call
// overwrites the same reference file.
std::string ExpectedAfter(const std::string& path, std::size_t writes) {
  std::filesystem::remove(path);
  TIniFile ini(path);
  for (std::size_t i = 0; i < writes; ++i) {
    ini.WriteString(kWrites[i].section, kWrites[i].key, kWrites[i].value);
  }
  return ReadBytes(path);
}

class core_ini_write_failure : public testing::Test {
 protected:
  // Fails the k-th write from now (counted from 1), and no other.
  void FailWriteNumber(std::size_t k) {
    // Resetting the counter makes k count from the next write, not from writes already done; the
    // test calls this with 0 before writing on without a failure.
    files.writes = 0;
    files.failingWrite = static_cast<int>(k);
  }

  TempFolder folder;
  FaultyFileSystem files;
};

TEST_F(core_ini_write_failure, a_path_under_a_missing_folder_fails_with_the_path_as_given) {
  // The "/./" keeps the path unnormalised, so the message check below proves the path is reported
  // exactly as given.
  const std::string path = folder.File("missing") + "/./upload.inf";
  TIniFile ini(path);
  try {
    ini.WriteString("S", "K", "v");
    FAIL() << "the write succeeded";
  } catch (const EIniWriteError& error) {
    EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
  }
  // The failed write must not create the missing folder, and its value must not be readable from
  // the accessor afterwards.
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
  EXPECT_EQ(ini.ReadString("S", "K", "default"), "default");
}

TEST_F(core_ini_write_failure, a_folder_in_the_files_place_fails_and_is_left_alone) {
  const std::string path = folder.File("upload.inf");
  std::filesystem::create_directory(path);
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "K", "default"), "default");
  try {
    ini.WriteString("S", "K", "v");
    FAIL() << "the write succeeded";
  } catch (const EIniWriteError& error) {
    EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
  }
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(std::filesystem::is_empty(path));
}

TEST_F(core_ini_write_failure, a_failing_write_leaves_exactly_the_keys_written_before_it) {
  const std::string path = folder.File("upload.inf");
  for (std::size_t k = 1; k <= kWrites.size(); ++k) {
    const std::string expected = ExpectedAfter(folder.File("expected.inf"), k - 1);
    std::filesystem::remove(path);
    TIniFile ini(path, files);
    FailWriteNumber(k);
    std::size_t written = 0;
    try {
      for (; written < kWrites.size(); ++written) {
        ini.WriteString(kWrites[written].section, kWrites[written].key, kWrites[written].value);
      }
    } catch (const EIniWriteError& error) {
      EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
    }
    FailWriteNumber(0);
    // The test expects each WriteString to make one counted write: for k = 3, the two ZIQ upload
    // keys are written and the ZIQ Support key fails.
    EXPECT_EQ(written, k - 1);
    EXPECT_EQ(ReadBytes(path), expected) << "failing write " << k;

    // The accessor goes on from what is on disk: the remaining keys complete the file.
    for (std::size_t i = written; i < kWrites.size(); ++i) {
      ini.WriteString(kWrites[i].section, kWrites[i].key, kWrites[i].value);
    }
    // Writing again from the failed key on must give the same bytes as eight clean writes, so the
    // failure left no state in the accessor.
    EXPECT_EQ(ReadBytes(path), ExpectedAfter(folder.File("expected.inf"), kWrites.size()))
        << "failing write " << k;
  }
}

TEST_F(core_ini_write_failure, a_failing_change_of_a_key_leaves_the_file_as_it_was) {
  const std::string path = folder.File("upload.inf");
  const std::string before = ExpectedAfter(path, kWrites.size());
  TIniFile ini(path, files);
  FailWriteNumber(1);
  EXPECT_THROW(ini.WriteString("ZIQ upload", "Version", "2.0"), EIniWriteError);
  FailWriteNumber(1);
  // This second failure adds a key instead of changing one; neither may reach the file or the
  // accessor's reads.
  EXPECT_THROW(ini.WriteString("ZIQ upload", "Description", "new key"), EIniWriteError);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(ini.ReadString("ZIQ upload", "Version", ""), "1.1");
  EXPECT_EQ(ini.ReadString("ZIQ upload", "Description", "missing"), "missing");
  // The change went through a new file, which is gone again.
  ASSERT_FALSE(files.created.empty());
  EXPECT_EQ(files.created[0], path + ".tmp~");
  EXPECT_FALSE(std::filesystem::exists(files.created[0]));
}

TEST_F(core_ini_write_failure, a_path_with_a_nul_byte_is_refused_not_cut) {
  const std::string cut = folder.File("upload.inf");
  WriteBytes(cut, "[S]\r\nK=old\r\n");
  // Five characters, the first a NUL: a path that stopped at the NUL would name the file written
  // just above.
  const std::string path = cut + std::string("\0.bak", 5);
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "K", "default"), "default");
  EXPECT_THROW(ini.WriteString("S", "K", "new"), EIniWriteError);
  EXPECT_THROW(ini.WriteString("S", "N", "new"), EIniWriteError);
  // Neither the change of K nor the new key N reaches the file the cut path names.
  EXPECT_EQ(ReadBytes(cut), "[S]\r\nK=old\r\n");
}

}  // namespace
