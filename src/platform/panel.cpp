/*
 * Paints a panel framed by up to two one-pixel bevel rings, outer first and then inner. It also
 * shows an image, given either as a ready pixmap or as a function that draws it when it is first
 * needed.
 */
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
  // Shrinks the ring so the next bevel is drawn just inside this one.
  ring.adjust(1, 1, -1, -1);
}
}  // namespace

TPanel::TPanel(QWidget* parent) : TControl<QWidget>(parent) {
  setAutoFillBackground(true);
  // Applies the default bevels through SetBevels, so the contents margins match them from the
  // start.
  SetBevels(FBevelInner, FBevelOuter);
}

void TPanel::SetBevels(TPanelBevel inner, TPanelBevel outer) {
  FBevelInner = inner;
  FBevelOuter = outer;
  // Each bevel is a ring one pixel wide; a layout lays out what is inside them.
  const int rings = (outer != TPanelBevel::bvNone) + (inner != TPanelBevel::bvNone);
  // For example, a raised outer and a lowered inner bevel give 2, so the contents start two pixels
  // in from every edge.
  setContentsMargins(rings, rings, rings, rings);
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect ring = rect();
  DrawBevel(painter, ring, FBevelOuter, palette());
  DrawBevel(painter, ring, FBevelInner, palette());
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
  // The painter function runs at most once: its pixmap is kept and the function dropped, so later
  // paints reuse it. Either SetPicture overload replaces the other kind of picture.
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
