#include "platform/buttons.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "platform/application.h"

namespace {
// Alt with the underlined letter clicks an enabled, shown button at once, as the
// system's buttons do; Qt's own handling shows the button pressed and clicks it only a
// tenth of a second later, when the button may no longer be the one to press.
bool ClickOnMnemonic(QAbstractButton* button, QEvent* event) {
  if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
    return false;
  if (button->isEnabled() && button->isVisible()) button->click();
  return true;
}

// The space between a speed button's glyph and its caption.
constexpr int kGlyphSpacing = 4;
}  // namespace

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

bool TBitBtn::event(QEvent* event) {
  return ClickOnMnemonic(this, event) || TControl<QPushButton>::event(event);
}

// Return with no Shift, Ctrl or Alt presses the focused button, once for each key press,
// as the system's buttons do.
void TBitBtn::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isReturn && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  TControl<QPushButton>::keyPressEvent(event);
}

void TBitBtn::SetGlyph(const QPixmap& glyph, const QPixmap& disabledGlyph) {
  setIcon(GlyphIcon(glyph, disabledGlyph));
  setIconSize(glyph.deviceIndependentSize().toSize());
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
  setIconSize(glyph.deviceIndependentSize().toSize());
}

bool TSpeedButton::event(QEvent* event) {
  return ClickOnMnemonic(this, event) || TControl<QToolButton>::event(event);
}

// The frame as the style draws it, then the glyph and the caption centred together as
// one group (Qt's tool buttons put them at the left edge).
void TSpeedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  QStyleOptionToolButton frame = option;
  frame.text.clear();
  frame.icon = QIcon();
  painter.drawComplexControl(QStyle::CC_ToolButton, frame);

  const QSize glyph = option.icon.isNull() ? QSize() : option.iconSize;
  const int textWidth = option.text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(option.text);
  const int spacing = glyph.isEmpty() || textWidth == 0 ? 0 : kGlyphSpacing;
  QRect group(0, 0, glyph.width() + spacing + textWidth, height());
  group.moveLeft((width() - group.width()) / 2);
  if (option.state & (QStyle::State_Sunken | QStyle::State_On)) group.translate(1, 1);

  if (!glyph.isEmpty()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = option.icon.pixmap(glyph, devicePixelRatio(), mode);
    painter.drawItemPixmap(QRect(group.left(), group.top(), glyph.width(), group.height()),
                           Qt::AlignCenter, pixmap);
  }
  if (textWidth > 0) {
    const QRect text = group.adjusted(glyph.width() + spacing, 0, 0, 0);
    painter.drawItemText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), option.text, QPalette::ButtonText);
  }
}
