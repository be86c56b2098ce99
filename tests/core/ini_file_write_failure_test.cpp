#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini_file.h"
#include "temp_folder.h"

namespace {

struct KeyWrite {
  std::string section, key, value;
};

const std::vector<KeyWrite> kWrites = {
    {"ZIQ upload", "Filename", "mygrid.zip"}, {"ZIQ upload", "Version", "1.1"},
    {"ZIQ Support", "ZIQ Support", "Y"},      {"Uploader", "Author name", "A. Sample"},
    {"NetSales_1", "ID", "GRID-PRO"},         {"NetSales_1", "Info", "Professional"},
    {"NetSales_2", "ID", "GRID-STD"},         {"NetSales_2", "Info", "Standard"},
};

std::string ExpectedAfter(const std::string& path, std::size_t writes) {
  EraseFile(path);
  TIniFile ini(path);
  for (std::size_t i = 0; i < writes; ++i) {
    ini.WriteString(kWrites[i].section, kWrites[i].key, kWrites[i].value);
  }
  return ReadBytes(path);
}

class core_ini_write_failure : public testing::Test {
 protected:
  void TearDown() override { SetIniWriteFaultHook(nullptr); }

  // Fails the k-th write (counted from 1) to a path, and no other.
  void FailWriteNumber(std::size_t k) {
    std::size_t count = 0;
    SetIniWriteFaultHook([k, count](const std::string&) mutable { return ++count == k; });
  }

  TempFolder folder;
};

TEST_F(core_ini_write_failure, a_path_under_a_missing_folder_fails_with_the_path_as_given) {
  const std::string path = folder.File("missing") + "/./upload.inf";
  TIniFile ini(path);
  try {
    ini.WriteString("S", "K", "v");
    FAIL() << "the write succeeded";
  } catch (const EIniWriteError& error) {
    EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
  }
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
    EraseFile(path);
    TIniFile ini(path);
    FailWriteNumber(k);
    std::size_t written = 0;
    try {
      for (; written < kWrites.size(); ++written) {
        ini.WriteString(kWrites[written].section, kWrites[written].key, kWrites[written].value);
      }
    } catch (const EIniWriteError& error) {
      EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
    }
    SetIniWriteFaultHook(nullptr);
    EXPECT_EQ(written, k - 1);
    EXPECT_EQ(ReadBytes(path), expected) << "failing write " << k;

    // The accessor goes on from what is on disk: the remaining keys complete the file.
    for (std::size_t i = written; i < kWrites.size(); ++i) {
      ini.WriteString(kWrites[i].section, kWrites[i].key, kWrites[i].value);
    }
    EXPECT_EQ(ReadBytes(path), ExpectedAfter(folder.File("expected.inf"), kWrites.size()))
        << "failing write " << k;
  }
}

TEST_F(core_ini_write_failure, a_failing_change_of_a_key_leaves_the_file_as_it_was) {
  const std::string path = folder.File("upload.inf");
  const std::string before = ExpectedAfter(path, kWrites.size());
  TIniFile ini(path);
  SetIniWriteFaultHook([](const std::string&) { return true; });
  EXPECT_THROW(ini.WriteString("ZIQ upload", "Version", "2.0"), EIniWriteError);
  EXPECT_THROW(ini.WriteString("ZIQ upload", "Description", "new key"), EIniWriteError);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(ini.ReadString("ZIQ upload", "Version", ""), "1.1");
  EXPECT_EQ(ini.ReadString("ZIQ upload", "Description", "missing"), "missing");
}

TEST_F(core_ini_write_failure, the_hook_is_asked_with_the_path_of_each_write) {
  std::vector<std::string> asked;
  SetIniWriteFaultHook([&asked](const std::string& path) {
    asked.push_back(path);
    return false;
  });
  const std::string path = folder.File("asked.inf");
  TIniFile ini(path);
  ini.WriteString("S", "A", "1");
  ini.WriteString("S", "A", "1");
  EXPECT_EQ(asked, (std::vector<std::string>{path, path}));
}

}  // namespace
