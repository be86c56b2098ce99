#include "platform/label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace {
QTextOption TextOption(const QFont& font, TAlignment alignment) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(8 * QFontMetrics(font).averageCharWidth());
  switch (alignment) {
    case TAlignment::taLeftJustify:
      option.setAlignment(Qt::AlignLeft);
      break;
    case TAlignment::taCenter:
      option.setAlignment(Qt::AlignHCenter);
      break;
    case TAlignment::taRightJustify:
      option.setAlignment(Qt::AlignRight);
      break;
  }
  return option;
}

// One line of label text: the font's height with its leading, as the system spaces
// label lines (17 pixels for the window's 15-pixel font).
int LineHeight(const QFont& font) {
  return QFontMetrics(font).lineSpacing();
}
}  // namespace

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
  FCaption = caption;
  setText(DisplayText().trimmed());
  AdjustSize();
  update();
}

void TLabel::SetAutoSize(bool autoSize) {
  FAutoSize = autoSize;
  AdjustSize();
}

void TLabel::SetColor(const QColor& color) {
  FColor = color;
  update();
}

void TLabel::SetFontColor(const QColor& color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, color);
  setPalette(palette);
}

QString TLabel::DisplayText() const {
  QString text = FCaption;
  text.replace("\r\n", "\n");
  return text;
}

void TLabel::AdjustSize() {
  if (!FAutoSize) return;
  if (!isVisible()) {
    // Labels on pages not yet shown are measured when they first show, which keeps
    // the start of the program quick.
    FSizePending = true;
    return;
  }
  FSizePending = false;
  const QFontMetrics metrics(font());
  const QStringList lines = DisplayText().split('\n');
  int width = 0;
  for (const QString& line : lines)
    width =
        qMax(width, metrics.horizontalAdvance(line, TextOption(font(), TAlignment::taLeftJustify)));
  // A right-aligned label keeps its right edge, so labels that end at the same place
  // next to their fields still do with another font.
  width = qMax(width, 1);
  const int left = Alignment == TAlignment::taRightJustify ? x() + this->width() - width : x();
  setGeometry(left, y(), width, qMax(1, int(lines.size())) * LineHeight(font()));
}

void TLabel::showEvent(QShowEvent* event) {
  if (FSizePending) AdjustSize();
  QLabel::showEvent(event);
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) AdjustSize();
  QLabel::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FColor.isValid()) painter.fillRect(rect(), FColor);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const int lineHeight = LineHeight(font());
  const QTextOption option = TextOption(font(), Alignment);
  const QStringList lines = DisplayText().split('\n');
  for (int i = 0; i < lines.size(); ++i)
    painter.drawText(QRectF(0, i * lineHeight, width(), lineHeight), lines[i], option);
}
