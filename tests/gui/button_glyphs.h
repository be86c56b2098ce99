#pragma once
// Every 16 x 16 button glyph of the window, for the tests that check them all.
#include <QPixmap>

#include "window/glyphs.h"

using Glyph = QPixmap (*)();

#define ZIQ_BUTTON_GLYPH_ButtonGlyph(function) &glyphs::function,
#define ZIQ_BUTTON_GLYPH_OwnSize(function)
#define ZIQ_BUTTON_GLYPH(function, name, kind) ZIQ_BUTTON_GLYPH_##kind(function)
inline constexpr Glyph kButtonGlyphs[] = {ZIQ_WINDOW_PICTURES(ZIQ_BUTTON_GLYPH)};
#undef ZIQ_BUTTON_GLYPH
#undef ZIQ_BUTTON_GLYPH_OwnSize
#undef ZIQ_BUTTON_GLYPH_ButtonGlyph
