#include "Plansza.h"

#include "Faces.h"
#include "platform/Random.h"
#include "window/MainForm.h"

#include <algorithm>
#include <array>
#include <string>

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
    OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { BoardMouseDown(s, b, sh, x, y); };
    OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { BoardMouseUp(s, b, sh, x, y); };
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
    SetBounds(Left(), Top(), cellW * cols, cellH * rows);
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

void TPlansza::WriteCount(int col, int row, int n)
{
    Canvas().TextOut(col * cellW, row * cellH, std::to_string(n));
}

bool TPlansza::CellAt(int x, int y, int& col, int& row) const
{
    if (x < 0 || y < 0)
        return false;
    col = x / cellW;
    row = y / cellH;
    return IsVisible(col, row);
}

void TPlansza::BoardMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y)
{
    if (gameOver != 0)
        return;
    // Every accepted press keeps the clock going; switching on a running
    // timer leaves its period as it is.
    running = 1;
    Form1->Timer1->SetEnabled(true);
    int col = 0;
    int row = 0;
    if (!CellAt(X, Y, col, row))
        return;
    const TCell& cell = grid[row][col];
    if (Button == TMouseButton::mbLeft && cell.opened == 0 && cell.mark != markFlag)
        OpenCell(col, row);
    else if (Button == TMouseButton::mbRight)
        MarkCell(col, row);
}

void TPlansza::MarkCell(int col, int row)
{
    // Flag, question mark, nothing, and round again. Any cell takes a mark,
    // opened or not; taking the last one away covers the cell again.
    TCell& cell = grid[row][col];
    switch (cell.mark) {
    case markNone:
        cell.mark = markFlag;
        ++flagsPlaced;
        DrawMineCounter();
        CopyTile(tileFlag, col, row);
        break;
    case markFlag:
        cell.mark = markQuestion;
        --flagsPlaced;  // this cell's flag was one of those counted
        DrawMineCounter();
        CopyTile(tileQuestion, col, row);
        break;
    default:
        cell.mark = markNone;
        CopyTile(tileCovered, col, row);
        cell.opened = 0;
        break;
    }
    Repaint();
}

void TPlansza::DrawMineCounter()
{
    // The flags on the board count one each, however many there are; the
    // counter stops at 000 rather than go below.
    Form1->DrawNumber(std::max(0, Level().mines - flagsPlaced), 3, Form1->Image1->Canvas());
    Form1->Image1->Repaint();
}

void TPlansza::OpenCell(int col, int row)
{
    ShowFace(*Form1->Image4, FaceOh);
    TCell& cell = grid[row][col];
    if (cell.mine != 0) {
        cell.opened = 1;
        gameOver = 1;
        ShowMines();
        CopyTile(tileExploded, col, row);
        Repaint();
        return;
    }
    CopyTile(tileOpened, col, row);
    if (const int n = CountMines(col, row); n > 0)
        WriteCount(col, row, n);
    OpenArea(col, row);
    // Only now: while the flood ran, the pressed cell was still closed, so an
    // empty one was reached again from its neighbours and its numbered
    // border painted then.
    cell.opened = 1;
    Repaint();
}

void TPlansza::OpenArea(int col, int row)
{
    // Each deeper call comes right after opening a closed cell of the visible
    // board, so the recursion goes at most as deep as the board has cells
    // (480 at expert): it needs no bound of its own.
    for (const TOffset& o : NeighbourOffsets) {
        const int c = col + o.dx;
        const int r = row + o.dy;
        if (!IsVisible(c, r))
            continue;
        TCell& cell = grid[r][c];
        if (cell.mine != 0 || cell.opened != 0 || cell.mark == markFlag || CountMines(c, r) != 0)
            continue;
        cell.opened = 1;
        CopyTile(tileOpened, c, r);
        for (const TOffset& o2 : NeighbourOffsets) {
            const int c2 = c + o2.dx;
            const int r2 = r + o2.dy;
            if (!IsVisible(c2, r2) || grid[r2][c2].mine != 0 || grid[r2][c2].mark == markFlag)
                continue;
            if (const int m = CountMines(c2, r2); m > 0) {
                CopyTile(tileOpened, c2, r2);
                WriteCount(c2, r2, m);
            }
        }
        OpenArea(c, r);
    }
}

void TPlansza::ShowMines()
{
    running = 0;
    for (int row = 0; row <= grid.Rows(); ++row)
        for (int col = 0; col <= grid.Cols(); ++col) {
            const TCell& cell = grid[row][col];
            if (cell.mine != 0 && cell.mark != markFlag)
                CopyTile(tileMine, col, row);
            else if (cell.mine == 0 && cell.mark == markFlag)
                CopyTile(tileWrongFlag, col, row);
        }
}

void TPlansza::BoardMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    int col = 0;
    int row = 0;
    if (CellAt(X, Y, col, row))
        UpdateFace(col, row, *Form1->Image4);
    else
        ShowFace(*Form1->Image4, gameOver != 0 ? FaceSad : FaceSmile);
}

void TPlansza::UpdateFace(int col, int row, TImage& faceImage)
{
    // Sad once lost; otherwise smiling over a flag, sad over a mine, else smiling.
    const TCell& cell = grid[row][col];
    TFace face = cell.mine != 0 ? FaceSad : FaceSmile;
    if (cell.mark == markFlag)
        face = FaceSmile;
    if (gameOver != 0)
        face = FaceSad;
    ShowFace(faceImage, face);
}
