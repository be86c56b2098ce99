#pragma once
// A one-line edit. Its change event fires on every change of its text, by the user or
// the program; its exit event fires when the focus moves to another control of the
// window (not when a dialog opens or the window is deactivated). MaxLength limits what
// the user types or pastes; text set by the program stays whole.
#include <QKeyEvent>
#include <QLineEdit>
#include <string>

#include "platform/control.h"

class TEdit : public TControl<QLineEdit> {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);

  std::string Text() const;               // Windows-1252
  void SetText(const std::string& text);  // Windows-1252, not cut to MaxLength
  void Clear() { SetText(std::string()); }

  int MaxLength = 0;  // 0: no limit

  TNotifyEvent OnChange;
  TNotifyEvent OnExit;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TEditTypingValidator;
  QString FLastText;          // the text before the change being typed
  bool FSettingText = false;  // the program is setting the text
};

// Whether a key press is Alt with a letter that pressed no button: it types nothing.
bool IsUnusedAltKey(const QKeyEvent* event);

// Whether a focus change is a move to another control of the window, which ends the
// editing of the control that loses the focus.
bool IsMoveWithinWindow(Qt::FocusReason reason);
