#pragma once

#include "platform/Bitmap.h"

// The game's pictures as they are drawn: text that reads like the picture
// it makes, decoded here. Only the art writer (tools/ArtWriter.cpp) runs
// this at build time, to write them into the program as ready pixels
// (Sprites.h), and the tests that hold the program's copy to the drawing.
// A malformed drawing aborts the writer, so it fails the build.
namespace Art {

TBitmap TileSheet();
TBitmap DigitSheet();
TBitmap FaceSheet();
TBitmap ProgramIcon();
TBitmap ProgramIconSmall();

}  // namespace Art
