// A write that fails at any key of a save: the error is shown, the file holds exactly
// the keys before it, the NetSales page still shows the list's current entry, and the
// next save writes the whole file.
#include <sstream>

#include "harness.h"
#include "core/ini_file.h"
#include "core/net_sales.h"

namespace {
// Fails the k-th key write from now on (counting from 1); 0 fails none.
class FailingWrite {
 public:
  explicit FailingWrite(int k) {
    SetIniWriteFaultHook([this, k](const std::string&) { return ++writes_ == k; });
  }
  ~FailingWrite() { SetIniWriteFaultHook(nullptr); }

 private:
  int writes_ = 0;
};

// The file's lines up to and including its n-th key line (line ends kept).
std::string FirstKeys(const std::string& file, int n) {
  std::string prefix;
  std::istringstream lines(file);
  int keys = 0;
  for (std::string line; keys < n && std::getline(lines, line);) {
    prefix += line + "\n";
    if (line.rfind('[', 0) != 0) ++keys;
  }
  return prefix;
}

int KeyCount(const std::string& file) {
  int keys = 0;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) keys += line.rfind('[', 0) != 0;
  return keys;
}

class SaveFaultTest : public WindowTest {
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
    ASSERT_GE(NetSales->ItemIndex(), 0);
    EXPECT_EQ(w->NetSalesID->Text(), NetSales->GetCurrentID());
    EXPECT_EQ(w->NetSalesLabel->Caption().toStdString(),
              " Item " + std::to_string(NetSales->ItemIndex() + 1) + " of 3 items total ");
  }
};
}  // namespace

TEST_F(SaveFaultTest, a_failure_at_any_key_leaves_exactly_the_keys_before_it) {
  FillWithThreeEntries();
  const std::string reference = TempPath("reference.inf");
  SaveTo(reference);
  const std::string whole = ReadBytes(reference);
  const int keys = KeyCount(whole);
  ASSERT_EQ(keys, 23 + 2 * 3);

  for (int k = 1; k <= keys; ++k) {
    SCOPED_TRACE("failing key " + std::to_string(k));
    const std::string path = TempPath("failing" + std::to_string(k) + ".inf");
    w->AfterSaveLabel->Hide();
    dialogs->messages.clear();
    {
      FailingWrite fault(k);
      SaveTo(path);
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].Text, "Unable to write to " + path + ".");
    EXPECT_EQ(dialogs->messages[0].Icon, TMsgDlgType::mtError);
    EXPECT_EQ(ReadBytes(path), FirstKeys(whole, k - 1));
    EXPECT_FALSE(w->AfterSaveLabel->Visible());
    EXPECT_EQ(w->IniFile, nullptr);
    ExpectPageShowsCurrentEntry();

    SaveTo(path);  // the program goes on: the next save is whole
    EXPECT_EQ(ReadBytes(path), whole);
    EXPECT_TRUE(w->AfterSaveLabel->Visible());
  }
}

TEST_F(SaveFaultTest, a_failed_profile_save_keeps_the_first_run_lock) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("failing key " + std::to_string(k));
    OpenWindow(/*withProfile=*/false);
    Type(w->AuthorName, "A. Sample");
    Type(w->AuthorEMail, "a@example.org");
    {
      FailingWrite fault(k);
      Click(w->SaveUploaderInfoBtn);
    }
    ASSERT_EQ(dialogs->messages.size(), 2u);  // the first-run message, then the error
    EXPECT_EQ(dialogs->messages[1].Text, "Unable to write to " + ProfilePath() + ".");
    EXPECT_FALSE(w->NextBtn->isEnabled());
    EXPECT_FALSE(w->BackBtn->isEnabled());
    EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
    const std::string all =
        "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=a@example.org\r\n";
    EXPECT_EQ(ReadBytes(ProfilePath()), FirstKeys(all, k - 1));

    // Once the profile exists, the next save asks before overwriting it.
    if (k > 1) dialogs->answers.push_back(mrYes);
    Click(w->SaveUploaderInfoBtn);
    EXPECT_EQ(ReadBytes(ProfilePath()), all + "Author URL=\r\n");
    EXPECT_TRUE(w->NextBtn->isEnabled());
    CloseWindow();
    std::remove(ProfilePath().c_str());
    dialogs->messages.clear();
  }
}
