#include "platform/buttons.h"

#include "platform/application.h"

QIcon GlyphIcon(const QPixmap& glyph, const QPixmap& disabledGlyph) {
  QIcon icon;
  icon.addPixmap(glyph, QIcon::Normal);
  icon.addPixmap(glyph, QIcon::Active);
  if (!disabledGlyph.isNull()) icon.addPixmap(disabledGlyph, QIcon::Disabled);
  return icon;
}

TBitBtn::TBitBtn(QWidget* parent) : TControl<QPushButton>(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Application->Fire(OnClick, this); });
}

void TBitBtn::SetGlyph(const QPixmap& glyph, const QPixmap& disabledGlyph) {
  setIcon(GlyphIcon(glyph, disabledGlyph));
  setIconSize(glyph.size());
}

void TBitBtn::SetLayout(TButtonLayout layout) {
  // A right-to-left button draws its icon after the text.
  setLayoutDirection(layout == TButtonLayout::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

TSpeedButton::TSpeedButton(QWidget* parent) : TControl<QToolButton>(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(this, &QToolButton::clicked, this, [this] { Application->Fire(OnClick, this); });
}

void TSpeedButton::SetGlyph(const QPixmap& glyph, const QPixmap& disabledGlyph) {
  setIcon(GlyphIcon(glyph, disabledGlyph));
  setIconSize(glyph.size());
}
