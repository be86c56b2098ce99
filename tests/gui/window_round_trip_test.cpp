// Many random uploads saved, cleared and opened again through the window: every field
// and every NetSales entry comes back, multi-line texts as the one line they were
// saved as, and a description-file list without a choice on its empty first item.
#include <random>

#include "core/join_lines.h"
#include "core/letters_az.h"
#include "core/net_sales.h"
#include "harness.h"

namespace {
class RandomUpload {
 public:
  explicit RandomUpload(unsigned seed) : random_(seed) {}

  // Windows-1252 text that a person can type: no control characters.
  std::string Text(int maxLength) {
    std::string text(std::uniform_int_distribution<int>(0, maxLength)(random_), ' ');
    for (char& c : text) {
      int byte;
      do byte = std::uniform_int_distribution<int>(0x20, 0xFF)(random_);
      while (byte == 0x7F);
      c = char(byte);
    }
    return text;
  }
  // Words and blanks, so a memo wraps it at spaces and in long words alike.
  std::string Prose(int maxLength) {
    std::string text = Text(maxLength);
    for (char& c : text)
      if (std::uniform_int_distribution<int>(0, 5)(random_) == 0) c = ' ';
    return text;
  }
  int Choice(int items) { return std::uniform_int_distribution<int>(-1, items - 1)(random_); }
  bool Flag() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }
  int Entries() { return std::uniform_int_distribution<int>(0, 5)(random_); }

 private:
  std::mt19937 random_;
};

struct Snapshot {
  std::vector<std::string> texts;
  std::vector<int> choices;
  std::vector<bool> flags;
  std::vector<std::pair<std::string, std::string>> entries;
  bool linkShown = false;
  bool supportShown = false;

  bool operator==(const Snapshot& o) const {
    return texts == o.texts && choices == o.choices && flags == o.flags && entries == o.entries &&
           linkShown == o.linkShown && supportShown == o.supportShown;
  }
};

Snapshot Take(TFormZIQMain& w, bool asSaved) {
  Snapshot s;
  for (TEdit* edit :
       {w.FName, w.Replaces, w.FileVersion, w.FileURL, w.d10a, w.d20a, w.d30a, w.c10a})
    s.texts.push_back(edit->Text());
  // A memo is saved as its lines joined, and opens as that one line.
  for (TMemo* memo : {w.Description, w.AdditionalNote})
    s.texts.push_back(asSaved ? JoinLines(memo->Lines()) : memo->Text());
  for (TComboBox* list : {w.FileStatus, w.FullSource, w.FileCategory, w.DescrFile})
    s.choices.push_back(list->ItemIndex());
  // A description-file list without a choice opens on its empty first item.
  if (asSaved && s.choices.back() == -1) s.choices.back() = 0;
  for (TCheckBox* box : {w.d10cb, w.d20cb, w.d30cb, w.c10cb, w.Support})
    s.flags.push_back(box->Checked());
  for (int i = 0; i < w.NetSales->Count(); ++i)
    s.entries.emplace_back(w.NetSales->Items(i)->ID(), w.NetSales->Items(i)->GetInfoText());
  s.linkShown = w.LinkPanel->Visible();
  s.supportShown = w.SupportImage->Visible();
  return s;
}
}  // namespace

using WindowRoundTrip = WindowTest;

TEST_F(WindowRoundTrip, random_uploads_come_back_whole_after_save_clear_and_open) {
  OpenWindow();
  const std::string path = TempPath("upload.inf");
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomUpload random(seed);
    // Field values within each field's limits.
    w->FName->SetText(random.Text(20));
    w->Replaces->SetText(random.Text(40));
    w->FileVersion->SetText(random.Text(20));
    const std::string url = random.Flag() ? random.Text(100) : std::string();
    w->FileURL->SetText(url);
    w->LinkPanel->SetVisible(!url.empty());
    w->Description->SetText(random.Prose(250));
    w->AdditionalNote->SetText(random.Prose(255));
    w->FileStatus->SetItemIndex(random.Choice(3));
    w->FullSource->SetItemIndex(random.Choice(2));
    w->FileCategory->SetItemIndex(random.Choice(16));
    w->DescrFile->SetItemIndex(random.Choice(3));
    for (TCheckBox* box : {w->d10cb, w->d20cb, w->d30cb, w->c10cb, w->Support})
      box->SetChecked(random.Flag());
    for (TEdit* edit : {w->d10a, w->d20a, w->d30a, w->c10a}) edit->SetText(random.Text(40));
    w->NetSales->Clear();
    for (int i = random.Entries(); i > 0; --i) {
      std::string id = random.Text(40);
      if (SameLettersAZ(id, "Nothing more")) id += "!";  // that ID ends a list on reading
      w->NetSales->AddItem(id.substr(0, 40), random.Prose(255));
    }
    if (w->NetSales->Count() > 0) w->NetSales->GoFirst();
    const Snapshot saved = Take(*w, /*asSaved=*/true);

    dialogs->fileNames.push_back(path);
    w->IniSaveBtnClick(w->IniSaveBtn);
    dialogs->answers.push_back(mrYes);
    w->ClearBtnClick(w->ClearBtn);
    ASSERT_EQ(w->NetSales->Count(), 0);
    dialogs->fileNames.push_back(path);
    w->IniReadBtnClick(w->IniReadBtn);

    ASSERT_TRUE(Take(*w, /*asSaved=*/false) == saved);
    ASSERT_TRUE(dialogs->messages.size() == size_t(seed))
        << "an error was shown: " << dialogs->messages.back().Text;
  }
}
