#include "platform/memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

#include "infofiles/core/join_lines.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/text.h"
#include "platform/typing_filter.h"

TMemo::TMemo(QWidget* parent) : TControl<QPlainTextEdit>(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

int TMemo::WrapWidth() const {
  const int margin = int(2 * document()->documentMargin());
  return qMax(1, width() - 2 * frameWidth() - margin);
}

TStrings TMemo::Lines() const {
  TStrings lines;
  QTextOption option;
  option.setWrapMode(wordWrapMode());
  const QString text = toPlainText();
  const QStringList paragraphs = text.split('\n');
  for (int p = 0; p < paragraphs.size(); ++p) {
    const QString& paragraph = paragraphs[p];
    if (paragraph.isEmpty()) {
      if (p + 1 < paragraphs.size()) lines.push_back(std::string());  // not the last one
      continue;
    }
    QTextLayout layout(paragraph, font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(WrapWidth());
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      lines.push_back(ToAnsi(piece.left(int(kMaxValueLength))));
    }
    layout.endLayout();
  }
  return lines;
}

void TMemo::SetLines(const TStrings& lines) {
  QStringList text;
  for (const std::string& line : lines) text << FromAnsi(line);
  setPlainText(text.join('\n'));
}

std::string TMemo::Text() const {
  QString text = toPlainText();
  text.replace('\n', "\r\n");
  return ToAnsi(text);
}

void TMemo::SetText(const std::string& text) {
  QString plain = FromAnsi(text);
  plain.replace("\r\n", "\n").replace('\r', '\n');
  setPlainText(plain);
}

int TMemo::CountedLength(const QString& text) const {
  return int(text.size() + text.count('\n'));  // a line break is stored as CR LF
}

int TMemo::RoomFor(const QString& replacingSelection) const {
  if (MaxLength <= 0) return INT_MAX;
  return MaxLength - CountedLength(toPlainText()) + CountedLength(replacingSelection);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  QString typed = event->text();
  const bool isBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isBreak) typed = "\n";
  const bool insertsText =
      !typed.isEmpty() && (isBreak || typed[0].unicode() >= 0x20) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (insertsText) {
    const QString kept = FilterTyped(typed, true);
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    if (kept.isEmpty() || CountedLength(kept) > RoomFor(selected)) {
      QApplication::beep();
      return;
    }
    if (kept != typed) {
      textCursor().insertText(kept);
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString text = source->text();
  text.replace("\r\n", "\n").replace('\r', '\n');
  text = FilterTyped(text, true);
  const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
  int room = RoomFor(selected);
  // Cut the paste to fit: keep characters while they fit, a break counting two.
  int used = 0, keep = 0;
  while (keep < text.size()) {
    const int cost = text[keep] == '\n' ? 2 : 1;
    if (used + cost > room) break;
    used += cost;
    ++keep;
  }
  textCursor().insertText(text.left(keep));
}

void TMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (IsMoveWithinWindow(event->reason())) Application->Fire(OnExit, this);
}
