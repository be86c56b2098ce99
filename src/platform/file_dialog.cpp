/*
 * Runs Qt's own file dialog for a request. The filter and start settings are converted, and the
 * chosen file is checked against the request's options before the dialog accepts it. Questions and
 * warnings appear in message boxes over the dialog. Run writes the first selected path back into
 * the request.
 */
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/qt_dialog_service.h"
#include "platform/text.h"

namespace {
// "Description|pattern|Description|pattern" to Qt's "Description;;Description".
QString QtFilter(const std::string& filter) {
  // Only the even-indexed parts, the descriptions, are kept: 'Info (*.inf)|*.inf|All (*.*)|*.*'
  // gives 'Info (*.inf);;All (*.*)'.
  const QStringList parts = FromUtf8(filter).split('|');
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(";;");
}

bool IsPattern(const QString& name) {
  return name.contains('*') || name.contains('?');
}
}  // namespace

TFileDialogWidget::TFileDialogWidget(QWidget* parent, const TFileDialogRequest& request)
    : QFileDialog(parent), FOptions(request.Options) {
  // Qt's own dialog on every desktop, so the rules above hold inside it; its prompts
  // are replaced by the program's, which show a file name as plain text.
  setOption(QFileDialog::DontUseNativeDialog, true);
  // The overwrite question comes from MayTake instead, and only when ofOverwritePrompt is set.
  setOption(QFileDialog::DontConfirmOverwrite, true);
  setNameFilter(QtFilter(request.Filter));
  setDefaultSuffix(FromUtf8(request.DefaultExt));
  if (!request.InitialDir.empty()) setDirectory(FromUtf8(request.InitialDir));
  const QString name = FromUtf8(request.FileName);
  // A pattern such as '*.inf' is not preselected as a file name.
  if (!name.isEmpty() && !IsPattern(name)) selectFile(name);
  setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets a missing name be chosen even when opening, so that ofFileMustExist and
  // ofCreatePrompt are decided in MayTake.
  setFileMode(QFileDialog::AnyFile);
}

bool TFileDialogWidget::Run(TFileDialogRequest& request, QWidget* parent) {
  TFileDialogWidget dialog(parent, request);
  // Cancel, or an accept with nothing selected, leaves request.FileName untouched.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.FileName = ToUtf8(dialog.selectedFiles().first());
  return true;
}

void TFileDialogWidget::accept() {
  const QStringList chosen = selectedFiles();
  // A folder's name opens the folder, as Qt's dialog does.
  if (chosen.isEmpty() || QFileInfo(chosen.first()).isDir() || MayTake(chosen.first()))
    QFileDialog::accept();
}

bool TFileDialogWidget::MayTake(const QString& path) {
  const QFileInfo file(path);
  const QString shown = QDir::toNativeSeparators(path);
  // Checked first, so a missing folder is reported before any question about the file itself.
  if ((FOptions & ofPathMustExist) && !QFileInfo(file.absolutePath()).isDir()) {
    Tell(shown + "\rPath does not exist.\rCheck the path and try again.");
    return false;
  }
  if (file.exists()) {
    // An existing file passes when opening, or when saving without ofOverwritePrompt; otherwise it
    // passes only on a Yes.
    return acceptMode() != AcceptSave || !(FOptions & ofOverwritePrompt) ||
           Ask(shown + " already exists.\rDo you want to replace it?");
  }
  // For a missing file, ofCreatePrompt is asked before ofFileMustExist is checked, so with both
  // set a Yes still takes the file.
  if (FOptions & ofCreatePrompt)
    return Ask(shown + "\rThis file does not exist.\rCreate the file?");
  if (FOptions & ofFileMustExist) {
    Tell(shown + "\rFile not found.\rCheck the file name and try again.");
    return false;
  }
  return true;
}

// The dialog's own warnings, shown over it with the dialog's caption.
int TFileDialogWidget::Warn(const QString& text, unsigned buttons) {
  TMessageRequest request;
  request.Text = ToUtf8(text);
  request.Caption = ToUtf8(windowTitle());
  request.Icon = TMsgDlgType::mtWarning;
  request.Buttons = buttons;
  return TQtDialogService().MessageBox(request);
}

bool TFileDialogWidget::Ask(const QString& text) {
  return Warn(text, mbYesNo) == mrYes;
}

void TFileDialogWidget::Tell(const QString& text) {
  Warn(text, mbOK);
}
