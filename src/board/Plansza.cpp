#include "Plansza.h"

#include "Faces.h"
#include "platform/Random.h"
#include "window/MainForm.h"

#include <array>

namespace {

// The colour of each neighbour count, 1 to 8.
constexpr std::array<TColor, 9> CountColours{{
    clWindowText, clBlue, clGreen, clRed, clAqua, clMaroon, clLime, clYellow, clFuchsia,
}};

}  // namespace

TPlansza::TPlansza(TComponent* owner, TWinControl* parent, int left, int top, const TBitmap& tiles,
                   TColor colour)
    : TImage(owner)
{
    gameOver = 0;
    cellW = 16;
    cellH = 16;
    SetBounds(left, top, Width(), Height());
    Canvas().Brush.Color = colour;
    Canvas().FillRect(Picture().Bounds());
    Canvas().Font.Bold = true;
    SetParent(parent);
    bmp = std::make_unique<TBitmap>(tiles.Width(), tiles.Height());
    bmp->Draw(0, 0, tiles);
}

TPlansza::~TPlansza()
{
    bmp.reset();
    if (Board == this)
        Board = nullptr;
}

void TPlansza::SetLevel(std::uint8_t newLevel)
{
    level = newLevel;
    const int cols = Level().cols;
    const int rows = Level().rows;
    SetWidth(cellW * cols);
    SetHeight(cellH * rows);
    Picture().SetSize(Width(), Height());
    for (int row = 0; row <= rows; ++row)
        for (int col = 0; col <= cols; ++col)
            CopyTile(tileCovered, col, row);
    Repaint();
    NewGame();
}

void TPlansza::NewGame()
{
    running = 0;
    // A tick left over from the last game must not count on the new one.
    Form1->Timer1->SetEnabled(false);
    seconds = 0;
    flagsPlaced = 0;
    ShowFace(*Form1->Image4, FaceSmile);

    const int cols = Level().cols;
    const int rows = Level().rows;
    grid = TGrid(cols, rows);
    for (int placed = 0; placed < Level().mines;) {
        const int col = Rng::Random(cols);
        const int row = Rng::Random(rows);
        if (grid[row][col].mine == 0) {
            grid[row][col].mine = 1;
            ++placed;
        }
    }
}

std::uint8_t TPlansza::CountMines(int col, int row)
{
    std::uint8_t count = 0;
    for (const TOffset& o : NeighbourOffsets) {
        const int c = col + o.dx;
        const int r = row + o.dy;
        if (grid.Contains(c, r) && grid[r][c].mine != 0)
            ++count;
    }
    if (count > 0)
        Canvas().Font.Color = CountColours[count];
    return count;
}

void TPlansza::CopyTile(int k, int col, int row)
{
    Picture().CopyRect(col * cellW, row * cellH, *bmp, TRect{16 * k, 0, cellW, cellH});
}
