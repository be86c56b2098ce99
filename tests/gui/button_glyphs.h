#pragma once
// Every 16 x 16 button glyph of the window, for the tests that check them all.
#include <QPixmap>

#include "window/glyphs.h"

using Glyph = QPixmap (*)();

inline constexpr Glyph kButtonGlyphs[] = {
    &glyphs::ArrowRight,  &glyphs::ArrowLeft,    &glyphs::FaceInCap,   &glyphs::CheckMark,
    &glyphs::HandWithPen, &glyphs::RedArrowLeft, &glyphs::FolderMinus, &glyphs::FolderPlus,
    &glyphs::FirstRecord, &glyphs::PriorRecord,  &glyphs::NextRecord,  &glyphs::LastRecord,
    &glyphs::RedCross,    &glyphs::OpenDoor};
