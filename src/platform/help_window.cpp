#include "platform/help_window.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>

#include "platform/text.h"

namespace {
// One help window for the whole program, as the system's help viewer has.
QTextBrowser* HelpWindow() {
  static QPointer<QTextBrowser> window;
  if (!window) {
    window = new QTextBrowser;
    window->setObjectName("HelpWindow");
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Help left open must not keep the program running once the main window closes.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle("Help");
    window->setOpenExternalLinks(false);
    window->resize(520, 560);
  }
  return window;
}

QString Notice(const QString& text) {
  return "<h3>Help</h3><p>" + text.toHtmlEscaped() + "</p>";
}
}  // namespace

void THelpWindowService::Help(const std::string& helpFile, int command, long data) {
  if (command != HELP_CONTEXT) return;
  QTextBrowser* window = HelpWindow();
  const QString path = FromUtf8(helpFile);
  const QString anchor = QString::number(data);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    window->setHtml(Notice("Cannot find the help file " + path + "."));
  } else {
    const QString html = FromAnsi(file.readAll().toStdString());
    if (!html.contains("name=\"" + anchor + "\"")) {
      window->setHtml(Notice("The help file " + path + " has no topic " + anchor + "."));
    } else {
      window->setHtml(html);
      window->scrollToAnchor(anchor);
    }
  }
  window->show();
  window->raise();
}
