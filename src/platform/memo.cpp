#include "platform/memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "core/join_lines.h"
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

namespace {
// The document's own line breaks as "\n". (toPlainText would also turn a
// non-breaking space, a character of its own in Windows-1252, into a blank.)
QString WithPlainBreaks(QString text) {
  return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}
}  // namespace

QString TMemo::PlainText() const {
  return WithPlainBreaks(document()->toRawText());
}

// Where a line of a paragraph ends: after the last run of blanks at which the text
// still fits the width, as the system's edit control wraps; a word wider than the
// memo is broken after the last character that fits. Breaking only at blanks keeps
// words such as addresses whole, so the lines join back to the text as typed.
static int WrapEnd(const QString& paragraph, int start, qreal width, const QFontMetricsF& metrics) {
  const int size = int(paragraph.size());
  int end = -1;
  for (int word = start; word < size;) {
    int wordEnd = word;
    while (wordEnd < size && paragraph[wordEnd] != ' ') ++wordEnd;
    if (metrics.horizontalAdvance(paragraph.mid(start, wordEnd - start)) > width) break;
    int blanksEnd = wordEnd;
    while (blanksEnd < size && paragraph[blanksEnd] == ' ') ++blanksEnd;
    end = word = blanksEnd;
  }
  if (end > start) return end;
  int fits = start + 1;
  while (fits < size && paragraph[fits] != ' ' &&
         metrics.horizontalAdvance(paragraph.mid(start, fits + 1 - start)) <= width)
    ++fits;
  return fits;
}

TStrings TMemo::Lines() const {
  TStrings lines;
  const QFontMetricsF metrics(font());
  const qreal width = WrapWidth();
  const QStringList paragraphs = PlainText().split('\n');
  for (int p = 0; p < paragraphs.size(); ++p) {
    const QString& paragraph = paragraphs[p];
    if (paragraph.isEmpty()) {
      if (p + 1 < paragraphs.size()) lines.push_back(std::string());  // not the last one
      continue;
    }
    for (int start = 0; start < paragraph.size();) {
      const int end = WrapEnd(paragraph, start, width, metrics);
      lines.push_back(ToAnsi(paragraph.mid(start, end - start).left(int(kMaxValueLength))));
      start = end;
    }
  }
  return lines;
}

void TMemo::SetLines(const TStrings& lines) {
  QStringList text;
  for (const std::string& line : lines) text << FromAnsi(line);
  SetPlainTextIfChanged(text.join('\n'));
}

std::string TMemo::Text() const {
  QString text = PlainText();
  text.replace('\n', "\r\n");
  return ToAnsi(text);
}

void TMemo::SetText(const std::string& text) {
  QString plain = FromAnsi(text);
  plain.replace("\r\n", "\n").replace('\r', '\n');
  SetPlainTextIfChanged(plain);
}

// Laying out a memo's text again is the costly part of filling a window; most fills
// (clearing an empty memo) change nothing.
void TMemo::SetPlainTextIfChanged(const QString& text) {
  if (text == PlainText()) return;
  // Through the document: the edit's own setPlainText also works out where the caret
  // shows, a third of the cost, for a memo that shows its text from the top anyway.
  document()->setPlainText(text);
  verticalScrollBar()->setValue(0);
}

int TMemo::CountedLength(const QString& text) const {
  return int(text.size() + text.count('\n'));  // a line break is stored as CR LF
}

int TMemo::RoomFor(const QString& replacingSelection) const {
  if (MaxLength <= 0) return INT_MAX;
  return MaxLength - CountedLength(PlainText()) + CountedLength(replacingSelection);
}

QString TMemo::Fit(QString inserted) const {
  inserted.replace("\r\n", "\n").replace('\r', '\n');
  inserted = FilterTyped(inserted, true);
  const int room = RoomFor(WithPlainBreaks(textCursor().selectedText()));
  // Keep characters while they fit, a break counting two.
  int used = 0, keep = 0;
  while (keep < inserted.size()) {
    const int cost = inserted[keep] == '\n' ? 2 : 1;
    if (used + cost > room) break;
    used += cost;
    ++keep;
  }
  return inserted.left(keep);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (IsUnusedAltKey(event)) {
    QApplication::beep();
    return;
  }
  QString typed = event->text();
  const bool isBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isBreak) typed = "\n";
  const bool insertsText =
      !typed.isEmpty() && (isBreak || typed[0].unicode() >= 0x20) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (insertsText) {
    const QString kept = FilterTyped(typed, true);
    const QString selected = WithPlainBreaks(textCursor().selectedText());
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
  if (source->hasText()) textCursor().insertText(Fit(source->text()));
}

// Text composed by an input method (dead keys, compose sequences) obeys the same rules
// as typed keys.
void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) return QPlainTextEdit::inputMethodEvent(event);
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  fitted.setCommitString(Fit(event->commitString()), event->replacementStart(),
                         event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&fitted);
  event->setAccepted(fitted.isAccepted());
}

void TMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (IsMoveWithinWindow(event->reason())) Application->Fire(OnExit, this);
}
