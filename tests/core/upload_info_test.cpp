// The upload model and its one table of keys: writing and reading whole files.
#include "core/upload_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ini_file.h"
#include "core/whole_file_save.h"
#include "support/example_files.h"
#include "support/faulty_file_system.h"
#include "support/file_bytes.h"
#include "support/one_field_values.h"
#include "support/temp_folder.h"

namespace {

// Every value of the model as the file holds it, the entries included.
std::vector<std::string> Values(const UploadInfo& info) {
  std::vector<std::string> values;
  // Only the first kUploadKeyCount + kUploaderKeyCount rows go through FileValue. The NetSales
  // entries are added one by one below, so lists of any length are compared entry by entry.
  for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    values.push_back(FileValue(info, kUploadKeys[i].Field));
  // Both flags become words here, so a difference in either one shows in the compared vectors.
  values.push_back(info.Uploader.PrevNameShown ? "shown" : "hidden");
  values.push_back(info.StoreOnlyLink ? "link" : "copy");
  // Each entry adds its ID and then its Info, so two models compare equal only with the same
  // number of entries in the same order.
  for (const NetSaleEntry& entry : info.NetSales) {
    values.push_back(entry.ID);
    values.push_back(entry.Info);
  }
  return values;
}

// Every member of the model, named by hand in the order of the declaration.
std::vector<std::string> Members(const UploadInfo& i) {
  // Bools become "true" or "false" so every member fits in one vector of strings, and a failed
  // EXPECT_EQ points to the differing member by its place.
  auto flag = [](bool set) { return std::string(set ? "true" : "false"); };
  const UploaderInfo& u = i.Uploader;
  // NetSales has no place in this list, so the round trip that uses Members compares no entries.
  return {i.FileName,
          i.Replacements,
          i.Version,
          i.FileURL,
          i.Description,
          flag(i.Delphi10),
          flag(i.Delphi20),
          flag(i.Delphi30),
          flag(i.CppBuilder10),
          i.FileStatus,
          i.FullSource,
          i.Category,
          i.Note,
          i.AdditionalInfo,
          flag(i.Support),
          i.OtherDelphi10,
          i.OtherDelphi20,
          i.OtherDelphi30,
          i.OtherCppBuilder10,
          flag(i.StoreOnlyLink),
          u.AuthorName,
          u.AuthorEMail,
          u.AuthorURL,
          u.AuthorPrevName,
          flag(u.PrevNameShown)};
}

class UploadInfoFile : public ::testing::Test {
 protected:
  // Writes through the accessor of a whole-file save, as every save does.
  template <typename Write>
  void Save(Write write) {
    WholeFileSave save(path);
    write(save.Ini());
    // Commit is reached only when write returns. A throw skips it, and a save ended without commit
    // leaves the target as it was.
    save.Commit();
  }

  // folder is declared before path, so it is built first and path can name a file inside it. Each
  // test gets a folder of its own.
  TempFolder folder;
  const std::string path = folder.File("mygrid.inf");
};

TEST_F(UploadInfoFile, every_field_has_its_own_row_in_the_order_of_the_fields) {
  // Row i must name field i, which is what lets Values read the rows by position up to a count.
  for (std::size_t i = 0; i < std::size(kUploadKeys); ++i)
    EXPECT_EQ(static_cast<std::size_t>(kUploadKeys[i].Field), i) << kUploadKeys[i].Key;
}

// The test compares bytes, so key order, section order and the CRLF line ends all count.
TEST_F(UploadInfoFile, writing_the_example_gives_the_example_file_byte_for_byte) {
  Save([](TIniFile& ini) { WriteUploadInfo(ini, ExampleUploadInfo()); });
  EXPECT_EQ(ReadBytes(path), kExampleFile);
}

TEST_F(UploadInfoFile, a_value_given_to_one_field_is_in_its_key_and_nowhere_else) {
  for (const OneFieldValue& given : kOneFieldValues) {
    SCOPED_TRACE(std::string(given.section) + "/" + given.key);
    UploadInfo info;
    // A default model with just this one field set, so every other key must read back as its
    // default.
    given.set(info);
    Save([&](TIniFile& ini) { WriteUploadInfo(ini, info); });
    TIniFile ini(path);
    // The given row is found by its address, not by its value, so two rows with the same value are
    // still told apart. A key absent from the file reads as "".
    for (const OneFieldValue& row : kOneFieldValues)
      EXPECT_EQ(ini.ReadString(row.section, row.key, ""),
                &row == &given ? row.value : DefaultValue(row))
          << row.section << "/" << row.key;
    // And back into the member it came from.
    UploadInfo read = ReadUploadInfo(ini);
    // ReadUploadInfo leaves Uploader at its default, so the uploader section is read on its own
    // before the members are compared.
    read.Uploader = ReadUploaderSection(ini);
    EXPECT_EQ(Members(read), Members(info));
  }
}

TEST_F(UploadInfoFile, the_uploader_section_holds_the_previous_name_only_while_it_is_shown) {
  UploaderInfo uploader = ExampleUploadInfo().Uploader;
  Save([&](TIniFile& ini) { WriteUploaderSection(ini, uploader); });
  EXPECT_EQ(ReadBytes(path), kExampleProfile);

  // Only the flag changes. The second save replaces the first file, and the previous name's key is
  // then not written at all.
  uploader.PrevNameShown = false;
  Save([&](TIniFile& ini) { WriteUploaderSection(ini, uploader); });
  EXPECT_EQ(ReadBytes(path),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
}

TEST_F(UploadInfoFile, reading_the_example_gives_the_example_but_for_the_uploader) {
  WriteBytes(path, kExampleFile);
  TIniFile ini(path);
  UploadInfo expected = ExampleUploadInfo();
  // Reading the upload gives the example with a default Uploader. The uploader section is read
  // separately below, into an otherwise default model.
  expected.Uploader = {};
  EXPECT_EQ(Values(ReadUploadInfo(ini)), Values(expected));

  UploadInfo uploaderOnly;
  uploaderOnly.Uploader = ReadUploaderSection(ini);
  UploadInfo expectedUploader;
  expectedUploader.Uploader = ExampleUploadInfo().Uploader;
  EXPECT_EQ(Values(uploaderOnly), Values(expectedUploader));
}

TEST_F(UploadInfoFile, a_missing_file_reads_every_default) {
  TIniFile ini(folder.File("none.inf"));
  // Opening a file that is not there throws nothing, and every field then reads as its default.
  EXPECT_EQ(Values(ReadUploadInfo(ini)), Values(UploadInfo{}));
}

TEST_F(UploadInfoFile, values_read_back_as_their_kind_says) {
  WriteBytes(path,
             "[ZIQ upload]\r\nFileURL=http://host/dir/\r\nDelphi 1.0=y\r\nDelphi 2.0=Y\r\n"
             "File Status=freeware\r\n[ZIQ Support]\r\nZIQ Support=Yes\r\n"
             "[NetSales_1]\r\nID=" +
                 std::string(50, 'x') +
                 "\r\n[NetSales_2]\r\nID=\r\nInfo=two\r\n[NetSales_3]\r\nID=nothing MORE\r\n"
                 "[NetSales_4]\r\nID=four\r\n");
  TIniFile ini(path);
  const UploadInfo info = ReadUploadInfo(ini);
  // Worked case: FileURL is present, so StoreOnlyLink reads true. "y" and "Yes" are not exactly
  // "Y", so Delphi10 and Support read false.
  EXPECT_TRUE(info.StoreOnlyLink);  // a file with a FileURL stores only a link
  EXPECT_FALSE(info.Delphi10);      // only exactly "Y" ticks a flag
  EXPECT_TRUE(info.Delphi20);
  EXPECT_FALSE(info.Support);
  EXPECT_EQ(info.FileStatus, "freeware");  // as the file holds it; the list finds the item
  // The 50 x's of NetSales_1 come back cut to 40. NetSales_1 has no Info and reads "Nothing more".
  // NetSales_2 counts even with an empty ID. NetSales_3's "nothing MORE" ends the list whatever
  // the case of its letters, so NetSales_4 is never read.
  ASSERT_EQ(info.NetSales.size(), 2u);
  EXPECT_EQ(info.NetSales[0].ID, std::string(40, 'x'));
  EXPECT_EQ(info.NetSales[0].Info, "Nothing more");
  EXPECT_EQ(info.NetSales[1].ID, "");
  EXPECT_EQ(info.NetSales[1].Info, "two");
}

TEST_F(UploadInfoFile, a_write_failing_at_a_key_leaves_the_keys_before_it) {
  Save([](TIniFile& ini) { WriteUploadInfo(ini, ExampleUploadInfo()); });
  const std::string whole = ReadBytes(path);
  const int keys = int(std::size(kUploadKeys));  // the example writes every row once
  // The failing writes tried include the first, the second and the last row.
  for (int k : {1, 2, 19, 20, keys}) {
    FaultyFileSystem files;
    files.failingWrite = k;
    WholeFileSave save(path, files);
    EXPECT_THROW(WriteUploadInfo(save.Ini(), ExampleUploadInfo()), IniWriteError) << k;
    // What the new file holds until the save that failed is given up.
    ASSERT_EQ(files.created.size(), 1u);
    // Exactly one new file was made for the save, and it is read here while the failed save still
    // exists.
    const std::string left = ReadBytes(files.created[0]);
    // What was written so far must be the start of the complete file.
    EXPECT_EQ(whole.compare(0, left.size(), left), 0) << k;
    int lines = 0, sections = 0;
    for (std::size_t at = 0; (at = left.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    for (char c : left) sections += c == '[';
    // Each CRLF counts a line and each '[' a section header, so the difference is the number of
    // key lines. Failing at write k leaves k - 1 of them; for example, k = 1 leaves none.
    EXPECT_EQ(lines - sections, k - 1) << k;
  }
}

TEST_F(UploadInfoFile, a_choice_is_found_as_the_drop_down_list_finds_it) {
  EXPECT_EQ(FindChoiceItem(UploadField::FileStatus, "freeware"), 0);
  // Matching ignores the case of letters ("not INCLUDED" finds item 1) but not a trailing blank.
  // "" is no FileStatus item yet is item 0 of AdditionalInfo, and a field with no list, like
  // FileName, gives -1.
  EXPECT_EQ(FindChoiceItem(UploadField::FullSource, "not INCLUDED"), 1);
  EXPECT_EQ(FindChoiceItem(UploadField::FileStatus, "Freeware "), -1);
  EXPECT_EQ(FindChoiceItem(UploadField::FileStatus, ""), -1);
  EXPECT_EQ(FindChoiceItem(UploadField::AdditionalInfo, ""), 0);
  EXPECT_EQ(FindChoiceItem(UploadField::Category, "visible components"), 14);
  EXPECT_EQ(FindChoiceItem(UploadField::FileName, "mygrid.zip"), -1);
  EXPECT_EQ(ChoiceItems(UploadField::Category).size(), 16u);
}

}  // namespace
