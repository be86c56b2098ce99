#pragma once
// The window's pictures, listed once. Each line names the glyphs:: function that gives
// the picture, its file name under data/pictures (NAME.svg, drawn by hand; NAME.png and
// NAME@2x.png, rendered from it by scripts/render_icons.sh and compiled in), and its
// kind: a 16 x 16 button glyph, or a picture of its own size. glyphs.h and glyphs.cpp
// declare and define the functions from here, the build compiles in the PNGs of the
// names it reads here (and stops when an SVG is missing or not listed), and the tests
// check every button glyph listed.
#define ZIQ_WINDOW_PICTURES(PICTURE)                                                         \
  PICTURE(ArrowRight, "arrow-right", ButtonGlyph)      /* Next: an arrow pointing right */   \
  PICTURE(ArrowLeft, "arrow-left", ButtonGlyph)        /* Back: an arrow pointing left */    \
  PICTURE(FaceInCap, "face-in-cap", ButtonGlyph)       /* About: a face in a cap */          \
  PICTURE(CheckMark, "check-mark", ButtonGlyph)        /* "Read stored *.inf file" */        \
  PICTURE(HandWithPen, "hand-with-pen", ButtonGlyph)   /* save buttons */                    \
  PICTURE(RedArrowLeft, "red-arrow-left", ButtonGlyph) /* "Store only link to my file" */    \
  PICTURE(FolderMinus, "folder-minus", ButtonGlyph)    /* NetSales delete */                 \
  PICTURE(FolderPlus, "folder-plus", ButtonGlyph)      /* NetSales add */                    \
  PICTURE(FirstRecord, "first-record", ButtonGlyph)    /* a bar, a triangle pointing left */ \
  PICTURE(PriorRecord, "prior-record", ButtonGlyph)    /* a triangle pointing left */        \
  PICTURE(NextRecord, "next-record", ButtonGlyph)      /* a triangle pointing right */       \
  PICTURE(LastRecord, "last-record", ButtonGlyph)      /* a triangle right, and a bar */     \
  PICTURE(RedCross, "red-cross", ButtonGlyph)          /* "Clear fields": a red cross */     \
  PICTURE(OpenDoor, "open-door", ButtonGlyph)          /* About box close: an open door */   \
  PICTURE(ThanksPicture, "thanks", OwnSize) /* 100 x 30: "Thanks" in red between two faces */
