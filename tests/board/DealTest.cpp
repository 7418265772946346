// How a new game lays its mines, and how a cell counts them.

#include "board/BoardText.h"
#include "board/Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

class DealTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DealTest, MinesFallOnlyOnVisibleCellsExactlyAsManyAsTheLevelHas)
{
    const TLevelId level = LevelAt(GetParam());
    const TLevel& l = LevelOf(level);
    for (std::uint32_t seed : {1u, 2u, 12345u}) {
        TGame game(BoardText::SeededDraw(seed));
        // A game played a while first, so that nothing of it may carry over.
        game.NewGame(TLevelId::Expert);
        game.Press(TGameButton::Right, TCellPos{29, 15});
        game.Press(TGameButton::Left, TCellPos{0, 0});
        game.NewGame(level);
        ASSERT_EQ(game.Grid().Cols(), l.cols);
        ASSERT_EQ(game.Grid().Rows(), l.rows);
        int mines = 0;
        for (int row = 0; row <= l.rows; ++row)
            for (int col = 0; col <= l.cols; ++col) {
                const TCell& cell = game.Grid()[row][col];
                EXPECT_EQ(cell.opened, 0);
                EXPECT_EQ(cell.mark, TMark::None);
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
INSTANTIATE_TEST_SUITE_P(Levels, DealTest, ::testing::Range<std::size_t>(0, Levels.size()));

TEST(Deal, MinesAreDrawnColumnThenRowAndRepeatedDrawsAreRedrawn)
{
    // The draws go column, row, column, row...; a draw onto a mined cell is
    // drawn again, so ten mines need more than ten pairs here.
    const std::vector<int> draws = {3, 4, 3, 4, 0, 0, 9, 9, 1, 2, 2, 1, 5, 5, 6, 6, 7, 7, 8, 8, 0, 9};
    std::size_t next = 0;
    TGame game([&](int range) {
        EXPECT_EQ(range, 10);
        return draws.at(next++);
    });
    game.NewGame(TLevelId::Beginner);
    EXPECT_EQ(next, draws.size());
    const std::set<std::pair<int, int>> expected = {{3, 4}, {0, 0}, {9, 9}, {1, 2}, {2, 1},
                                                     {5, 5}, {6, 6}, {7, 7}, {8, 8}, {0, 9}};
    std::set<std::pair<int, int>> placed;
    for (int row = 0; row <= 10; ++row)
        for (int col = 0; col <= 10; ++col)
            if (game.Grid()[row][col].mine)
                placed.insert({col, row});
    EXPECT_EQ(placed, expected);
}

TEST(Deal, CountMinesCountsNeighboursInsideTheGridOnly)
{
    // Mines around the corners and along the edges of a 10 x 10 board.
    TGame game(BoardText::SeededDraw(1));
    game.NewGame(TLevelId::Beginner);
    ASSERT_TRUE(game.SetLayout(BoardText::LayoutOf(LevelOf(TLevelId::Beginner),
                                                   {".*..***...", "**..*.*...", ".....*....", "..........",
                                                    "..........", "..........", "..........", "..........",
                                                    ".........*", "........*."})));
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
        EXPECT_EQ(game.CountMines(c.col, c.row), c.count) << c.col << "," << c.row;
}

}  // namespace
