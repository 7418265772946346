#pragma once

#include "platform/Bitmap.h"

// The game's built-in pictures, drawn as text in art/ and written into the
// program as ready pixels at build time (BuiltInArt.cpp in the build tree).
// Each call makes a fresh bitmap; callers keep the one they need.

// Seven 16 x 16 tiles side by side, tile k at x = 16k: covered, opened, mine,
// exploded mine, wrong flag, flag, question mark.
TBitmap TileSheet();

// Ten 14 x 19 seven-segment digits side by side, digit d at x = 14d.
TBitmap DigitSheet();

// Three 17 x 17 faces side by side: smiling at x 0, surprised at 17, sad at 34.
TBitmap FaceSheet();

// The 32 x 32 program icon, sixteen colours, fully opaque.
TBitmap ProgramIcon();
// The same icon drawn for 16 x 16, in the same colours.
TBitmap ProgramIconSmall();
