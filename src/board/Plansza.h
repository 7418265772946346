#pragma once

#include "Grid.h"
#include "Levels.h"
#include "platform/Image.h"

#include <cstdint>
#include <memory>

// Tiles of the tile sheet, by their place in it.
enum TTile : int {
    tileCovered = 0,
    tileOpened = 1,
    tileMine = 2,
    tileExploded = 3,
    tileWrongFlag = 4,
    tileFlag = 5,
    tileQuestion = 6,
};

// The board: the grid of the current game and its picture, painted cell by
// cell from the tile sheet as the game goes.
class TPlansza : public TImage {
public:
    TPlansza(TComponent* owner, TWinControl* parent, int left, int top, const TBitmap& tiles, TColor colour);
    ~TPlansza() override;

    std::unique_ptr<TBitmap> bmp;  // private copy of the tile sheet
    std::uint8_t level = 0;
    std::uint8_t cellW = 0;
    std::uint8_t cellH = 0;
    TGrid grid;
    std::uint8_t gameOver = 0;
    std::uint8_t running = 0;
    std::int32_t seconds = 0;
    std::int32_t flagsPlaced = 0;  // the flags on the board

    void SetLevel(std::uint8_t newLevel);
    void NewGame();
    // Mines among the eight neighbours; sets the font colour of counts 1 to 8.
    std::uint8_t CountMines(int col, int row);

    // The board's own press and release handlers.
    void BoardMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void BoardMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Opens the empty area around (col, row), depth first in the order of
    // NeighbourOffsets, and paints the numbered cells along its edge.
    void OpenArea(int col, int row);
    // After a loss: every unflagged mine and every wrong flag.
    void ShowMines();
    // The face for the cell under the pointer at a release.
    void UpdateFace(int col, int row, TImage& faceImage);

    // Puts tile k on cell (col, row); the margin's cells fall outside the picture.
    void CopyTile(int k, int col, int row);
    // Writes the count n on cell (col, row) in the colour CountMines last set.
    void WriteCount(int col, int row, int n);
    // Shows the mines left, by the flags on the board, on the form's counter.
    void DrawMineCounter();

    const TLevel& Level() const { return Levels[level]; }

    // The visible cell at a position in board pixels. The margin and anything
    // beyond the board name no cell: nobody acts on cells they cannot see.
    bool CellAt(int x, int y, int& col, int& row) const;
    bool IsVisible(int col, int row) const { return col >= 0 && col < Level().cols && row >= 0 && row < Level().rows; }

private:
    void OpenCell(int col, int row);
    void MarkCell(int col, int row);
};
