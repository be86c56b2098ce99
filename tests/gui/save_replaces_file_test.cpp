// Saving over a file the user already has: the new file takes its place whole, written
// through a symbolic link to the file it points to, with the old file's permission
// bits; and a save that cannot finish leaves the old file.
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "upload_info_steps.h"

namespace fs = std::filesystem;

namespace {
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

const char kOld[] = "[ZIQ upload]\r\nFilename=old.zip\r\n";
}  // namespace

using SaveReplacesFileTest = UploadInfoTest;

TEST_F(SaveReplacesFileTest, a_link_is_written_through_and_the_permission_bits_stay) {
  OpenWithProfile();
  FillExampleFields();
  const std::string folder = TempPath("uploads");
  fs::create_directory(folder);
  const std::string real = folder + "/mygrid.inf";
  const std::string link = TempPath("current.inf");
  WriteBytes(real, kOld);
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink("uploads/mygrid.inf", link);

  SaveAs(link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "uploads/mygrid.inf");
  EXPECT_EQ(ReadBytes(real), kExampleFile);
  EXPECT_EQ(ModeOf(real), 0640u);
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"mygrid.inf"});
  EXPECT_TRUE(w->AfterSaveLabel->Visible());
}

TEST_F(SaveReplacesFileTest, a_folder_in_the_way_of_the_new_file_does_not_stop_the_save) {
  OpenWithProfile();
  FillExampleFields();
  const std::string path = TempPath("mygrid.inf");
  WriteBytes(path, kOld);
  fs::create_directory(path + ".tmp~");
  SaveAs(path);
  EXPECT_EQ(ReadBytes(path), kExampleFile);
  EXPECT_TRUE(fs::is_directory(path + ".tmp~"));
  EXPECT_EQ(NamesIn(TempPath("")), (std::set<std::string>{"mygrid.inf", "mygrid.inf.tmp~"}));
}

TEST_F(SaveReplacesFileTest, the_profile_is_replaced_through_a_link_with_its_bits) {
  const std::string real = TempPath("profile.ini");
  WriteBytes(real, "[Uploader]\r\nAuthor name=A. Sample\r\n");
  fs::permissions(real, fs::perms(0600));
  fs::create_symlink(real, ProfilePath());
  OpenWindow();
  GoToPage(1);
  Type(w->AuthorEMail, "a@example.org");
  dialogs->answers.push_back(mrYes);  // "Overwrite existing file uploader.ini ?"
  Click(w->SaveUploaderInfoBtn);
  EXPECT_TRUE(fs::is_symlink(ProfilePath()));
  EXPECT_EQ(
      ReadBytes(real),
      "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=a@example.org\r\nAuthor URL=\r\n");
  EXPECT_EQ(ModeOf(real), 0600u);
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
}
