#pragma once

#include "board/Game.h"
#include "platform/Bitmap.h"

#include <optional>

#include <string>

// Reads what a picture shows by comparing its areas with the game's own
// sheets, so that a check never depends on pixel values copied into a test.
namespace SheetReader {

// Which cell of a sheet of equal cells side by side the area of the picture
// shows (the area's width is the cell width), or -1 for none.
int CellShown(const TBitmap& picture, const TRect& area, const TBitmap& sheet);

// The digits of a number field drawn from the digit sheet with its top-left
// corner at (x, y); a digit that matches no cell of the sheet reads as '?'.
std::string NumberShown(const TBitmap& picture, int x, int y, int digits);

// The face drawn from the face sheet with its top-left corner at (x, y).
std::optional<TFace> FaceShown(const TBitmap& picture, int x, int y);

// The look of an opened cell with the count n (1 to 8) written on it.
TBitmap CountTile(int n);

// The count written on the opened cell at (x, y), or 0 if it shows none.
int CountShown(const TBitmap& picture, int x, int y);

}  // namespace SheetReader
