#include "window/glyphs.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace glyphs {
namespace {
// A picture compiled in from data/pictures: at twice the pixels where the screen has
// more than one pixel to a logical pixel.
QPixmap Picture(const QString& name) {
  const qreal ratio = qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
  QPixmap picture(":/pictures/" + name + (ratio > 1.0 ? "@2x.png" : ".png"));
  picture.setDevicePixelRatio(ratio);
  return picture;
}
}  // namespace

QPixmap ArrowRight() {
  return Picture("arrow-right");
}
QPixmap ArrowLeft() {
  return Picture("arrow-left");
}
QPixmap FaceInCap() {
  return Picture("face-in-cap");
}
QPixmap CheckMark() {
  return Picture("check-mark");
}
QPixmap HandWithPen() {
  return Picture("hand-with-pen");
}
QPixmap RedArrowLeft() {
  return Picture("red-arrow-left");
}
QPixmap FolderMinus() {
  return Picture("folder-minus");
}
QPixmap FolderPlus() {
  return Picture("folder-plus");
}
QPixmap FirstRecord() {
  return Picture("first-record");
}
QPixmap PriorRecord() {
  return Picture("prior-record");
}
QPixmap NextRecord() {
  return Picture("next-record");
}
QPixmap LastRecord() {
  return Picture("last-record");
}
QPixmap RedCross() {
  return Picture("red-cross");
}
QPixmap OpenDoor() {
  return Picture("open-door");
}
QPixmap ThanksPicture() {
  return Picture("thanks");
}

QIcon WindowIcon() {
  QIcon icon;
  for (int size : {16, 32, 64})
    icon.addFile(QString(":/icons/window-%1.png").arg(size), QSize(size, size));
  return icon;
}

QPixmap DisabledLook(const QPixmap& glyph) {
  const QImage source = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage shape(source.size(), QImage::Format_ARGB32);
  shape.fill(Qt::transparent);
  shape.setDevicePixelRatio(source.devicePixelRatio());
  QImage shadow(source.size(), QImage::Format_ARGB32);
  shadow.fill(Qt::transparent);
  shadow.setDevicePixelRatio(source.devicePixelRatio());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      const int alpha = qAlpha(pixel);
      if (alpha == 0) continue;
      // Keep some of the drawing inside the silhouette: dark strokes stay darker grey
      // than light fills, so that a folder still shows its sign.
      const int grey = 96 + qGray(pixel) * 80 / 255;
      shape.setPixel(x, y, qRgba(grey, grey, grey, alpha));
      shadow.setPixel(x, y, qRgba(255, 255, 255, alpha));
    }
  }
  QPixmap result(glyph.size());
  result.setDevicePixelRatio(glyph.devicePixelRatio());
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.drawImage(QPoint(1, 1), shadow);  // one logical pixel down and right
  painter.drawImage(QPoint(0, 0), shape);
  return result;
}

}  // namespace glyphs
