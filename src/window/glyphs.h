#pragma once
#include <QIcon>
#include <QPixmap>

// The pictures of the main window and the About box, painted in code so that the
// program needs no image files. Sizes are in logical pixels; each picture is painted at
// the pixel ratio of the densest screen, so it stays sharp at any scale.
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
// The window icon (32 x 32 and 16 x 16 sizes in one QIcon) for "upload information
// file": a sheet of paper with lines of text and a blue arrow pointing up.
QIcon WindowIcon();
}  // namespace glyphs
