// Which cell a press on the board's picture lands on.

#include "window/BoardView.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct TPress {
    int x, y;
    std::optional<TCellPos> cell;
};

// A cell is 16 pixels a side: its first pixel column and row are its own,
// the 17th pixel is the next cell's. Left of or above the board is no cell.
TEST(BoardViewCells, APressLandsOnTheCellWhosePixelsItHits)
{
    const TPress presses[] = {
        {0, 0, TCellPos{0, 0}},   {15, 15, TCellPos{0, 0}}, {16, 0, TCellPos{1, 0}},
        {0, 16, TCellPos{0, 1}},  {0, 5, TCellPos{0, 0}},   {5, 0, TCellPos{0, 0}},
        {159, 159, TCellPos{9, 9}}, {-1, 0, std::nullopt},  {0, -1, std::nullopt},
    };
    for (const TPress& p : presses) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y);
        const std::optional<TCellPos> cell = TBoardView::CellAt(p.x, p.y);
        ASSERT_EQ(cell.has_value(), p.cell.has_value());
        if (cell) {
            EXPECT_EQ(cell->col, p.cell->col);
            EXPECT_EQ(cell->row, p.cell->row);
        }
    }
}

}  // namespace
