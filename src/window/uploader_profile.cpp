// The uploader profile: the author's own data in uploader.ini, beside the program where
// it can live there, else in the user's configuration folder (see UploaderProfileLocation).
#include "core/file_text.h"
#include "core/ini_file.h"
#include "core/upload_info.h"
#include "window/form_ziq_main.h"
#include "window/ini_file_scope.h"
#include "window/program_dir.h"
#include "window/wizard_pages.h"

void TFormZIQMain::LoadUploaderInfo() {
  const ProfileLocation profile = UploaderProfileLocation();
  if (profile.LoadPath.empty()) {
    // A first run: the wizard waits on the uploader page until the profile is saved.
    ShowMessage("Please do save uploader information first.\rThis data will be kept in \r" +
                profile.SavePath + " file.");
    Notebook->SetPageIndex(pgUploaderInfo);
    NextBtn->SetEnabled(false);
    BackBtn->SetEnabled(false);
    return;
  }
  // A profile that stands there but cannot be read is no first run, and no empty
  // profile either: it is named, and the wizard goes on with empty fields.
  const FileText text = ReadFileText(profile.LoadPath, *Files);
  if (!text.Error.empty()) {
    ShowMessage("Unable to read the uploader profile " + profile.LoadPath + ": " + text.Error +
                ".");
    return;
  }
  TIniFileScope scope(*this, profile.LoadPath, text.Text);
  const UploaderInfo uploader = ReadUploaderSection(scope.Ini());
  AuthorName->SetText(uploader.AuthorName);
  AuthorEMail->SetText(uploader.AuthorEMail);
  AuthorURL->SetText(uploader.AuthorURL);
  AuthorPrevName->SetText(uploader.AuthorPrevName);
  if (!AuthorPrevName->Text().empty()) {
    PrevNameLabel->Show();
    AuthorPrevName->Show();
  } else {
    AuthorPrevName->SetText(AuthorName->Text());
  }
  // Filling the edits is not a change by the user.
  SaveUploaderInfoBtn->SetEnabled(false);
}

void TFormZIQMain::SaveUploaderInfoBtnClick(QObject*) {
  const ProfileLocation profile = UploaderProfileLocation();
  const std::string& path = profile.SavePath;
  if (profile.Saved() && MessageDlg("Overwrite existing file uploader.ini ?",
                                    TMsgDlgType::mtConfirmation, mbYesNo) == mrNo)
    return;
  CreateFolderFor(path);
  {
    TWholeFileSaveScope scope(*this, path);
    WriteUploaderInfo(scope.Ini());
    scope.Commit();
  }
  SaveUploaderInfoBtn->SetEnabled(false);
  NotebookPageChanged(Notebook);
}

void TFormZIQMain::AuthorInfoChanged(QObject*) {
  SaveUploaderInfoBtn->SetEnabled(true);
}

// A changed name, once the user's profile is saved, brings up the field for the previous
// one.
void TFormZIQMain::AuthorNameExit(QObject*) {
  if (AuthorName->Text() != AuthorPrevName->Text() && UploaderProfileLocation().Saved()) {
    PrevNameLabel->Show();
    AuthorPrevName->Show();
  }
}

void TFormZIQMain::AuthorPrevNameExit(QObject*) {
  if (AuthorPrevName->Text() == AuthorName->Text()) {
    PrevNameLabel->Hide();
    AuthorPrevName->Hide();
  }
}
