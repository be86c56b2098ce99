#pragma once
// A bevelled group of controls; hiding it hides everything in it. A layout in it keeps
// inside its bevels.
#include <functional>

#include "platform/control.h"

class TPanel : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);

  void SetBevels(TPanelBevel inner, TPanelBevel outer);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPanelBevel FBevelInner = TPanelBevel::bvNone;
  TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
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
