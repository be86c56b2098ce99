// The uploader profile: the first run, saving it, and the previous author name.
#include <QApplication>
#include <filesystem>

#include "upload_info_steps.h"

namespace {
// Passes every dialog on to the scripted one and notes whether a window of the
// program was on screen when each message box came up.
class WindowWatchingDialogs : public TDialogService {
 public:
  // Takes ownership of the service that all dialogs are passed on to.
  explicit WindowWatchingDialogs(std::unique_ptr<TDialogService> inner)
      : inner_(std::move(inner)) {}
  // One entry per message box, in the order they came.
  std::vector<bool> windowShownAtMessage;

  int MessageBox(const TMessageRequest& request) override {
    bool shown = false;
    // True if any visible top-level widget is a program window when the box comes up.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (dynamic_cast<TFormZIQMain*>(top) && top->isVisible()) shown = true;
    windowShownAtMessage.push_back(shown);
    // The answer comes from the wrapped service, so scripted answers still apply.
    return inner_->MessageBox(request);
  }
  bool FileDialog(TFileDialogRequest& request) override { return inner_->FileDialog(request); }

 private:
  std::unique_ptr<TDialogService> inner_;
};

// A profile with no "Author name was" key.
const char* const kProfileWithoutPrevious =
    "[Uploader]\r\nAuthor name=A. Sampel\r\nAuthor E-mail=sampel@example.net\r\n"
    "Author URL=http://example.net/\r\n";
}  // namespace

class UploaderProfile : public UploadInfoTest {
 protected:
  // Presses "Save uploader information" on the uploader page.
  void SaveProfile() {
    GoToPage(1);
    Click(w->SaveUploaderInfoBtn);
  }
  bool PairShown() const {
    // Label and edit must show or hide together; the EXPECT records any mismatch, and the edit's
    // visibility is the result.
    EXPECT_EQ(w->PrevNameLabel->Visible(), w->AuthorPrevName->Visible());
    return w->AuthorPrevName->Visible();
  }
};

TEST_F(UploaderProfile, a_first_run_asks_for_the_profile_and_holds_the_wizard_until_saved) {
  // The service taken out by SetDialogs(nullptr) becomes the wrapper's inner one before the
  // wrapper is installed, so dialogs->messages still records what passes through.
  auto watching = std::make_unique<WindowWatchingDialogs>(Services::SetDialogs(nullptr));
  WindowWatchingDialogs* watcher = watching.get();
  Services::SetDialogs(std::move(watching));

  // With no profile written, this start is a first run.
  OpenWindow(false);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  const TMessageRequest& message = dialogs->messages[0];
  EXPECT_EQ(message.Text,
            "Please do save uploader information first.\rThis data will be kept in \r" +
                ProfilePath() + " file.");
  EXPECT_EQ(message.Caption, "ZIQ inf file creater");
  EXPECT_EQ(message.Buttons, unsigned(mbOK));
  // The message came before any program window was shown.
  EXPECT_EQ(watcher->windowShownAtMessage, std::vector<bool>{false});

  // The wizard is held on the uploader page with Next and Back disabled, and saving stays disabled
  // until an edit changes.
  EXPECT_EQ(w->Notebook->PageIndex(), 1);
  EXPECT_FALSE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
  EXPECT_FALSE(PairShown());

  Type(w->AuthorName, "A. Sample");
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
  Click(w->SaveUploaderInfoBtn);

  // No profile existed yet, so no overwrite question is asked.
  EXPECT_EQ(dialogs->messages.size(), 1u) << "the first save asks nothing";
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->BackBtn->isEnabled());
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
  EXPECT_EQ(w->IniFile, nullptr);
  Click(w->NextBtn);
  EXPECT_EQ(w->Notebook->PageIndex(), 2);
}

TEST_F(UploaderProfile, a_long_program_folder_is_named_whole_in_the_first_run_message) {
  std::string folder = TempPath("");
  // Appends numbered folder parts until the path passes 300 characters; the profile lives beside
  // the module, as folder + "uploader.ini".
  for (int i = 0; folder.size() < 300; ++i) folder += "a program folder " + std::to_string(i) + "/";
  std::filesystem::create_directories(folder);
  Services::SetModule(std::make_unique<TModuleAt>(folder + "quillbox"));

  OpenWindow(false);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text,
            "Please do save uploader information first.\rThis data will be kept in \r" + folder +
                "uploader.ini file.");
  Type(w->AuthorName, "A. Sample");
  Click(w->SaveUploaderInfoBtn);
  EXPECT_EQ(ReadBytes(folder + "uploader.ini"),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
  EXPECT_TRUE(w->NextBtn->isEnabled());
}

TEST_F(UploaderProfile, each_edit_of_the_uploader_page_enables_saving) {
  // A pointer to member runs the same steps over all three edits; each round reopens the window so
  // saving starts disabled.
  for (TEdit* TFormZIQMain::*edit :
       {&TFormZIQMain::AuthorName, &TFormZIQMain::AuthorEMail, &TFormZIQMain::AuthorURL}) {
    OpenWindow(false);
    ASSERT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
    Type(w->*edit, "x");
    EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled()) << (w->*edit)->objectName().toStdString();
    CloseWindow();
  }
}

TEST_F(UploaderProfile, typing_a_character_and_deleting_it_saves_three_empty_keys) {
  OpenWindow(false);
  // Typing and deleting still counts as a change, and all three keys are written, even though
  // every value is empty.
  Type(w->AuthorEMail, "x");
  PressKey(w->AuthorEMail, Qt::Key_Backspace);
  ASSERT_EQ(w->AuthorEMail->Text(), "");
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());
  Click(w->SaveUploaderInfoBtn);

  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
  EXPECT_TRUE(w->NextBtn->isEnabled());
}

TEST_F(UploaderProfile, a_later_save_asks_before_overwriting_and_no_keeps_the_old_file) {
  OpenWithProfile(kProfileWithoutPrevious);
  EXPECT_TRUE(dialogs->messages.empty());
  GoToPage(1);
  Retype(w->AuthorEMail, "new@example.net");
  dialogs->answers.push_back(mrNo);
  SaveProfile();

  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Overwrite existing file uploader.ini ?");
  EXPECT_EQ(dialogs->messages[0].Buttons, unsigned(mbYesNo));
  EXPECT_EQ(dialogs->messages[0].Icon, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(ReadBytes(ProfilePath()), kProfileWithoutPrevious);
  // After No the old file stays and saving stays enabled, so the save can be tried again.
  EXPECT_TRUE(w->SaveUploaderInfoBtn->isEnabled());

  dialogs->answers.push_back(mrYes);
  SaveProfile();
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sampel\r\nAuthor E-mail=new@example.net\r\n"
            "Author URL=http://example.net/\r\n");
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_TRUE(w->BackBtn->isEnabled());
}

TEST_F(UploaderProfile, a_stored_previous_name_shows_at_start_and_is_saved_again) {
  // A stored previous name shows at start, and saving after any change writes it again as the last
  // key.
  OpenWithProfile(kExampleProfile);
  EXPECT_TRUE(PairShown());
  EXPECT_EQ(w->AuthorPrevName->Text(), "A. Sampel");
  EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());

  GoToPage(1);
  Type(w->AuthorURL, "http://sample.example.net/");
  dialogs->answers.push_back(mrYes);
  SaveProfile();
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\n"
            "Author URL=http://sample.example.net/\r\nAuthor name was=A. Sampel\r\n");
}

TEST_F(UploaderProfile, without_a_stored_previous_name_the_pair_hides_and_holds_the_name) {
  // An absent key and an empty one both hide the pair, and the hidden previous-name edit holds the
  // current name.
  for (const std::string last : {"", "Author name was=\r\n"}) {
    WriteProfile(kProfileWithoutPrevious + last);
    OpenWindow();
    EXPECT_FALSE(PairShown());
    EXPECT_EQ(w->AuthorName->Text(), "A. Sampel");
    EXPECT_EQ(w->AuthorEMail->Text(), "sampel@example.net");
    EXPECT_EQ(w->AuthorURL->Text(), "http://example.net/");
    EXPECT_EQ(w->AuthorPrevName->Text(), "A. Sampel");
    EXPECT_FALSE(w->SaveUploaderInfoBtn->isEnabled());
    EXPECT_EQ(w->IniFile, nullptr);
    CloseWindow();
  }
}

TEST_F(UploaderProfile, an_empty_profile_file_counts_as_saved) {
  // An empty file counts as a saved profile, so there is no first-run message and the start is on
  // page 0.
  WriteProfile("");
  OpenWindow();
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_EQ(w->AuthorName->Text(), "");
  EXPECT_FALSE(PairShown());
}

// The pair shows only once the name field is left: by Tab, by a click elsewhere, or by Alt+N
// turning the page. Typing alone does not show it.
TEST_F(UploaderProfile, a_changed_name_brings_up_the_previous_one_when_the_field_is_left) {
  OpenWithProfile(kProfileWithoutPrevious);
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  EXPECT_FALSE(PairShown()) << "not while the name is being typed";
  PressKey(w->AuthorName, Qt::Key_Tab);
  EXPECT_TRUE(PairShown());
  EXPECT_EQ(w->AuthorPrevName->Text(), "A. Sampel");

  CloseWindow();
  OpenWindow();
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  Click(w->AuthorURL);
  EXPECT_TRUE(PairShown()) << "left by a click elsewhere";

  CloseWindow();
  OpenWindow();
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  PressKey(w->AuthorName, Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(w->Notebook->PageIndex(), 2);
  EXPECT_EQ(w->AuthorName->Text(), "A. Sample");
  EXPECT_TRUE(PairShown()) << "left by turning the page with Alt+N";
}

TEST_F(UploaderProfile, leaving_the_name_never_shows_the_pair_while_no_profile_exists) {
  OpenWithProfile(kProfileWithoutPrevious);
  // The profile is removed after the start, so leaving the name finds no profile.
  std::filesystem::remove(ProfilePath());
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  PressKey(w->AuthorName, Qt::Key_Tab);
  EXPECT_FALSE(PairShown());
}

TEST_F(UploaderProfile, leaving_the_previous_name_hides_the_pair_only_when_it_equals_the_name) {
  OpenWithProfile(kExampleProfile);
  GoToPage(1);
  // The comparison respects letter case, so a name that differs only in case keeps the pair shown.
  Retype(w->AuthorPrevName, "a. sample");
  PressKey(w->AuthorPrevName, Qt::Key_Tab);
  EXPECT_TRUE(PairShown()) << "a different letter case is a different name";

  Retype(w->AuthorPrevName, "A. Sample");
  Click(w->AuthorEMail);
  EXPECT_FALSE(PairShown());
}

TEST_F(UploaderProfile, leaving_the_name_never_hides_the_pair) {
  OpenWithProfile(kExampleProfile);
  GoToPage(1);
  Retype(w->AuthorName, "A. Sampel");
  PressKey(w->AuthorName, Qt::Key_Tab);
  EXPECT_TRUE(PairShown());
}

// Saving right after the change, without leaving the field, still writes the previous name and
// shows the pair.
TEST_F(UploaderProfile, saving_straight_after_changing_the_name_writes_the_previous_one) {
  OpenWithProfile(kProfileWithoutPrevious);
  GoToPage(1);
  Retype(w->AuthorName, "A. Sample");
  dialogs->answers.push_back(mrYes);
  Click(w->SaveUploaderInfoBtn);

  EXPECT_TRUE(PairShown());
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=sampel@example.net\r\n"
            "Author URL=http://example.net/\r\nAuthor name was=A. Sampel\r\n");
}

TEST_F(UploaderProfile, a_hidden_previous_name_leaves_no_key_behind_in_the_profile) {
  OpenWithProfile(kExampleProfile);
  GoToPage(1);
  // A previous name equal to the name hides the pair, and the saved profile then has no "Author
  // name was" key.
  Retype(w->AuthorPrevName, "A. Sample");
  PressKey(w->AuthorPrevName, Qt::Key_Tab);
  ASSERT_FALSE(PairShown());
  dialogs->answers.push_back(mrYes);
  SaveProfile();
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
}

TEST_F(UploaderProfile, stored_values_are_shown_whole_up_to_255_characters) {
  const std::string name(120, 'n');
  // The URL is 19 + 300 = 319 characters: it shows, and is saved again, as its first 255, while
  // the 120-character name is kept whole.
  const std::string url = "http://example.net/" + std::string(300, 'u');
  WriteProfile("[Uploader]\r\nAuthor name=" + name + "\r\nAuthor URL=" + url + "\r\n");
  OpenWindow();
  EXPECT_EQ(w->AuthorName->Text(), name);
  EXPECT_EQ(w->AuthorURL->Text(), url.substr(0, 255));

  GoToPage(1);
  Type(w->AuthorEMail, "n@example.net");
  dialogs->answers.push_back(mrYes);
  Click(w->SaveUploaderInfoBtn);
  EXPECT_EQ(ReadBytes(ProfilePath()),
            "[Uploader]\r\nAuthor name=" + name +
                "\r\nAuthor E-mail=n@example.net\r\nAuthor URL=" + url.substr(0, 255) + "\r\n");
}

TEST_F(UploaderProfile, after_a_first_run_a_changed_name_shows_an_empty_previous_name) {
  // After a first run there is no stored previous name, so changing the name shows an empty one,
  // and a saved upload file carries an empty "Author name was" key.
  OpenWindow(false);
  Type(w->AuthorName, "A. Sample");
  Click(w->SaveUploaderInfoBtn);
  ASSERT_FALSE(PairShown());

  Retype(w->AuthorName, "A. Sampel");
  PressKey(w->AuthorName, Qt::Key_Tab);
  EXPECT_TRUE(PairShown());
  EXPECT_EQ(w->AuthorPrevName->Text(), "");
  const std::string path = TempPath("a.inf");
  SaveAs(path);
  EXPECT_NE(ReadBytes(path).find("\r\nAuthor URL=\r\nAuthor name was=\r\n"), std::string::npos);
}
