#pragma once

#include "board/Game.h"
#include "platform/Bitmap.h"

#include <optional>

#include <string>
#include <utility>
#include <vector>

// Reads the main window's client area out of a picture of it (a screen grab
// or a canvas), against the game's sheets. The client area's top-left
// corner is at (0, top) of the picture.
namespace ClientReader {

inline constexpr int PanelHeight = 51;  // the status panel above the board
inline constexpr int CellSize = 16;

// The panel's fields are found by their pictures along the panel's row of
// pictures, not worked out from the panel's width: the counter's three
// digits leftmost, the clock's four rightmost, the face anywhere. A field
// found nowhere reads as all '?'.
std::string Counter(const TBitmap& picture, int top, int clientWidth);
std::string Clock(const TBitmap& picture, int top, int clientWidth);
std::optional<TFace> Face(const TBitmap& picture, int top, int clientWidth);
// The board, one string per row: '#' covered, '.' opened, '1'..'8' opened
// with that count, '*' mine, 'X' exploded mine, 'W' wrong flag, 'F' flag,
// '?' question mark, '!' anything else.
std::vector<std::string> Board(const TBitmap& picture, int top, int cols, int rows);

}  // namespace ClientReader

using Cell = std::pair<int, int>;  // column, row
