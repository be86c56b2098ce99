#include "window/glyphs.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace glyphs {
namespace {

constexpr int kGlyphSize = 16;

// The pixels to a logical pixel of the densest screen: pictures painted at it stay
// sharp beside the text at any scale.
qreal PaintRatio() {
  return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// An empty, fully transparent picture to paint on, in logical pixels.
QPixmap Blank(int width, int height) {
  const qreal ratio = PaintRatio();
  QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A painter with the settings every picture shares.
void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QPen Outline(const QColor& color, qreal width = 1.0) {
  QPen pen(color, width);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

QPolygonF Polygon(std::initializer_list<QPointF> points) {
  return QPolygonF(points);
}

QPixmap Mirrored(const QPixmap& pixmap) {
  QPixmap mirrored = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
  mirrored.setDevicePixelRatio(pixmap.devicePixelRatio());
  return mirrored;
}

// A block arrow pointing right, drawn on half-pixel lines so that its straight edges
// stay sharp at 1x.
QPixmap BlockArrowRight(const QColor& light, const QColor& dark, const QColor& edge) {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  const QPolygonF arrow = Polygon(
      {{1.5, 5.5}, {7.5, 5.5}, {7.5, 1.5}, {14.5, 8.0}, {7.5, 14.5}, {7.5, 10.5}, {1.5, 10.5}});
  QLinearGradient fill(0, 2, 0, 14);
  fill.setColorAt(0.0, light);
  fill.setColorAt(1.0, dark);
  painter.setBrush(fill);
  painter.setPen(Outline(edge));
  painter.drawPolygon(arrow);
  return pixmap;
}

// A solid triangle for the record buttons: its flat side stands on the pixel grid at
// x = base, its tip lies at x = tip.
void Triangle(QPainter& painter, qreal base, qreal tip) {
  painter.drawPolygon(Polygon({{base, 2.0}, {tip, 8.0}, {base, 14.0}}));
}

const QColor kRecordColor(0x20, 0x20, 0x60);

QPixmap RecordGlyph(bool leading_bar) {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRecordColor);
  if (leading_bar) {
    painter.drawRect(QRectF(3, 2, 2, 12));
    Triangle(painter, 12, 6);
  } else {
    Triangle(painter, 11, 5);
  }
  return pixmap;
}

// A manila folder filling the upper left of the glyph, leaving the lower right corner
// for a sign.
void Folder(QPainter& painter) {
  const QColor edge(0x80, 0x60, 0x10);
  painter.setPen(Outline(edge));
  painter.setBrush(QColor(0xe8, 0xc0, 0x50));
  // The back with its tab.
  painter.drawPolygon(Polygon(
      {{0.5, 3.5}, {1.5, 2.5}, {5.5, 2.5}, {6.5, 3.5}, {12.5, 3.5}, {12.5, 12.5}, {0.5, 12.5}}));
  // The front flap, lighter.
  painter.setBrush(QColor(0xff, 0xe0, 0x80));
  painter.drawPolygon(Polygon({{0.5, 12.5}, {2.5, 5.5}, {14.5, 5.5}, {12.5, 12.5}}));
}

// A plus or minus sign of 3 px strokes with a dark rim, centred on (11.5, 11.5).
void Sign(QPainter& painter, bool plus, const QColor& color, const QColor& rim) {
  QPainterPath sign;
  sign.addRect(QRectF(7.5, 10.0, 8, 3));
  if (plus) sign.addRect(QRectF(10.0, 7.5, 3, 8));
  sign.setFillRule(Qt::WindingFill);
  painter.setPen(Outline(rim));
  painter.setBrush(color);
  painter.drawPath(sign.simplified());
}

QPixmap FolderWithSign(bool plus) {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  Folder(painter);
  if (plus) {
    Sign(painter, true, QColor(0x20, 0xc0, 0x20), QColor(0x00, 0x50, 0x00));
  } else {
    Sign(painter, false, QColor(0xe0, 0x20, 0x20), QColor(0x70, 0x00, 0x00));
  }
  return pixmap;
}

// A round yellow face with eyes and a smile, in a box of the given size.
void SmilingFace(QPainter& painter, const QRectF& box) {
  const qreal w = box.width();
  const qreal h = box.height();
  QRadialGradient fill(box.left() + w * 0.35, box.top() + h * 0.3, w * 0.7);
  fill.setColorAt(0.0, QColor(0xff, 0xf6, 0x90));
  fill.setColorAt(1.0, QColor(0xf0, 0xc0, 0x00));
  painter.setPen(Outline(QColor(0x90, 0x60, 0x00), std::max(1.0, w / 16)));
  painter.setBrush(fill);
  painter.drawEllipse(box);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x30, 0x20, 0x00));
  const qreal eye = w * 0.11;
  painter.drawEllipse(QPointF(box.left() + w * 0.34, box.top() + h * 0.38), eye * 0.8, eye);
  painter.drawEllipse(QPointF(box.left() + w * 0.66, box.top() + h * 0.38), eye * 0.8, eye);
  QPen mouth(QColor(0x30, 0x20, 0x00), std::max(1.2, w / 12));
  mouth.setCapStyle(Qt::RoundCap);
  painter.setPen(mouth);
  painter.setBrush(Qt::NoBrush);
  const QRectF smile(box.left() + w * 0.25, box.top() + h * 0.3, w * 0.5, h * 0.45);
  painter.drawArc(smile, 200 * 16, 140 * 16);
}

// A sheet of paper with a folded corner and lines of text, in a box of the given size.
void Sheet(QPainter& painter, qreal left, qreal top, qreal width, qreal height, qreal fold,
           int lines, qreal line_gap) {
  const QColor edge(0x50, 0x50, 0x60);
  painter.setPen(Outline(edge));
  painter.setBrush(Qt::white);
  const qreal right = left + width;
  const qreal bottom = top + height;
  painter.drawPolygon(Polygon(
      {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}));
  painter.setBrush(QColor(0xd0, 0xd0, 0xd8));
  painter.drawPolygon(
      Polygon({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
  painter.setPen(Outline(QColor(0x60, 0x70, 0xa0)));
  for (int i = 0; i < lines; ++i) {
    const qreal y = top + fold + line_gap * (i + 1);
    // Every third line ends a paragraph and stops short, so the lines read as text.
    const qreal end = (i % 3 == 2) ? right - width * 0.4 : right - 2;
    painter.drawLine(QPointF(left + 2, y), QPointF(end, y));
  }
}

QPixmap IconPicture(int size) {
  QPixmap pixmap = Blank(size, size);
  QPainter painter(&pixmap);
  Prepare(painter);
  const QColor arrow_edge(0x00, 0x40, 0x90);
  QLinearGradient arrow_fill(0, size * 0.4, 0, size);
  arrow_fill.setColorAt(0.0, QColor(0x60, 0xb0, 0xff));
  arrow_fill.setColorAt(1.0, QColor(0x10, 0x60, 0xd0));
  if (size >= 32) {
    Sheet(painter, 3.5, 1.5, 20, 27, 6, 6, 3);
    painter.setPen(Outline(arrow_edge));
    painter.setBrush(arrow_fill);
    painter.drawPolygon(Polygon({{23.0, 11.5},
                                 {30.5, 20.5},
                                 {26.5, 20.5},
                                 {26.5, 30.5},
                                 {19.5, 30.5},
                                 {19.5, 20.5},
                                 {15.5, 20.5}}));
  } else {
    Sheet(painter, 1.5, 0.5, 10, 14, 3, 4, 2);
    painter.setPen(Outline(arrow_edge));
    painter.setBrush(arrow_fill);
    painter.drawPolygon(Polygon({{12.0, 5.5},
                                 {15.5, 10.0},
                                 {13.5, 10.0},
                                 {13.5, 15.5},
                                 {10.5, 15.5},
                                 {10.5, 10.0},
                                 {8.5, 10.0}}));
  }
  return pixmap;
}

}  // namespace

QPixmap ArrowRight() {
  return BlockArrowRight(QColor(0x70, 0xe0, 0x70), QColor(0x10, 0x90, 0x10),
                         QColor(0x00, 0x50, 0x00));
}

QPixmap ArrowLeft() {
  return Mirrored(ArrowRight());
}

QPixmap RedArrowLeft() {
  return Mirrored(BlockArrowRight(QColor(0xff, 0x70, 0x60), QColor(0xc0, 0x10, 0x10),
                                  QColor(0x70, 0x00, 0x00)));
}

QPixmap FaceInCap() {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  const QColor ink(0x40, 0x20, 0x10);
  // The face.
  painter.setPen(Outline(QColor(0x90, 0x50, 0x20)));
  painter.setBrush(QColor(0xff, 0xd0, 0xa0));
  painter.drawEllipse(QRectF(2.5, 4.5, 11, 11));
  // The cap: a crown over the forehead and a peak reaching out to the right.
  painter.setPen(Outline(QColor(0x00, 0x20, 0x60)));
  painter.setBrush(QColor(0x20, 0x50, 0xc0));
  QPainterPath crown;
  crown.moveTo(2.0, 8.5);
  crown.cubicTo(2.0, 0.5, 14.0, 0.5, 14.0, 8.5);
  crown.closeSubpath();
  painter.drawPath(crown);
  painter.drawRect(QRectF(1.5, 7.5, 14, 2));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe0, 0x20, 0x20));
  painter.drawEllipse(QPointF(8, 2.2), 1.2, 1.2);
  // Eyes and smile.
  painter.setBrush(ink);
  painter.drawRect(QRectF(5, 10, 2, 2));
  painter.drawRect(QRectF(9, 10, 2, 2));
  QPen mouth(ink, 1.2);
  mouth.setCapStyle(Qt::RoundCap);
  painter.setPen(mouth);
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(5, 10, 6, 3.5), 200 * 16, 140 * 16);
  return pixmap;
}

QPixmap CheckMark() {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  const QPolygonF tick = Polygon({{2.0, 8.5}, {6.0, 12.5}, {14.0, 3.0}});
  QPen rim(QColor(0x00, 0x50, 0x00), 4.0);
  rim.setCapStyle(Qt::RoundCap);
  rim.setJoinStyle(Qt::RoundJoin);
  painter.setPen(rim);
  painter.drawPolyline(tick);
  QPen body(QColor(0x30, 0xc0, 0x30), 2.0);
  body.setCapStyle(Qt::RoundCap);
  body.setJoinStyle(Qt::RoundJoin);
  painter.setPen(body);
  painter.drawPolyline(tick);
  return pixmap;
}

QPixmap HandWithPen() {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  // The line just written.
  QPen ink(QColor(0x10, 0x30, 0xc0), 1.2);
  ink.setCapStyle(Qt::RoundCap);
  painter.setPen(ink);
  QPainterPath scribble;
  scribble.moveTo(0.5, 14.0);
  scribble.cubicTo(1.5, 11.5, 2.5, 11.5, 3.0, 14.0);
  scribble.cubicTo(3.5, 15.5, 4.5, 12.0, 5.5, 12.5);
  painter.drawPath(scribble);
  // The pen, from its nib at the end of the line up to the top right.
  QPen barrel(QColor(0x30, 0x30, 0x30), 3.6);
  barrel.setCapStyle(Qt::FlatCap);
  painter.setPen(barrel);
  painter.drawLine(QPointF(7.5, 8.5), QPointF(15.5, 0.5));
  QPen barrel_light(QColor(0xc0, 0x20, 0x20), 1.8);
  barrel_light.setCapStyle(Qt::FlatCap);
  painter.setPen(barrel_light);
  painter.drawLine(QPointF(7.8, 8.2), QPointF(15.5, 0.5));
  painter.setPen(Outline(QColor(0x20, 0x20, 0x20), 1.0));
  painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
  painter.drawPolygon(Polygon({{5.5, 12.5}, {6.2, 8.2}, {9.8, 11.8}}));
  // The hand, holding the pen from below: palm and curled fingers.
  const QColor skin(0xff, 0xcc, 0x99);
  const QColor skin_edge(0xa0, 0x60, 0x30);
  painter.setPen(Outline(skin_edge));
  painter.setBrush(skin);
  QPainterPath hand;
  hand.moveTo(8.5, 10.5);
  hand.cubicTo(9.0, 8.0, 11.0, 6.5, 13.0, 7.0);
  hand.cubicTo(15.5, 7.5, 15.8, 10.5, 15.5, 13.0);
  hand.lineTo(15.5, 15.5);
  hand.lineTo(11.5, 15.5);
  hand.cubicTo(10.5, 14.0, 8.0, 13.0, 8.5, 10.5);
  hand.closeSubpath();
  painter.drawPath(hand);
  // The thumb over the pen and the knuckle lines.
  painter.drawEllipse(QRectF(8.0, 8.0, 4, 3));
  painter.setPen(Outline(skin_edge));
  painter.drawLine(QPointF(12.0, 11.0), QPointF(14.5, 10.5));
  painter.drawLine(QPointF(12.0, 13.0), QPointF(14.5, 12.8));
  return pixmap;
}

QPixmap FolderMinus() {
  return FolderWithSign(false);
}

QPixmap FolderPlus() {
  return FolderWithSign(true);
}

QPixmap FirstRecord() {
  return RecordGlyph(true);
}

QPixmap PriorRecord() {
  return RecordGlyph(false);
}

QPixmap NextRecord() {
  return Mirrored(PriorRecord());
}

QPixmap LastRecord() {
  return Mirrored(FirstRecord());
}

QPixmap RedCross() {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  for (const auto& [color, width] : {std::pair<QColor, qreal>{QColor(0x70, 0x00, 0x00), 4.2},
                                     std::pair<QColor, qreal>{QColor(0xf0, 0x30, 0x20), 2.2}}) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
  }
  return pixmap;
}

QPixmap OpenDoor() {
  QPixmap pixmap = Blank(kGlyphSize, kGlyphSize);
  QPainter painter(&pixmap);
  Prepare(painter);
  // The frame with the dark opening behind the door.
  painter.setPen(Outline(QColor(0x40, 0x30, 0x20)));
  painter.setBrush(QColor(0x20, 0x20, 0x30));
  painter.drawRect(QRectF(4.5, 2.5, 9, 12));
  // The leaf, hinged on the right jamb and swung out towards the viewer: its free edge
  // looks taller because it is nearer.
  painter.setBrush(QColor(0xb0, 0x70, 0x30));
  painter.drawPolygon(Polygon({{13.5, 2.5}, {8.5, 0.5}, {8.5, 15.5}, {13.5, 14.5}}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xff, 0xe0, 0x40));
  painter.drawEllipse(QPointF(10.0, 8.5), 1.0, 1.0);
  // The floor line in front of the doorway.
  painter.setPen(Outline(QColor(0x40, 0x30, 0x20)));
  painter.drawLine(QPointF(1.0, 14.5), QPointF(4.5, 14.5));
  return pixmap;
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
  const QSize size = glyph.deviceIndependentSize().toSize();
  QPixmap result = Blank(size.width(), size.height());
  QPainter painter(&result);
  painter.drawImage(QPoint(1, 1), shadow);  // one logical pixel down and right
  painter.drawImage(QPoint(0, 0), shape);
  return result;
}

QPixmap ThanksPicture() {
  constexpr int kWidth = 100;
  constexpr int kHeight = 30;
  QPixmap pixmap = Blank(kWidth, kHeight);
  QPainter painter(&pixmap);
  Prepare(painter);
  SmilingFace(painter, QRectF(1.5, 3.5, 23, 23));
  SmilingFace(painter, QRectF(75.5, 3.5, 23, 23));
  // The word fills the gap between the faces; shrink the font until it fits.
  const QRectF gap(26, 0, 48, kHeight);
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  int pixel_size = 18;
  for (; pixel_size > 8; --pixel_size) {
    font.setPixelSize(pixel_size);
    if (QFontMetricsF(font).horizontalAdvance(QStringLiteral("Thanks")) <= gap.width()) break;
  }
  font.setPixelSize(pixel_size);
  painter.setFont(font);
  painter.setPen(QColor(0xd0, 0x00, 0x00));
  painter.drawText(gap, Qt::AlignCenter, QStringLiteral("Thanks"));
  return pixmap;
}

QIcon WindowIcon() {
  QIcon icon;
  icon.addPixmap(IconPicture(32));
  icon.addPixmap(IconPicture(16));
  return icon;
}

}  // namespace glyphs
