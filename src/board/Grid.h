#pragma once

#include <cstdint>
#include <vector>

// A cell's mark, turned by the right button in this order.
enum class TMark : std::uint8_t { None, Flag, Question };

struct TCell {
    std::uint8_t mine = 0;
    std::uint8_t opened = 0;
    TMark mark = TMark::None;
};

// The cells of one game, indexed grid[row][col]. It holds one column and one
// row more than the level shows: a mine-free margin on the right and at the
// bottom that every bounds test of the board admits.
class TGrid final {
public:
    TGrid() = default;
    TGrid(int cols, int rows) : cols(cols), rows(rows), cells(static_cast<std::size_t>((cols + 1) * (rows + 1))) {}

    TCell* operator[](int row) { return cells.data() + static_cast<std::size_t>(row) * (cols + 1); }
    const TCell* operator[](int row) const { return cells.data() + static_cast<std::size_t>(row) * (cols + 1); }

    // Inside the grid, margin included: 0 <= col <= cols and 0 <= row <= rows.
    bool Contains(int col, int row) const { return col >= 0 && col <= cols && row >= 0 && row <= rows; }
    int Cols() const { return cols; }
    int Rows() const { return rows; }

private:
    int cols = 0;
    int rows = 0;
    std::vector<TCell> cells;
};
