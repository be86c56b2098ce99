#include "platform/edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QValidator>

#include "platform/application.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/typing_filter.h"

bool IsMoveWithinWindow(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

// Keeps of each typed or pasted insertion what the edit may take; an insertion of
// which nothing remains is refused whole, so the text does not change at all.
class TEditTypingValidator : public QValidator {
 public:
  explicit TEditTypingValidator(TEdit* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& input, int& pos) const override {
    if (edit_->FSettingText) return Acceptable;
    const QString& before = edit_->FLastText;
    const TTextChange change = FindChange(before, input);
    QString inserted = input.mid(change.head, input.size() - change.head - change.tail);
    // A one-line edit takes the first line of a pasted text, as the system's edits do,
    // rather than running the lines together.
    const qsizetype lineBreak = inserted.indexOf(QRegularExpression("[\\r\\n]"));
    if (lineBreak >= 0) inserted.truncate(lineBreak);
    inserted = FilterTyped(inserted, false);
    const int others = change.head + change.tail;
    if (edit_->MaxLength > 0) inserted.truncate(qMax(0, edit_->MaxLength - others));
    const QString result = input.left(change.head) + inserted + input.right(change.tail);
    if (result == before && input != before) {
      Services::Sound().Beep();  // nothing of the insertion fits: refused, as a memo does
      return Invalid;
    }
    if (result != input) {
      input = result;
      pos = change.head + int(inserted.size());
    }
    return Acceptable;
  }

 private:
  TEdit* edit_;
};

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
  setValidator(new TEditTypingValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    FLastText = text;
    Application->Fire(OnChange, this);
  });
}

std::string TEdit::Text() const {
  return ToAnsi(text());
}

void TEdit::SetText(const std::string& text) {
  FSettingText = true;
  setText(FromAnsi(text));
  FSettingText = false;
}

bool IsUnusedAltKey(const QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers();
  return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (IsUnusedAltKey(event)) {
    Services::Sound().Beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (IsMoveWithinWindow(event->reason())) Application->Fire(OnExit, this);
}
