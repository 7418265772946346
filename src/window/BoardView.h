#pragma once

#include "board/Game.h"
#include "platform/Image.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

// Every cell is a square of this many pixels, on the board and in the tile sheet.
inline constexpr int CellSize = 16;

// The board's picture: each cell painted from the tile sheet as the game
// tells of it, a count written in its colour on an opened cell. The sheet
// holds one tile a look, side by side in the order of TCellLook.
class TBoardView final : public TImage {
public:
    TBoardView(TComponent* owner, TWinControl* parent, int left, int top, const TBitmap& tiles, TColor colour);

    // The level's cells, all covered, on a picture of the level's size, with
    // no cursor.
    void Deal(const TLevel& level);
    void ShowCell(int col, int row, TCellLook look, int count);
    // Marks the cells changed since the last call for the screen, together.
    void ShowChanges();

    // The keyboard's cursor: a frame over one cell's tile, taken off again
    // without a trace. It stays over its cell while the cell changes.
    void ShowCursor(TCellPos cell);
    void HideCursor();
    std::optional<TCellPos> CursorCell() const { return cursor; }

    // The cell at a position in board pixels; the strip left of and above
    // the board gives no cell, whatever integer division would make of it.
    static std::optional<TCellPos> CellAt(int x, int y);
    // The square of board pixels that CellAt names the cell for: whatever
    // presses a cell (the tests, the plays, the benchmarks, the fuzzer) takes
    // its point from here.
    static constexpr TRect CellPlace(TCellPos cell)
    {
        return TRect{cell.col * CellSize, cell.row * CellSize, CellSize, CellSize};
    }

    const TBitmap& Tiles() const { return *tiles; }

private:
    void CopyTile(TCellLook look, int col, int row);
    // Called for every cell a flood opens, so it only widens two spans.
    void CellChanged(int col, int row)
    {
        changedCols.Add(col);
        changedRows.Add(row);
    }

    // The columns or rows of the cells changed since ShowChanges.
    struct TSpan {
        int first = INT_MAX;
        int last = INT_MIN;
        void Add(int i)
        {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    };
    void DrawCursor();
    void EraseCursor();

    std::unique_ptr<TBitmap> tiles;  // a private copy of the tile sheet
    TSpan changedCols;
    TSpan changedRows;
    std::optional<TCellPos> cursor;
    TBitmap underCursor;  // the cell's own pixels while the cursor covers them
};
