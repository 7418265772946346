/*
 * Drives the headless game's window by level, layout, mouse and time, and reads what it shows back
 * from the drawn pictures. A layout goes in after its level is chosen, so that the board has the
 * right size. The readers compare pixels with the sprite sheets, so a wrong drawing fails a test
 * even when the game's state is right.
 */
#include "GameFixture.h"

#include "reading/ClientReader.h"
#include "reading/SheetReader.h"
#include "resources/Sprites.h"

void GameTest::ChooseLevel(TLevelId level)
{
    Window().ChooseLevel(level);
}

// Cells are given as column, then row, while the grid is indexed by row first. A failed ASSERT
// leaves only this helper; the calling test runs on, marked as failed.
void GameTest::SetMines(TLevelId level, std::initializer_list<std::pair<int, int>> cells)
{
    ChooseLevel(level);
    TGrid layout(LevelOf(level).cols, LevelOf(level).rows);
    for (auto [col, row] : cells)
        layout[row][col].mine = 1;
    ASSERT_TRUE(Window().PlayLayout(layout));
}

void GameTest::SetBoard(TLevelId level, const std::vector<std::string>& rows)
{
    ChooseLevel(level);
    ASSERT_TRUE(Window().PlayLayout(BoardText::LayoutOf(LevelOf(level), rows)));
}

std::string GameTest::Number(const TImage& image, int digits)
{
    return SheetReader::NumberShown(image.Picture(), 0, 0, digits);
}

std::optional<TFace> GameTest::Face() const
{
    return SheetReader::FaceShown(Panel().Face().Picture(), 0, 0);
}

int GameTest::Tile(int col, int row) const
{
    return SheetReader::CellShown(Board().Picture(), TRect{col * CellSize, row * CellSize, CellSize, CellSize},
                                  TileSheet());
}

// The times are added up, not counted from the start: steps of 400 and 600 ms check the clock at
// 400 and at 1000.
void GameTest::ExpectClockAfterIdle(std::initializer_list<std::pair<long, const char*>> steps)
{
    long passed = 0;
    for (const auto& [ms, shown] : steps) {
        clock.Idle(ms);
        passed += ms;
        EXPECT_EQ(ClockShown(), shown) << "after " << passed << " ms";
    }
}

void GameTest::ExpectClockStoppedAt(const std::string& shown)
{
    EXPECT_FALSE(Window().Clock().Enabled());
    clock.Idle(5000);
    EXPECT_EQ(ClockShown(), shown) << "5 s after the clock stopped";
}

void GameTest::PressAt(TMouseButton button, int col, int row)
{
    // Asks the window for the cell's place and aims at its middle, clear of the borders with its
    // neighbours.
    const TRect cell = Window().CellPlace({col, row});
    Window().MouseDown(button, cell.left + CellSize / 2, cell.top + CellSize / 2);
}

void GameTest::ReleaseAt(TMouseButton button, int col, int row)
{
    const TRect cell = Window().CellPlace({col, row});
    Window().MouseUp(button, cell.left + CellSize / 2, cell.top + CellSize / 2);
}

std::vector<std::string> GameTest::Shown() const
{
    return ClientReader::Board(Window().ClientPicture(), 0, Game().Grid().Cols(), Game().Grid().Rows());
}
