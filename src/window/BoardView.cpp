#include "BoardView.h"

#include <array>
#include <string>

namespace {

// The colour of each neighbour count, 1 to 8.
constexpr std::array<TColor, 9> CountColours{{
    clWindowText, clBlue, clGreen, clRed, clAqua, clMaroon, clLime, clYellow, clFuchsia,
}};

}  // namespace

TBoardView::TBoardView(TComponent* owner, TWinControl* parent, int left, int top, const TBitmap& tileSheet,
                       TColor colour)
    : TImage(owner)
{
    SetBounds(left, top, Width(), Height());
    Canvas().Brush.Color = colour;
    Canvas().FillRect(Picture().Bounds());
    Canvas().Font.Bold = true;
    SetParent(parent);
    tiles = std::make_unique<TBitmap>(tileSheet.Width(), tileSheet.Height());
    tiles->Draw(0, 0, tileSheet);
}

void TBoardView::Deal(const TLevel& level)
{
    SetBounds(Left(), Top(), CellSize * level.cols, CellSize * level.rows);
    Picture().SetSize(Width(), Height());
    // The margin's cells fall outside the picture, as they fall outside the board.
    for (int row = 0; row <= level.rows; ++row)
        for (int col = 0; col <= level.cols; ++col)
            CopyTile(TCellLook::Covered, col, row);
    changedCols = changedRows = TSpan{};
    // A new game shows the board as the mouse sees it; the next key shows
    // the cursor again.
    cursor.reset();
    Invalidate();
}

void TBoardView::ShowCell(int col, int row, TCellLook look, int count)
{
    const bool underTheCursor = cursor && cursor->col == col && cursor->row == row;
    CopyTile(look, col, row);
    if (look == TCellLook::Opened && count > 0) {
        Canvas().Font.Color = CountColours[static_cast<std::size_t>(count)];
        Canvas().TextOut(col * CellSize, row * CellSize, std::to_string(count));
    }
    if (underTheCursor)
        DrawCursor();
    CellChanged(col, row);
}

void TBoardView::ShowCursor(TCellPos cell)
{
    if (cursor && cursor->col == cell.col && cursor->row == cell.row)
        return;
    EraseCursor();
    cursor = cell;
    DrawCursor();
}

void TBoardView::HideCursor()
{
    if (!cursor)
        return;
    EraseCursor();
    cursor.reset();
}

void TBoardView::DrawCursor()
{
    const int left = cursor->col * CellSize;
    const int top = cursor->row * CellSize;
    CellChanged(cursor->col, cursor->row);
    underCursor.SetSize(CellSize, CellSize);
    underCursor.CopyRect(0, 0, Picture(), TRect{left, top, CellSize, CellSize});
    // Two rings around the cell, black and white by turns, so that they show
    // on every tile and leave the count inside them whole.
    const auto dot = [&](int x, int y) {
        Picture().FillRect(TRect{left + x, top + y, 1, 1}, (x + y) % 2 ? clWhite : clBlack);
    };
    for (int ring = 0; ring < 2; ++ring) {
        const int last = CellSize - 1 - ring;
        for (int i = ring; i <= last; ++i) {
            dot(i, ring);
            dot(i, last);
            dot(ring, i);
            dot(last, i);
        }
    }
}

void TBoardView::EraseCursor()
{
    if (!cursor)
        return;
    Picture().Draw(cursor->col * CellSize, cursor->row * CellSize, underCursor);
    CellChanged(cursor->col, cursor->row);
}

void TBoardView::ShowChanges()
{
    if (changedCols.first > changedCols.last)
        return;
    const TRect cells{changedCols.first * CellSize, changedRows.first * CellSize,
                      (changedCols.last - changedCols.first + 1) * CellSize,
                      (changedRows.last - changedRows.first + 1) * CellSize};
    changedCols = changedRows = TSpan{};
    Invalidate(cells);
}

std::optional<TCellPos> TBoardView::CellAt(int x, int y)
{
    if (x < 0 || y < 0)
        return std::nullopt;
    return TCellPos{x / CellSize, y / CellSize};
}

void TBoardView::CopyTile(TCellLook look, int col, int row)
{
    const int tile = static_cast<int>(look);
    Picture().CopyRect(col * CellSize, row * CellSize, *tiles, TRect{CellSize * tile, 0, CellSize, CellSize});
}
