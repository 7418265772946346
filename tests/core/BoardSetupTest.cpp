#include "game/GameFixture.h"

#include "platform/Random.h"
#include "resources/Sprites.h"

#include <set>

class BoardSetupTest : public GameTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BoardSetupTest, SetLevelCoversEveryCellAndStartsAFreshGame)
{
    const TLevelId level = LevelAt(GetParam());
    const TLevel& l = LevelOf(level);
    // A game played for a while: flags down, the clock at 77, lost.
    SetBoard(TLevelId::Intermediate, {"*FFF"});
    PressAt(TMouseButton::mbLeft, 5, 5);
    clock.Idle(77'000);
    PressAt(TMouseButton::mbLeft, 0, 0);
    ReleaseAt(TMouseButton::mbLeft, 0, 0);
    ASSERT_EQ(Game().Seconds(), 77);
    ASSERT_EQ(Game().Flags(), 3);
    ASSERT_EQ(Game().State(), TGameState::Lost);
    ASSERT_EQ(Face(), FaceSad);

    ChooseLevel(level);

    EXPECT_EQ(Board().Picture().Width(), l.cols * 16);
    EXPECT_EQ(Board().Picture().Height(), l.rows * 16);
    EXPECT_EQ(Board().Width(), l.cols * 16);
    EXPECT_EQ(Board().Height(), l.rows * 16);
    for (int row = 0; row < l.rows; ++row)
        for (int col = 0; col < l.cols; ++col)
            ASSERT_EQ(Tile(col, row), static_cast<int>(TCellLook::Covered)) << col << "," << row;
    EXPECT_FALSE(Game().ClockRunning());
    EXPECT_EQ(Game().Seconds(), 0);
    EXPECT_EQ(Game().Flags(), 0);
    EXPECT_EQ(Game().State(), TGameState::Playing);
    EXPECT_EQ(Face(), FaceSmile);
}

TEST_P(BoardSetupTest, MinesFallOnlyOnVisibleCellsExactlyAsManyAsTheLevelHas)
{
    const TLevelId level = LevelAt(GetParam());
    const TLevel& l = LevelOf(level);
    for (std::uint32_t seed : {1u, 2u, 12345u}) {
        Rng::SetSeed(seed);
        ChooseLevel(level);
        ASSERT_EQ(Game().Grid().Cols(), l.cols);
        ASSERT_EQ(Game().Grid().Rows(), l.rows);
        int mines = 0;
        for (int row = 0; row <= l.rows; ++row)
            for (int col = 0; col <= l.cols; ++col) {
                const TCell& cell = Game().Grid()[row][col];
                EXPECT_EQ(cell.opened, 0);
                EXPECT_EQ(cell.mark, 0);
                if (cell.mine) {
                    ++mines;
                    EXPECT_LT(col, l.cols);
                    EXPECT_LT(row, l.rows);
                }
            }
        EXPECT_EQ(mines, l.mines) << "seed " << seed;
    }
}

// Each place in Levels.
INSTANTIATE_TEST_SUITE_P(Levels, BoardSetupTest, ::testing::Range<std::size_t>(0, Levels.size()));

TEST_F(BoardSetupTest, MinesAreDrawnColumnThenRowAndRepeatedDrawsAreRedrawn)
{
    // The draws go column, row, column, row...; a draw onto a mined cell is
    // drawn again, so ten mines need more than ten pairs here.
    std::vector<int> draws = {3, 4, 3, 4, 0, 0, 9, 9, 1, 2, 2, 1, 5, 5, 6, 6, 7, 7, 8, 8, 0, 9};
    std::size_t next = 0;
    Rng::SetSource([&](int range) {
        EXPECT_EQ(range, 10);
        return draws.at(next++);
    });
    Window().ChooseNewGame();
    EXPECT_EQ(next, draws.size());
    const std::set<std::pair<int, int>> expected = {{3, 4}, {0, 0}, {9, 9}, {1, 2}, {2, 1},
                                                     {5, 5}, {6, 6}, {7, 7}, {8, 8}, {0, 9}};
    std::set<std::pair<int, int>> placed;
    for (int row = 0; row <= 10; ++row)
        for (int col = 0; col <= 10; ++col)
            if (Game().Grid()[row][col].mine)
                placed.insert({row, col});
    std::set<std::pair<int, int>> expectedRowCol;
    for (auto [c, r] : expected)
        expectedRowCol.insert({r, c});
    EXPECT_EQ(placed, expectedRowCol);
}

TEST_F(BoardSetupTest, ShrinkingFromExpertToBeginnerDiscardsTheOldGrid)
{
    ChooseLevel(TLevelId::Expert);
    PressAt(TMouseButton::mbRight, 29, 15);
    ASSERT_EQ(Game().Grid()[15][29].mark, markFlag);
    ChooseLevel(TLevelId::Beginner);
    EXPECT_EQ(Board().Picture().Width(), 160);
    EXPECT_EQ(Board().Picture().Height(), 160);
    EXPECT_EQ(Game().Grid().Cols(), 10);
    EXPECT_EQ(Game().Grid().Rows(), 10);
}

TEST_F(BoardSetupTest, CountMinesCountsNeighboursInsideTheGridOnly)
{
    // Mines around the corners and along the edges of a 10 x 10 board.
    SetMines(TLevelId::Beginner, {{1, 0}, {0, 1}, {1, 1}, {8, 9}, {9, 8}, {5, 0}, {4, 0}, {6, 0}, {4, 1}, {6, 1}, {5, 2}});
    struct Case {
        int col, row, count;
    };
    const Case cases[] = {
        {0, 0, 3},   // a corner sees three cells at most
        {9, 9, 2},   // the bottom-right corner: the margin holds no mines
        {5, 1, 6},   // ringed on six sides
        {9, 0, 0},   // nothing near
        {10, 10, 0}, // a margin cell: its only mined neighbour would be (9, 9)
        {10, 8, 1},  // a margin cell next to (9, 8)
        {5, 0, 4},   // a mine's own cell is not counted
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game().CountMines(c.col, c.row), c.count) << c.col << "," << c.row;
}

TEST_F(BoardSetupTest, ACountIsWrittenInItsColourAndAnEmptyCellLeavesTheColour)
{
    const TColor colours[] = {clBlue, clGreen, clRed, clAqua, clMaroon, clLime, clYellow, clFuchsia};
    for (int n = 1; n <= 8; ++n) {
        // Mines on the first n neighbours of (1, 1), the empty cell (8, 8) far away.
        ChooseLevel(TLevelId::Beginner);
        TGrid layout(10, 10);
        for (int i = 0; i < n; ++i)
            layout[1 + NeighbourOffsets[i].dy][1 + NeighbourOffsets[i].dx].mine = 1;
        ASSERT_TRUE(Window().PlayLayout(layout));
        ASSERT_EQ(Game().CountMines(1, 1), n);
        Board().ShowCell(1, 1, TCellLook::Opened, n);
        EXPECT_EQ(Board().Canvas().Font.Color, colours[n - 1]) << n;
        ASSERT_EQ(Game().CountMines(8, 8), 0);
        Board().ShowCell(8, 8, TCellLook::Opened, 0);
        EXPECT_EQ(Board().Canvas().Font.Color, colours[n - 1]) << "a zero count keeps the colour";
    }
}

TEST_F(BoardSetupTest, TheBoardKeepsItsOwnCopyOfTheTileSheet)
{
    EXPECT_EQ(Board().Tiles(), TileSheet());
    Window().TileSheetPicture().FillRect(TRect{0, 0, 16, 16}, clRed);
    Window().ChooseNewGame();
    EXPECT_EQ(Tile(0, 0), static_cast<int>(TCellLook::Covered));
}
