#pragma once
// A bevelled group of controls; hiding it hides everything in it.
#include <functional>

#include "platform/control.h"

class TPanel : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);

  TPanelBevel BevelInner = TPanelBevel::bvNone;
  TPanelBevel BevelOuter = TPanelBevel::bvRaised;

  // The area inside the bevels, where aligned controls go.
  QRect ClientArea() const;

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
  // A picture painted when it is first needed.
  void SetPicture(std::function<QPixmap()> painter);
  const QPixmap& Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mutable QPixmap FPicture;
  mutable std::function<QPixmap()> FPainter;
};
