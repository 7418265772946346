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
    std::int32_t flagsPlaced = 0;

    void SetLevel(std::uint8_t newLevel);
    void NewGame();
    // Mines among the eight neighbours; sets the font colour of counts 1 to 8.
    std::uint8_t CountMines(int col, int row);

    // Puts tile k on cell (col, row); the margin's cells fall outside the picture.
    void CopyTile(int k, int col, int row);

    const TLevel& Level() const { return Levels[level]; }
};
