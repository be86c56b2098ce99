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

TPanel::TPanel(QWidget* parent) : TControl<QWidget>(parent) {
  setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect ring = rect();
  DrawBevel(painter, ring, BevelOuter, palette());
  DrawBevel(painter, ring, BevelInner, palette());
}

QRect TPanel::ClientArea() const {
  const int bevels = (BevelOuter != TPanelBevel::bvNone) + (BevelInner != TPanelBevel::bvNone);
  return rect().adjusted(bevels, bevels, -bevels, -bevels);
}

void TPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyAlign(this);
}

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
  FPicture = picture;
  FPainter = nullptr;
  update();
}

void TImage::SetPicture(std::function<QPixmap()> painter) {
  FPicture = QPixmap();
  FPainter = std::move(painter);
  update();
}

const QPixmap& TImage::Picture() const {
  if (FPainter) {
    FPicture = FPainter();
    FPainter = nullptr;
  }
  return FPicture;
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Picture());
}
