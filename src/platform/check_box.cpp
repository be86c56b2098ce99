/*
 * Every toggle, by the user or the program, fires OnClick through Application->Fire.
 */
#include "platform/check_box.h"

#include "platform/application.h"

TCheckBox::TCheckBox(QWidget* parent) : TControl<QCheckBox>(parent) {
  connect(this, &QCheckBox::toggled, this, [this] { Application->Fire(OnClick, this); });
}
