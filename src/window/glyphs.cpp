#include "window/glyphs.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace glyphs {
namespace {
// Pictures come at twice the pixels where the screen has more than one pixel to a
// logical pixel.
int Density() {
  return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

// One of the PNGs compiled in, at the given density. It is read as PNG outright: left
// to guess the format, Qt would first load every image format plugin to ask it.
QPixmap Compiled(const QString& path, int density) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  QPixmap picture = QPixmap::fromImage(reader.read());
  picture.setDevicePixelRatio(density);
  return picture;
}

QPixmap Picture(const QString& name) {
  const int density = Density();
  return Compiled(":/pictures/" + name + (density > 1 ? "@2x.png" : ".png"), density);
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

// The window asks for its icon at 16 and 32 pixels.
QIcon WindowIcon() {
  const int density = Density();
  QIcon icon;
  for (int size : {16, 32})
    icon.addPixmap(Compiled(QString(":/icons/window-%1.png").arg(size * density), density));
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
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* shapeLine = reinterpret_cast<QRgb*>(shape.scanLine(y));
    auto* shadowLine = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const int alpha = qAlpha(in[x]);
      if (alpha == 0) continue;
      // Keep some of the drawing inside the silhouette: dark strokes stay darker grey
      // than light fills, so that a folder still shows its sign.
      const int grey = 96 + qGray(in[x]) * 80 / 255;
      shapeLine[x] = qRgba(grey, grey, grey, alpha);
      shadowLine[x] = qRgba(255, 255, 255, alpha);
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
