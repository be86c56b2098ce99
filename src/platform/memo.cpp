#include "platform/memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/join_lines.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/memo_layout.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/typing_filter.h"

TMemo::TMemo(QWidget* parent) : TControl<QPlainTextEdit>(parent) {
  // The display wraps where Lines() does.
  auto* text = new QTextDocument(this);
  text->setDocumentLayout(new TMemoLayout(text, [this] { return qreal(WrapWidth()); }));
  text->setDefaultFont(font());
  setDocument(text);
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

// A line as the memo gives it: at most 255 characters.
std::string LineOf(const QString& paragraph, int start, int end) {
  return ToAnsi(paragraph.mid(start, end - start).left(int(kMaxValueLength)));
}
}  // namespace

QString TMemo::PlainText() const {
  return WithPlainBreaks(document()->toRawText());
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
    // A word wider than the memo shows broken, but its pieces stay one line: a line
    // ends only where a blank stands at the break.
    int start = 0, end = 0;
    for (int length : WrappedLineLengths(paragraph, width, metrics)) {
      if (end > start && paragraph[end - 1] != ' ' && paragraph[end] != ' ') {
        end += length;
        continue;
      }
      if (end > start) lines.push_back(LineOf(paragraph, start, end));
      start = end;
      end += length;
    }
    lines.push_back(LineOf(paragraph, start, end));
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
    Services::Sound().Beep();
    return;
  }
  QString typed = event->text();
  const bool isBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isBreak) typed = "\n";
  // Of the control characters, the edit would take a tab as text (from a key other than
  // Tab, which moves the focus): it goes through the filter like any text.
  const bool insertsText =
      !typed.isEmpty() && (isBreak || typed[0].unicode() >= 0x20 || typed[0] == '\t') &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (insertsText) {
    const QString kept = FilterTyped(typed, true);
    const QString selected = WithPlainBreaks(textCursor().selectedText());
    if (kept.isEmpty() || CountedLength(kept) > RoomFor(selected)) {
      Services::Sound().Beep();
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
