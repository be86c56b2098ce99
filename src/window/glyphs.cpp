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

#define ZIQ_DEFINE_PICTURE(function, name, kind) \
  QPixmap function() {                           \
    return Picture(name);                        \
  }
ZIQ_WINDOW_PICTURES(ZIQ_DEFINE_PICTURE)
#undef ZIQ_DEFINE_PICTURE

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
