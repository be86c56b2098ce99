#pragma once
// What every control of the class library has on top of its Qt widget: its own
// visibility flag, enabling, a tag, and alignment in its container.
#include <QVariant>
#include <QWidget>

#include "platform/vcl_types.h"

// Takes the keyboard focus off a control that is about to be disabled, when it or one
// of its children has it, without handing it to another control: the window keeps the
// keyboard, and the next Tab goes on from the control's place. (Qt would move the
// focus to the next control.)
void ReleaseFocusBeforeDisabling(QWidget* control);

// The property under which a control keeps its alignment, read by ApplyAlign.
inline constexpr const char* kAlignProperty = "vclAlign";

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

  int Tag = 0;

  TAlign Align() const { return static_cast<TAlign>(this->property(kAlignProperty).toInt()); }
  void SetAlign(TAlign align) { this->setProperty(kAlignProperty, static_cast<int>(align)); }
};

// Places the aligned children of a container: top and bottom ones along the edges at
// full width, in creation order, and a client one in what is left. In a panel they
// stay inside its bevels.
void ApplyAlign(QWidget* container);
