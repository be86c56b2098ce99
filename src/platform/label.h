#pragma once
// A static text. "\r\n" starts a new line and a tab goes to the next tab stop (every
// eight average character widths). Sizes itself to its text unless AutoSize is off.
// It paints its text itself; its QLabel text is what a screen reader reads: the lines
// without the blank ones around them. As the buddy's label it names its focus control.
#include <QColor>
#include <QLabel>
#include <QString>

#include "platform/control.h"

class TLabel : public TControl<QLabel> {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& caption);

  TAlignment Alignment = TAlignment::taLeftJustify;
  void SetAutoSize(bool autoSize);
  // Paints its background in this colour; an invalid colour shows the parent's.
  void SetColor(const QColor& color);
  void SetFontColor(const QColor& color);

  // The label sizes itself, or is sized by its place: QLabel's measures are not used.
  QSize sizeHint() const override { return QWidget::sizeHint(); }
  QSize minimumSizeHint() const override { return QWidget::minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString DisplayText() const;
  void AdjustSize();

  QString FCaption;
  bool FAutoSize = true;
  bool FSizePending = false;  // measured when first shown: measuring text is costly
  QColor FColor;
};
