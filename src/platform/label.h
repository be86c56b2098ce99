#pragma once
// A static text. "\r\n" starts a new line and a tab goes to the next tab stop (every
// eight average character widths). Sizes itself to its text unless AutoSize is off.
// A screen reader reads its text, and reads it as the name of its focus control.
#include <QColor>
#include <QPointer>
#include <QString>

#include "platform/control.h"

class TLabel : public TControl<QWidget> {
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

  // The control that the label stands for: it takes the label's text as its
  // accessible name.
  void SetFocusControl(QWidget* control);
  QWidget* FocusControl() const { return FFocusControl; }
  // The text as a screen reader reads it: its lines without the blank ones around.
  QString AccessibleText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString DisplayText() const;
  void AdjustSize();
  void TellScreenReader();

  QString FCaption;
  bool FAutoSize = true;
  bool FSizePending = false;  // measured when first shown: measuring text is costly
  QColor FColor;
  QPointer<QWidget> FFocusControl;
};
