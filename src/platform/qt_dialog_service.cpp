#include "platform/qt_dialog_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "platform/text.h"

namespace {
QWidget* DialogParent() {
  return QApplication::activeWindow();
}

// "Description|pattern|Description|pattern" to Qt's "Description;;Description".
QString QtFilter(const std::string& filter) {
  const QStringList parts = FromUtf8(filter).split('|');
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(";;");
}

bool IsPattern(const QString& name) {
  return name.contains('*') || name.contains('?');
}

bool AskToCreate(const QString& path) {
  TMessageRequest request;
  request.Text = ToUtf8(path) + "\rThis file does not exist.\rCreate the file?";
  request.Caption = "Open";
  request.Icon = TMsgDlgType::mtWarning;
  request.Buttons = mbYesNo;
  return TQtDialogService().MessageBox(request) == mrYes;
}
}  // namespace

int TQtDialogService::MessageBox(const TMessageRequest& request) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(FromUtf8(request.Caption));
  QString text = FromUtf8(request.Text);
  text.replace("\r\n", "\n").replace('\r', '\n');
  box.setText(text);
  switch (request.Icon) {
    case TMsgDlgType::mtWarning:
      box.setIcon(QMessageBox::Warning);
      break;
    case TMsgDlgType::mtError:
      box.setIcon(QMessageBox::Critical);
      break;
    case TMsgDlgType::mtInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case TMsgDlgType::mtConfirmation:
      box.setIcon(QMessageBox::Question);
      break;
    case TMsgDlgType::mtCustom:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  QMessageBox::StandardButtons buttons;
  if (request.Buttons & mbYes) buttons |= QMessageBox::Yes;
  if (request.Buttons & mbNo) buttons |= QMessageBox::No;
  if (request.Buttons & mbOK) buttons |= QMessageBox::Ok;
  if (request.Buttons & mbCancel) buttons |= QMessageBox::Cancel;
  box.setStandardButtons(buttons);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return mrYes;
    case QMessageBox::No:
      return mrNo;
    case QMessageBox::Ok:
      return mrOk;
    default:
      return mrCancel;
  }
}

bool TQtDialogService::FileDialog(TFileDialogRequest& request) {
  QFileDialog dialog(DialogParent());
  dialog.setNameFilter(QtFilter(request.Filter));
  dialog.setDefaultSuffix(FromUtf8(request.DefaultExt));
  if (!request.InitialDir.empty()) dialog.setDirectory(FromUtf8(request.InitialDir));
  const QString name = FromUtf8(request.FileName);
  if (!name.isEmpty() && !IsPattern(name)) dialog.selectFile(name);
  if (request.Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.Options & ofOverwritePrompt) == 0);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const bool mustExist =
        (request.Options & ofFileMustExist) && !(request.Options & ofCreatePrompt);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().first();
    if (!request.Save && (request.Options & ofCreatePrompt) && !QFileInfo::exists(chosen) &&
        !AskToCreate(chosen))
      continue;
    request.FileName = ToUtf8(chosen);
    return true;
  }
}
