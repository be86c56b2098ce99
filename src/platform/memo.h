#pragma once
// A text of several lines with word wrap and no scroll bars. Its lines are its display
// lines: each piece made by wrapping at the memo's own width is a line of its own, but
// for a word wider than the memo, which shows broken and stays one line (so joining
// never puts a blank into it); an empty last line is not counted, and a line is read as
// at most 255 characters. The same holds whether or not the memo was ever shown.
// MaxLength counts a line break as two characters and limits only what the user types
// or pastes.
#include <QPlainTextEdit>
#include <string>

#include "core/text_lines.h"
#include "platform/control.h"

class TMemo : public TControl<QPlainTextEdit> {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* parent);

  TStrings Lines() const;                 // Windows-1252 display lines
  void SetLines(const TStrings& lines);   // replaces all lines
  std::string Text() const;               // the whole text, lines ended by CR LF
  void SetText(const std::string& text);  // Windows-1252; not cut to MaxLength
  void Clear() { SetText(std::string()); }

  int MaxLength = 0;  // 0: no limit

  TNotifyEvent OnExit;

  // The width at which lines wrap, from the memo's own size.
  int WrapWidth() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The text with each line break as "\n", every other character as it is.
  QString PlainText() const;
  void SetPlainTextIfChanged(const QString& text);
  int CountedLength(const QString& text) const;
  int RoomFor(const QString& replacingSelection) const;
  // What the memo keeps of a pasted or composed insertion at the caret.
  QString Fit(QString inserted) const;
};
