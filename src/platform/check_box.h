#pragma once
// A check box. Its click event fires on every change of its state, whether the user
// clicks it or the program sets it.
#include <QCheckBox>

#include "platform/control.h"

class TCheckBox : public TControl<QCheckBox> {
  Q_OBJECT
 public:
  explicit TCheckBox(QWidget* parent);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

  TNotifyEvent OnClick;
};
