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
    case TAlignment::taLeftJustify: option.setAlignment(Qt::AlignLeft); break;
    case TAlignment::taCenter: option.setAlignment(Qt::AlignHCenter); break;
    case TAlignment::taRightJustify: option.setAlignment(Qt::AlignRight); break;
  }
  return option;
}
}  // namespace

TLabel::TLabel(QWidget* parent) : TControl<QWidget>(parent) {}

void TLabel::SetCaption(const QString& caption) {
  FCaption = caption;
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
  const QFontMetrics metrics(font());
  const QStringList lines = DisplayText().split('\n');
  int width = 0;
  for (const QString& line : lines)
    width = qMax(width, metrics.horizontalAdvance(
                            line, TextOption(font(), TAlignment::taLeftJustify)));
  resize(qMax(width, 1), qMax(1, int(lines.size())) * metrics.height());
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) AdjustSize();
  QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FColor.isValid()) painter.fillRect(rect(), FColor);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  // One line every font height, as the system draws label text (no extra leading).
  const int lineHeight = QFontMetrics(font()).height();
  const QTextOption option = TextOption(font(), Alignment);
  const QStringList lines = DisplayText().split('\n');
  for (int i = 0; i < lines.size(); ++i)
    painter.drawText(QRectF(0, i * lineHeight, width(), lineHeight), lines[i], option);
}
