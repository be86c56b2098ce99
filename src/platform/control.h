#pragma once
// What every control of the class library has on top of its Qt widget: its own
// visibility flag, and enabling that keeps the keyboard in the window.
#include <QWidget>

#include "platform/vcl_types.h"

// Takes the keyboard focus off a control that is about to be disabled, when it or one
// of its children has it, without handing it to another control: the window keeps the
// keyboard, and the next Tab goes on from the control's place. (Qt would move the
// focus to the next control.)
void ReleaseFocusBeforeDisabling(QWidget* control);

template <typename QtWidget>
class TControl : public QtWidget {
 public:
  using QtWidget::QtWidget;

  // The control's own setting, whatever its parent's visibility.
  bool Visible() const { return !this->isHidden(); }
  void SetVisible(bool visible) { this->setVisible(visible); }
  void Show() { this->setVisible(true); }
  void Hide() { this->setVisible(false); }

  bool Enabled() const { return this->isEnabled(); }
  void SetEnabled(bool enabled) {
    if (!enabled) ReleaseFocusBeforeDisabling(this);
    this->setEnabled(enabled);
  }
};
