// The real file dialogs, shown and answered as a person does: their options, the
// default suffix, the overwrite prompt, the folder that must exist and the create
// prompt, each checked inside the dialog, which stays open while a name is refused.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "person_input.h"
#include "platform/qt_dialog_service.h"
#include "upload_info_steps.h"

namespace {

class RealFileDialog : public UploadInfoTest {
 protected:
  void SetUp() override {
    UploadInfoTest::SetUp();
    scripted_ = Services::SetDialogs(std::make_unique<TQtDialogService>());
  }
  void TearDown() override {
    person::EndModalWatches();
    Services::SetDialogs(std::move(scripted_));
    UploadInfoTest::TearDown();
  }

  // Once the file dialog shows, hands it to `answer`.
  void WhenTheDialogShows(std::function<void(QFileDialog*)> answer) {
    person::WhenModalShows([answer](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr) << person::NameOf(modal) << " is not a file dialog";
      answer(dialog);
    });
  }

  // Types a name into the dialog's file name field and presses Return; when a message
  // box is expected, notes its text and presses the given button. Gives the text.
  static QString Enter(QFileDialog* dialog, const std::string& name,
                       QMessageBox::StandardButton answer = QMessageBox::NoButton) {
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    EXPECT_NE(field, nullptr);
    if (!field) return {};
    QString asked;
    if (answer != QMessageBox::NoButton) {
      person::WhenModalShows([&asked, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        QAbstractButton* button = box->button(answer);
        ASSERT_NE(button, nullptr) << "unexpected box: " << asked.toStdString();
        QTest::mouseClick(static_cast<QWidget*>(button), Qt::LeftButton);
      });
    }
    // Back in the dialog after a message box, as a person clicks into it.
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::fromStdString(name));
    QTest::keyClick(field, Qt::Key_Return);
    return asked;
  }

  std::string Folder() const { return TempPath(""); }

 private:
  std::unique_ptr<TDialogService> scripted_;
};

}  // namespace

TEST_F(RealFileDialog, the_save_dialog_proposes_the_name_adds_the_suffix_and_saves) {
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "mygrid.zip");
  GoToPage(10);
  WhenTheDialogShows([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Information (*.inf)"});
    EXPECT_EQ(dialog->defaultSuffix(), "inf");
    EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith("/mygrid.inf"));
    EXPECT_EQ(Enter(dialog, Folder() + "upload"), QString());
  });
  Click(w->IniSaveBtn);
  EXPECT_EQ(ReadBytes(Folder() + "upload.inf").substr(0, 35),
            "[ZIQ upload]\r\nFilename=mygrid.zip\r\n");
  EXPECT_EQ(w->SaveDialog1->FileName, Folder() + "upload.inf");
  EXPECT_TRUE(w->AfterSaveLabel->isVisible());
}

TEST_F(RealFileDialog, an_existing_file_is_replaced_only_when_the_user_agrees) {
  const std::string path = Folder() + "old.inf";
  WriteBytes(path, "old");
  OpenWindow();
  GoToPage(10);
  QString firstQuestion, secondQuestion;
  bool stayedOpen = false;
  WhenTheDialogShows([&](QFileDialog* dialog) {
    firstQuestion = Enter(dialog, path, QMessageBox::No);
    stayedOpen = dialog->isVisible();
    secondQuestion = Enter(dialog, path, QMessageBox::Yes);
  });
  Click(w->IniSaveBtn);
  EXPECT_EQ(firstQuestion,
            QString::fromStdString(path) + " already exists.\nDo you want to replace it?");
  EXPECT_TRUE(stayedOpen) << "No closed the dialog";
  EXPECT_EQ(secondQuestion, firstQuestion);
  EXPECT_EQ(ReadBytes(path).substr(0, 12), "[ZIQ upload]");
}

TEST_F(RealFileDialog, cancelling_the_save_dialog_writes_nothing) {
  OpenWindow();
  GoToPage(10);
  WhenTheDialogShows([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  Click(w->IniSaveBtn);
  EXPECT_TRUE(QDir(QString::fromStdString(Folder())).isEmpty());
  EXPECT_FALSE(w->AfterSaveLabel->isVisible());
}

TEST_F(RealFileDialog, the_open_dialog_refuses_a_missing_folder_and_asks_before_a_missing_file) {
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "grid.zip");
  GoToPage(0);
  const std::string missingFolder = Folder() + "missing/new.inf";
  const std::string newFile = Folder() + "new.inf";
  QString refused, declined, accepted, saveQuestion;
  bool openAfterRefusal = false, openAfterNo = false;
  // The typed file name is a change not saved: asked about before the dialog shows.
  person::WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << person::NameOf(modal) << " is not a message box";
    saveQuestion = box->text();
    WhenTheDialogShows([&](QFileDialog* dialog) {
      EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
      EXPECT_EQ(dialog->nameFilters(), QStringList{"Information (*.inf)"});
      EXPECT_EQ(dialog->defaultSuffix(), "inf");
      EXPECT_EQ(dialog->directory().absolutePath(), QDir::currentPath());  // initially "."
      refused = Enter(dialog, missingFolder, QMessageBox::Ok);
      openAfterRefusal = dialog->isVisible();
      declined = Enter(dialog, newFile, QMessageBox::No);
      openAfterNo = dialog->isVisible();
      accepted = Enter(dialog, newFile, QMessageBox::Yes);
    });
    QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::No)), Qt::LeftButton);
  });
  Click(w->IniReadBtn);
  EXPECT_EQ(saveQuestion, "Save the changes to the upload information?");
  EXPECT_EQ(refused, QString::fromStdString(missingFolder) +
                         "\nPath does not exist.\nCheck the path and try again.");
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(declined,
            QString::fromStdString(newFile) + "\nThis file does not exist.\nCreate the file?");
  EXPECT_TRUE(openAfterNo);
  EXPECT_EQ(accepted, declined);
  // Yes opens the name: the fields are cleared and a later save starts from it.
  EXPECT_EQ(w->FName->Text(), "");
  EXPECT_EQ(w->SaveDialog1->FileName, newFile);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(newFile)));
}

TEST_F(RealFileDialog, the_open_dialog_opens_an_existing_file_without_asking) {
  const std::string path = Folder() + "example.inf";
  WriteBytes(path, kExampleFile);
  OpenWindow();
  WhenTheDialogShows([&](QFileDialog* dialog) { EXPECT_EQ(Enter(dialog, path), QString()); });
  Click(w->IniReadBtn);
  ExpectExampleFields();
}
