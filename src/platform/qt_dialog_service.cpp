/*
 * Puts TDialogService on real Qt dialogs, each parented to the active window. MessageBox converts
 * the UTF-8 texts, maps the icon kind and button bits to Qt's, runs the box modally and maps the
 * pressed button back to a TModalResult. FileDialog passes the request to TFileDialogWidget::Run.
 */
#include "platform/qt_dialog_service.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/file_dialog.h"
#include "platform/text.h"

namespace {
// Null when no window of the application is active; the dialog then has no parent.
QWidget* DialogParent() {
  return QApplication::activeWindow();
}
}  // namespace

int TQtDialogService::MessageBox(const TMessageRequest& request) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(FromUtf8(request.Caption));
  QString text = FromUtf8(request.Text);
  // Pairs are replaced before lone returns, otherwise "\r\n" would become two breaks: "a\r\nb\rc"
  // gives "a\nb\nc".
  text.replace("\r\n", "\n").replace('\r', '\n');
  // Plain text: a message may carry a path, which must not be read as markup.
  box.setTextFormat(Qt::PlainText);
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
    // Cancel, and any other result of exec, gives mrCancel.
    default:
      return mrCancel;
  }
}

bool TQtDialogService::FileDialog(TFileDialogRequest& request) {
  return TFileDialogWidget::Run(request, DialogParent());
}
