#include "platform/panel.h"

#include <QPainter>

namespace {
// One bevel ring: light on the top and left edges for a raised look, dark for lowered.
void DrawBevel(QPainter& painter, QRect& ring, TPanelBevel bevel, const QPalette& palette) {
  if (bevel == TPanelBevel::bvNone) return;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor topLeft = bevel == TPanelBevel::bvRaised ? light : dark;
  const QColor bottomRight = bevel == TPanelBevel::bvRaised ? dark : light;
  painter.setPen(topLeft);
  painter.drawLine(ring.topLeft(), ring.topRight());
  painter.drawLine(ring.topLeft(), ring.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(ring.bottomLeft(), ring.bottomRight());
  painter.drawLine(ring.topRight(), ring.bottomRight());
  ring.adjust(1, 1, -1, -1);
}
}  // namespace

TPanel::TPanel(QWidget* parent) : TControl<QWidget>(parent) { setAutoFillBackground(true); }

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect ring = rect();
  DrawBevel(painter, ring, BevelOuter, palette());
  DrawBevel(painter, ring, BevelInner, palette());
}

void TPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyAlign(this);
}

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
  FPicture = picture;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, FPicture);
}
