#pragma once
#include <QIcon>
#include <QPixmap>

#include "window/picture_list.h"

// The pictures of the main window and the About box. Each is drawn as an SVG under
// data/pictures (the window icon under data/icons) and compiled in as PNGs at its own
// size and at twice it (scripts/render_icons.sh), so the program needs no picture
// files. Sizes are in logical pixels; on a screen of more than one pixel to a logical
// pixel a picture comes at twice the pixels, so it stays sharp at scale 2.
namespace glyphs {
// One function a picture (see window/picture_list.h): ArrowRight(), ThanksPicture(), ...
#define ZIQ_DECLARE_PICTURE(function, name, kind) QPixmap function();
ZIQ_WINDOW_PICTURES(ZIQ_DECLARE_PICTURE)
#undef ZIQ_DECLARE_PICTURE
// The second image of a two-image glyph: how the glyph looks while its button is
// disabled (greyed, embossed look: grey shape with a white shadow offset by 1 px).
QPixmap DisabledLook(const QPixmap& glyph);
// The window icon at 16 and 32 pixels, from the same SVG as the installed icon (its 16,
// 32 and 64 pixel renderings, for single and double density).
QIcon WindowIcon();
}  // namespace glyphs
