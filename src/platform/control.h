#pragma once
// What every control of the class library has on top of its Qt widget: its own
// visibility flag, enabling, a tag, and alignment in its container.
#include <QVariant>
#include <QWidget>

#include "platform/vcl_types.h"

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
  void SetEnabled(bool enabled) { this->setEnabled(enabled); }

  int Tag = 0;

  TAlign Align() const { return static_cast<TAlign>(this->property(kAlignProperty).toInt()); }
  void SetAlign(TAlign align) { this->setProperty(kAlignProperty, static_cast<int>(align)); }
};

// Places the aligned children of a container: top and bottom ones along the edges at
// full width, in creation order, and a client one in what is left. In a panel they
// stay inside its bevels.
void ApplyAlign(QWidget* container);
