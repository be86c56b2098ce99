// Files as other hands and editors leave them: text in UTF-8 or UTF-16, files that are
// no upload file, reads that fail part way, a profile that cannot be read. What can be
// read is converted; what cannot is named, and nothing in the window is lost to it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/net_sales.h"
#include "support/faulty_file_system.h"
#include "upload_info_steps.h"
#include "window/upload_check_list.h"

namespace {
const char* const kConvertedNote =
    "The file was UTF-8; Save writes Windows-1252, the code page the archive reads.";

// The sentences the check on page 10 shows.
std::vector<std::string> CheckSentences(const TUploadCheckList& list) {
  std::vector<std::string> sentences;
  for (const UploadFinding& finding : list.Findings()) sentences.push_back(finding.Sentence);
  return sentences;
}

bool Holds(const std::vector<std::string>& sentences, const std::string& sentence) {
  return std::find(sentences.begin(), sentences.end(), sentence) != sentences.end();
}

// The ways a file reaches the window.
enum class FileWay { OpenDialog, Drop, NamedAtStart };

// A file that cannot be read, by its name in the test's folder, and why.
struct Refusal {
  std::string name;
  std::string reason;
  // A missing file in a folder that exists is a new file to the open dialog: it clears
  // the fields instead.
  bool refusedByDialog = true;
  // Given again over unsaved changes.
  bool overChanges = false;
};

// Only a single .inf file is taken from a drop; other drops go to the controls.
bool Refused(FileWay way, const Refusal& r) {
  if (way == FileWay::OpenDialog) return r.refusedByDialog;
  if (way == FileWay::Drop) return QString::fromStdString(r.name).endsWith(".inf");
  return true;
}

// A file that cannot be read is refused the same way whichever way it comes.
class RefusingFiles : public UploadInfoTest {
 protected:
  // Gives each file the given way and expects it named with its reason and every field
  // as it was: empty after a start, the saved example otherwise. Over unsaved changes
  // the rows marked overChanges are given again: the changes stay changes.
  void ExpectRefused(FileWay way, const std::vector<Refusal>& refusals) {
    if (way == FileWay::NamedAtStart) {
      WriteProfile(kExampleProfile);
      for (const Refusal& r : refusals) {
        const std::string path = TempPath(r.name);
        SCOPED_TRACE("named at start: " + path);
        dialogs->messages.clear();
        StartWith(path);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].Text, "Unable to open " + path + ": " + r.reason + ".");
        EXPECT_EQ(dialogs->messages[0].Buttons, unsigned(mbOK));
        ExpectClearedFields(-1);
        EXPECT_EQ(w->Notebook->PageIndex(), 0);
        EXPECT_EQ(w->AuthorName->Text(), "A. Sample");
        CloseWindow();
      }
      return;
    }
    OpenWithProfile();
    FillExampleFields();
    const std::string saved = TempPath("mygrid.inf");
    SaveAs(saved);
    for (const Refusal& r : refusals) {
      if (!Refused(way, r)) continue;
      const std::string path = TempPath(r.name);
      SCOPED_TRACE(path);
      dialogs->messages.clear();
      Give(way, path);
      ASSERT_EQ(dialogs->messages.size(), 1u);
      EXPECT_EQ(dialogs->messages[0].Text, "Unable to open " + path + ": " + r.reason + ".");
      EXPECT_EQ(dialogs->messages[0].Buttons, unsigned(mbOK));
      ExpectExampleFields();
      EXPECT_EQ(w->SaveDialog1->FileName, saved);
    }

    // Changes not saved stay changes: closing still asks about them. Open asks about
    // them before its dialog; a drop reads the file first and asks only if it can.
    GoToPage(2);
    Retype(w->FName, "typed.zip");
    for (const Refusal& r : refusals) {
      if (!Refused(way, r) || !r.overChanges) continue;
      const std::string path = TempPath(r.name);
      SCOPED_TRACE("over changes: " + path);
      dialogs->messages.clear();
      Give(way, path, mrNo);
      ASSERT_EQ(dialogs->messages.size(), way == FileWay::OpenDialog ? 2u : 1u);
      EXPECT_EQ(dialogs->messages.back().Text.rfind("Unable to open " + path + ": ", 0), 0u);
      EXPECT_EQ(w->FName->Text(), "typed.zip");
      EXPECT_TRUE(w->UploadChanged());
    }
  }

  // Gives the file to the open dialog, whose question over changes gets saveChanges, or
  // drops it on the window.
  void Give(FileWay way, const std::string& path, std::optional<int> saveChanges = {}) {
    if (way == FileWay::OpenDialog)
      OpenFile(path, saveChanges);
    else
      EXPECT_TRUE(Drop(w, {QString::fromStdString(path)}));
  }
};

class RefusedFile : public RefusingFiles, public ::testing::WithParamInterface<FileWay> {};

const char* NameOf(FileWay way) {
  switch (way) {
    case FileWay::OpenDialog:
      return "OpenDialog";
    case FileWay::Drop:
      return "Drop";
    case FileWay::NamedAtStart:
      return "NamedAtStart";
  }
  return "";
}

void PrintTo(FileWay way, std::ostream* out) {
  *out << NameOf(way);
}

std::string NameOfWay(const ::testing::TestParamInfo<FileWay>& info) {
  return NameOf(info.param);
}
}  // namespace

TEST_P(RefusedFile, a_file_that_cannot_be_read_is_named_and_the_fields_stay) {
  ASSERT_EQ(mkdir(TempPath("folder.inf").c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(TempPath("pipe.inf").c_str(), 0600), 0);
  ASSERT_EQ(symlink("loop.inf", TempPath("loop.inf").c_str()), 0);
  ExpectRefused(GetParam(), {{"missing.inf", "No such file or directory", false, true},
                             {"", "Is a directory"},
                             {"folder.inf", "Is a directory", true, true},
                             {"missing/mygrid.inf", "No such file or directory"},
                             {"missing/folder/mygrid.inf", "No such file or directory"},
                             // A named pipe would block the window until something wrote to it.
                             {"pipe.inf", "Not a regular file"},
                             {"loop.inf", "Too many levels of symbolic links"}});
}

INSTANTIATE_TEST_SUITE_P(EachWay, RefusedFile,
                         ::testing::Values(FileWay::OpenDialog, FileWay::Drop,
                                           FileWay::NamedAtStart),
                         NameOfWay);

// A file the user may not read. Permission bits do not stop root: the test runs as an
// unprivileged user through run_unprivileged.sh.
class UnreadableFile : public RefusingFiles {
 protected:
  void SetUp() override {
    UploadInfoTest::SetUp();
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file; see run_unprivileged.sh";
  }
};

TEST_F(UnreadableFile, opening_dropping_or_naming_it_at_start_is_refused_and_the_fields_stay) {
  const std::string path = TempPath("secret.inf");
  WriteBytes(path, kExampleFile);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  for (FileWay way : {FileWay::OpenDialog, FileWay::Drop, FileWay::NamedAtStart}) {
    SCOPED_TRACE(NameOf(way));
    ExpectRefused(way, {{"secret.inf", "Permission denied", true, true}});
    if (w) CloseWindow();
  }
}

using FileReading = UploadInfoTest;

TEST_F(FileReading, a_utf8_file_with_a_mark_opens_with_its_text_and_saves_as_windows_1252) {
  OpenWithProfile();
  const std::string path = TempPath("utf8.inf");
  WriteBytes(path,
             "\xEF\xBB\xBF[ZIQ upload]\r\nFilename=donn\xC3\xA9"
             "es.zip\r\nVersion=2.0\r\n"
             "Description=Donn\xC3\xA9"
             "es \xE2\x80\x9Cpropres\xE2\x80\x9D \xE2\x82\xAC\r\n"
             "[Versions available]\r\nDelphi 1.0=d1/donn\xC3\xA9"
             "es.zip\r\n");
  OpenFile(path);
  EXPECT_EQ(w->FName->text(), "données.zip");
  EXPECT_EQ(w->FileVersion->Text(), "2.0");
  EXPECT_EQ(w->Description->Text(),
            "Donn\xE9"
            "es \x93propres\x94 \x80");
  EXPECT_EQ(w->d10a->text(), "d1/données.zip");

  GoToPage(10);
  EXPECT_TRUE(Holds(CheckSentences(*w->UploadCheckList), kConvertedNote));
  const std::string saved = TempPath("saved.inf");
  SaveAs(saved);
  const std::string bytes = ReadBytes(saved);
  EXPECT_EQ(bytes.rfind("[ZIQ upload]\r\nFilename=donn\xE9"
                        "es.zip\r\n",
                        0),
            0u)
      << bytes;
  EXPECT_NE(bytes.find("\r\nDescription=Donn\xE9"
                       "es \x93propres\x94 \x80\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("\r\n[Versions available]\r\nDelphi 1.0=d1/donn\xE9"
                       "es.zip\r\n"),
            std::string::npos);

  // The note speaks of the file: it stays while the fields change, until the next Open.
  GoToPage(2);
  Retype(w->FName, "other.zip");
  GoToPage(10);
  EXPECT_TRUE(Holds(CheckSentences(*w->UploadCheckList), kConvertedNote));
  OpenFile(saved, mrNo);
  EXPECT_EQ(w->FName->text(), "données.zip");
  EXPECT_FALSE(Holds(CheckSentences(*w->UploadCheckList), kConvertedNote));
}

// What is no upload file, or cannot be converted, is refused by Open, by a drop and when
// named at start, with the fields, the list, the save dialog's name and the unsaved
// changes as they were.
TEST_F(FileReading, a_file_that_is_no_upload_file_is_refused_and_every_field_stays) {
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"empty.inf", "", "holds no [ZIQ upload] section: not an upload information file"},
      {"binary.inf",
       std::string("\x7F"
                   "ELF\x02\x01\x01\0\0\0\0\xFF\xFE",
                   13),
       "holds no [ZIQ upload] section: not an upload information file"},
      {"setup.inf",
       "[Version]\r\nSignature=\"$Windows NT$\"\r\n[DefaultInstall]\r\nCopyFiles=A\r\n",
       "holds no [ZIQ upload] section: not an upload information file"},
      {"chinese.inf", "\xEF\xBB\xBF[ZIQ upload]\r\nFilename=a.zip\r\nNote=\xE4\xB8\xAD\r\n",
       "line 3 holds the character U+4E2D, which Windows-1252 cannot hold"},
  };
  OpenWithProfile();
  FillExampleFields();
  const std::string saved = TempPath("mygrid.inf");
  SaveAs(saved);
  GoToPage(2);
  Retype(w->FName, "typed.zip");
  for (const auto& c : cases) {
    const std::string path = TempPath(c.name);
    SCOPED_TRACE(path);
    WriteBytes(path, c.bytes);
    const std::string message = "Unable to open " + path + ": " + c.reason + ".";
    dialogs->messages.clear();
    OpenFile(path, mrNo);  // asked whether to save the changes first
    ASSERT_TRUE(Drop(w, {QString::fromStdString(path)}));
    w->OpenNamedFile(path);  // as a file named at start is opened
    ASSERT_EQ(dialogs->messages.size(), 4u);
    for (int i : {1, 2, 3}) EXPECT_EQ(dialogs->messages[i].Text, message);
    EXPECT_EQ(w->FName->Text(), "typed.zip");
    EXPECT_EQ(w->FileVersion->Text(), "1.1");
    EXPECT_EQ(w->NetSales->Count(), 1);
    EXPECT_EQ(w->SaveDialog1->FileName, saved);
    EXPECT_TRUE(w->UploadChanged());
  }
}

// Faults of the disk or of a file changed meanwhile, injected under the window: a read
// that fails is a refusal, never a file that reads as empty.
TEST_F(FileReading, a_read_that_fails_part_way_leaves_every_field_with_a_message) {
  FaultyFileSystem files;
  OpenWithProfile();
  w->Files = &files;
  FillExampleFields();
  const std::string saved = TempPath("mygrid.inf");
  SaveAs(saved);
  const std::string path = TempPath("other.inf");
  WriteBytes(path, kExampleFile);

  files.readSize = 32;  // the first 32 bytes come, then the disk fails
  files.failingRead = files.reads + 2;
  OpenFile(path);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Unable to open " + path + ": Input/output error.");
  ExpectExampleFields();
  EXPECT_EQ(w->SaveDialog1->FileName, saved);
  EXPECT_FALSE(w->UploadChanged());

  // A drop over changes: the file reads well until the question, then no more.
  GoToPage(2);
  Retype(w->FName, "typed.zip");
  files.failingReadOpen = files.readOpens + 2;
  dialogs->answers.push_back(mrNo);
  ASSERT_TRUE(Drop(w, {QString::fromStdString(path)}));
  ASSERT_EQ(dialogs->messages.size(), 3u);
  EXPECT_EQ(dialogs->messages[1].Text, "Save the changes to the upload information?");
  EXPECT_EQ(dialogs->messages[2].Text, "Unable to open " + path + ": Permission denied.");
  EXPECT_EQ(w->FName->Text(), "typed.zip");
  EXPECT_EQ(w->FileVersion->Text(), "1.1");
  EXPECT_TRUE(w->UploadChanged());
  w->Files = &RealFileSystem();
}

// An uploader.ini that stands where the profile is looked for but cannot be read is
// named at start; it is no first run, and a save asks before it replaces it.
TEST_F(FileReading, a_profile_that_cannot_be_read_is_named_at_start_and_is_no_first_run) {
  ASSERT_EQ(mkdir(ProfilePath().c_str(), 0700), 0);
  OpenWindow(false);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text,
            "Unable to read the uploader profile " + ProfilePath() + ": Is a directory.");
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());

  GoToPage(1);
  Type(w->AuthorName, "A. Sample");
  dialogs->answers.push_back(mrNo);
  Click(w->SaveUploaderInfoBtn);
  ASSERT_EQ(dialogs->messages.size(), 2u);
  EXPECT_EQ(dialogs->messages[1].Text, "Overwrite existing file uploader.ini ?");
  EXPECT_TRUE(std::filesystem::is_directory(ProfilePath()));
}

TEST_F(FileReading, a_profile_read_that_fails_part_way_leaves_the_uploader_fields_empty) {
  WriteProfile("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=a@example.net\r\n");
  FaultyFileSystem files;
  files.readSize = 20;  // the first 20 bytes come, then the disk fails
  files.failingRead = 2;
  OpenWindow(false, files);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text,
            "Unable to read the uploader profile " + ProfilePath() + ": Input/output error.");
  EXPECT_EQ(w->AuthorName->Text(), "");
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  w->Files = &RealFileSystem();
}

// A profile the user may not read. Permission bits do not stop root: the test runs as
// an unprivileged user through run_unprivileged.sh.
class UnreadableProfile : public UploadInfoTest {
 protected:
  void SetUp() override {
    UploadInfoTest::SetUp();
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file; see run_unprivileged.sh";
  }
};

TEST_F(UnreadableProfile, is_named_at_start_and_a_save_asks_before_it_replaces_it) {
  WriteProfile("[Uploader]\r\nAuthor name=Old Name\r\n");
  ASSERT_EQ(chmod(ProfilePath().c_str(), 0), 0);
  OpenWindow(false);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text,
            "Unable to read the uploader profile " + ProfilePath() + ": Permission denied.");
  EXPECT_TRUE(w->NextBtn->isEnabled()) << "taken for a first run";

  GoToPage(1);
  Type(w->AuthorName, "New Name");
  dialogs->answers.push_back(mrYes);
  Click(w->SaveUploaderInfoBtn);
  ASSERT_EQ(dialogs->messages.size(), 2u);
  EXPECT_EQ(dialogs->messages[1].Text, "Overwrite existing file uploader.ini ?");
  // The new file keeps the bits of the one it replaced.
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
  ASSERT_EQ(chmod(ProfilePath().c_str(), 0600), 0);
  // A profile stands there, so a new name brings up the field for the one before,
  // which nobody could read.
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=New Name\r\nAuthor E-mail=\r\nAuthor URL=\r\n"
            "Author name was=\r\n");
}
