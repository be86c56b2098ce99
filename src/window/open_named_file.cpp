// A file named on the command line, or dropped on the window, opens as one chosen in
// the open dialog does.
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "core/file_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "window/form_ziq_main.h"

namespace {
// The one local .inf file a drag carries, or nothing.
std::string DraggedUploadInfoFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile() || !url.fileName().endsWith(".inf", Qt::CaseInsensitive)) return {};
  return url.toLocalFile().toStdString();
}

bool IsDragEvent(QEvent::Type type) {
  return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}
}  // namespace

bool TFormZIQMain::RefusedToOpen(const std::string& path, FileText& text) {
  text = ReadFileText(path, *Files);
  const std::string problem = WhyNotUploadText(text);
  if (problem.empty()) return false;
  ShowMessage("Unable to open " + path + ": " + problem + ".");
  return true;
}

// Changes not yet saved are asked about once the file is known to be an upload file;
// and the file is read again after the question, which may have kept it waiting.
void TFormZIQMain::OpenNamedFile(const std::string& path) {
  FileText text;
  if (RefusedToOpen(path, text) || !SaveChangesFirst() || RefusedToOpen(path, text)) return;
  OpenDialog1->FileName = path;
  OpenUploadInfoFile(path, std::move(text));
}

// The window watches the drags over itself and over each of its controls that takes
// drops (a drag goes to the innermost one under it), before the control sees them: an
// edit, which takes a dropped text of its own, must not take the file's name as text.
void TFormZIQMain::WatchDrops() {
  setAcceptDrops(true);
  installEventFilter(this);
  for (QWidget* control : findChildren<QWidget*>())
    if (control->acceptDrops()) control->installEventFilter(this);
}

bool TFormZIQMain::eventFilter(QObject* watched, QEvent* event) {
  if (!IsDragEvent(event->type())) return TForm::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || Destroying() || !isEnabled())
    return TForm::eventFilter(watched, event);
  auto* drag = static_cast<QDropEvent*>(event);
  const std::string path = DraggedUploadInfoFile(drag->mimeData());
  if (path.empty()) return TForm::eventFilter(watched, event);
  drag->setDropAction(Qt::CopyAction);
  drag->accept();
  if (event->type() == QEvent::Drop) {
    // The drag's source waits for the drop to end; the file opens (and may show a
    // message) once it has.
    QTimer::singleShot(0, this, [this, path] { Application->Run([&] { OpenNamedFile(path); }); });
  }
  return true;
}
