// A save that fails at any key (outright, or after writing part of it), or while the new
// file is closed or takes the old one's place: the error is shown, the file saved before
// stays byte for byte with nothing beside it, the NetSales page still shows the list's
// current entry, and the next save writes the whole file.
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "core/ini_file.h"
#include "core/net_sales.h"
#include "harness.h"
#include "support/faulty_file_system.h"
#include "support/file_bytes.h"

namespace {
// Makes the window's saves go through a file system that fails as set, while it lives.
class FailingSaves : public FaultyFileSystem {
 public:
  explicit FailingSaves(TFormZIQMain& window) : window_(window) { window_.Files = this; }
  ~FailingSaves() override { window_.Files = &RealFileSystem(); }

 private:
  TFormZIQMain& window_;
};

int KeyCount(const std::string& file) {
  int keys = 0;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) keys += line.rfind('[', 0) != 0;
  return keys;
}

class SaveFault : public WindowTest {
 protected:
  void FillWithThreeEntries() {
    OpenWindow();
    w->FName->SetText("mygrid.zip");
    w->Description->SetText("String grid with sorting and column filters.");
    w->FileStatus->SetItemIndex(0);
    w->Support->SetChecked(true);
    w->PrevNameLabel->Show();
    w->AuthorPrevName->Show();
    w->AuthorPrevName->SetText("A. Sampel");
    GoToPage(9);
    for (const char* id : {"GRID-1", "GRID-2", "GRID-3"}) {
      Click(w->NSAddBtn);
      Type(w->NetSalesID, id);
    }
    Click(w->NSPriorBtn);  // the second entry is current
  }

  void SaveTo(const std::string& path) {
    dialogs->fileNames.push_back(path);
    GoToPage(10);
    Click(w->IniSaveBtn);
  }

  // The NetSales page shows the list's current entry.
  void ExpectPageShowsCurrentEntry() {
    ASSERT_GE(w->NetSales->ItemIndex(), 0);
    EXPECT_EQ(w->NetSalesID->Text(), w->NetSales->GetCurrentID());
    EXPECT_EQ(w->NetSalesLabel->Caption().toStdString(),
              " Item " + std::to_string(w->NetSales->ItemIndex() + 1) + " of 3 items total ");
  }
};
}  // namespace

TEST_F(SaveFault, a_failure_at_any_key_or_while_replacing_keeps_the_file_saved_before) {
  FillWithThreeEntries();
  const std::string reference = TempPath("reference.inf");
  SaveTo(reference);
  const std::string whole = ReadBytes(reference);
  const int keys = KeyCount(whole);
  ASSERT_EQ(keys, 23 + 2 * 3);

  // The user's earlier file, from other fields, in a folder of its own.
  const std::string folder = TempPath("saved");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/mygrid.inf";
  const std::string old = "[ZIQ upload]\r\nFilename=old.zip\r\n[NetSales_4]\r\nID=OLD\r\n";

  std::vector<std::pair<std::string, std::function<void(FailingSaves&)>>> faults;
  for (int k = 1; k <= keys; ++k) {
    faults.push_back({"key " + std::to_string(k), [k](FailingSaves& f) { f.failingWrite = k; }});
    faults.push_back({"part of key " + std::to_string(k) + ", then the rest",
                      [k](FailingSaves& f) { f.shortWrite = k; }});
  }
  faults.push_back({"sync", [](FailingSaves& f) { f.failFsync = true; }});
  faults.push_back({"close", [](FailingSaves& f) { f.failClose = true; }});
  faults.push_back({"rename", [](FailingSaves& f) { f.failRename = true; }});

  for (const auto& [what, set] : faults) {
    SCOPED_TRACE("failing " + what);
    WriteBytes(path, old);
    w->AfterSaveLabel->Hide();
    dialogs->messages.clear();
    {
      FailingSaves fault(*w);
      set(fault);
      SaveTo(path);
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].Text, "Unable to write to " + path + ".");
    EXPECT_EQ(dialogs->messages[0].Icon, TMsgDlgType::mtError);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"mygrid.inf"});
    EXPECT_FALSE(w->AfterSaveLabel->Visible());
    EXPECT_EQ(w->IniFile, nullptr);
    ExpectPageShowsCurrentEntry();

    SaveTo(path);  // the program goes on: the next save is whole
    EXPECT_EQ(ReadBytes(path), whole);
    EXPECT_TRUE(w->AfterSaveLabel->Visible());
  }
}

TEST_F(SaveFault, a_failed_profile_save_keeps_the_old_profile_or_the_first_run) {
  const std::string old = "[Uploader]\r\nAuthor name=Old Name\r\nAuthor URL=old.example.org\r\n";
  for (const bool firstRun : {true, false}) {
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE((firstRun ? "first run, failing key " : "failing key ") + std::to_string(k));
      if (!firstRun) WriteProfile(old);
      OpenWindow(/*withProfile=*/!firstRun);
      GoToPage(1);
      dialogs->messages.clear();
      Type(w->AuthorEMail, "a@example.org");
      if (!firstRun) dialogs->answers.push_back(mrYes);  // "Overwrite existing file ...?"
      {
        FailingSaves fault(*w);
        fault.failingWrite = k;
        Click(w->SaveUploaderInfoBtn);
      }
      ASSERT_FALSE(dialogs->messages.empty());
      EXPECT_EQ(dialogs->messages.back().Text, "Unable to write to " + ProfilePath() + ".");
      EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
      if (firstRun) {
        EXPECT_EQ(NamesIn(ProgramFolder()), std::set<std::string>{});
        EXPECT_FALSE(w->NextBtn->isEnabled());
        EXPECT_FALSE(w->BackBtn->isEnabled());
        // The next start is still a first run.
        CloseWindow();
        dialogs->messages.clear();
        OpenWindow(/*withProfile=*/false);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].Text.rfind("Please do save uploader information first.", 0),
                  0u);
        EXPECT_EQ(w->Notebook->PageIndex(), 1);
        EXPECT_FALSE(w->NextBtn->isEnabled());
        Type(w->AuthorEMail, "a@example.org");
      } else {
        EXPECT_EQ(ReadBytes(ProfilePath()), old);
        EXPECT_EQ(NamesIn(ProgramFolder()), std::set<std::string>{"uploader.ini"});
        dialogs->answers.push_back(mrYes);
      }
      // Trying again without the fault saves the whole profile.
      Click(w->SaveUploaderInfoBtn);
      EXPECT_EQ(ReadBytes(ProfilePath()),
                firstRun ? "[Uploader]\r\nAuthor name=\r\nAuthor E-mail=a@example.org\r\n"
                           "Author URL=\r\n"
                         : "[Uploader]\r\nAuthor name=Old Name\r\nAuthor E-mail=a@example.org\r\n"
                           "Author URL=old.example.org\r\n");
      EXPECT_TRUE(w->NextBtn->isEnabled());
      CloseWindow();
      std::filesystem::remove(ProfilePath());
    }
  }
}
