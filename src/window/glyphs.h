#pragma once
#include <QIcon>
#include <QPixmap>

// The pictures of the main window and the About box. Each is drawn as an SVG under
// data/pictures (the window icon under data/icons) and compiled in as PNGs at its own
// size and at twice it (scripts/render_icons.sh), so the program needs no picture
// files. Sizes are in logical pixels; on a screen of more than one pixel to a logical
// pixel a picture comes at twice the pixels, so it stays sharp at scale 2.
namespace glyphs {
// 16 x 16 button glyphs
QPixmap ArrowRight();    // Next: an arrow pointing right
QPixmap ArrowLeft();     // Back: an arrow pointing left
QPixmap FaceInCap();     // About: a face in a cap
QPixmap CheckMark();     // "Read stored *.inf file": a check mark (green)
QPixmap HandWithPen();   // save buttons: a hand writing with a pen
QPixmap RedArrowLeft();  // "Store only link to my file": a red arrow pointing left
QPixmap FolderMinus();   // NetSales delete: a folder with a red minus
QPixmap FolderPlus();    // NetSales add: a folder with a green plus
QPixmap FirstRecord();   // a bar and a triangle pointing left
QPixmap PriorRecord();   // a triangle pointing left
QPixmap NextRecord();    // a triangle pointing right
QPixmap LastRecord();    // a triangle pointing right and a bar
QPixmap RedCross();      // "Clear fields": a red cross
QPixmap OpenDoor();      // About box close button: an open door
// The second image of a two-image glyph: how the glyph looks while its button is
// disabled (greyed, embossed look: grey shape with a white shadow offset by 1 px).
QPixmap DisabledLook(const QPixmap& glyph);
// 100 x 30: the word "Thanks" in red between two smiling faces (yellow faces).
QPixmap ThanksPicture();
// The window icon at 16 and 32 pixels, from the same SVG as the installed icon (its 16,
// 32 and 64 pixel renderings, for single and double density).
QIcon WindowIcon();
}  // namespace glyphs
