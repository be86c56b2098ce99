#pragma once
// A bevelled group of controls; hiding it hides everything in it.
#include "platform/control.h"

class TPanel : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);

  TPanelBevel BevelInner = TPanelBevel::bvNone;
  TPanelBevel BevelOuter = TPanelBevel::bvRaised;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// A picture shown as it is, at the control's top left.
class TImage : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return FPicture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap FPicture;
};
