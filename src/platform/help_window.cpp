#include "platform/help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTextBlock>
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
    // Help left open must not keep the program running once the main window closes,
    // and goes with the program.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QWidget::close);
    window->setOpenExternalLinks(false);
    window->resize(520, 560);
  }
  return window;
}

QString Notice(const QString& text) {
  return "<h3>Help</h3><p>" + text.toHtmlEscaped() + "</p>";
}

// Whether the document has an anchor of that name, found as scrolling to it finds it.
bool HasAnchor(const QTextDocument& document, const QString& name) {
  auto names = [&name](const QTextCharFormat& format) {
    return format.isAnchor() && format.anchorNames().contains(name);
  };
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (names(block.charFormat())) return true;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
      if (names(it.fragment().charFormat())) return true;
  }
  return false;
}
}  // namespace

void THelpWindowService::Help(const std::string& helpFile, int command, long data) {
  if (command != HELP_CONTEXT) return;
  QTextBrowser* window = HelpWindow();
  const QString path = FromUtf8(helpFile);
  const QString anchor = QString::number(data);
  QString found;  // the topic's anchor, once the file shows with it
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    window->setHtml(Notice("Cannot find the help file " + path + "."));
  } else {
    window->setHtml(FromAnsi(file.readAll().toStdString()));
    if (HasAnchor(*window->document(), anchor))
      found = anchor;
    else
      window->setHtml(Notice("The help file " + path + " has no topic " + anchor + "."));
  }
  const QString title = window->documentTitle();
  window->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
  window->show();
  window->raise();
  // Scrolled once shown, so the topic goes to the top at the window's real width.
  if (!found.isEmpty()) window->scrollToAnchor(found);
}
