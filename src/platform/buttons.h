#pragma once
// Buttons with a caption and a glyph. A glyph of two images shows the second one
// while the button is disabled. "&" in a caption underlines the next letter, and Alt
// with that letter presses the button while it is enabled.
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include "platform/control.h"

enum class TButtonLayout { blGlyphLeft, blGlyphRight };

// A push button that takes the focus and has a place in the tab order. Return, as
// Space, presses it while it has the focus.
class TBitBtn : public TControl<QPushButton> {
  Q_OBJECT
 public:
  explicit TBitBtn(QWidget* parent);

  void SetGlyph(const QPixmap& glyph, const QPixmap& disabledGlyph = QPixmap());
  void SetLayout(TButtonLayout layout);

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A flat button that never takes the keyboard focus and has no tab stop.
class TSpeedButton : public TControl<QToolButton> {
  Q_OBJECT
 public:
  explicit TSpeedButton(QWidget* parent);

  void SetGlyph(const QPixmap& glyph, const QPixmap& disabledGlyph = QPixmap());

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The icon of a glyph: the first image normally, the second while disabled.
QIcon GlyphIcon(const QPixmap& glyph, const QPixmap& disabledGlyph);
