#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct TLevel {
    std::uint8_t cols;
    std::uint8_t rows;
    std::uint8_t mines;
};

// The levels by name, in the order of Levels and of their menu items.
enum class TLevelId { Beginner, Intermediate, Expert };

// The three levels, in the order of their menu items.
inline constexpr std::array<TLevel, 3> Levels{{
    {10, 10, 10},
    {16, 16, 40},
    {30, 16, 99},
}};

// The level of a name, and the name of a place in Levels.
constexpr const TLevel& LevelOf(TLevelId id) { return Levels[static_cast<std::size_t>(id)]; }
constexpr TLevelId LevelAt(std::size_t index) { return static_cast<TLevelId>(index); }

struct TOffset {
    std::int8_t dx;
    std::int8_t dy;
};

// The row above from left to right, then left and right, then the row below
// from left to right. Every walk over a cell's neighbours takes this order;
// it decides the order in which a flood opens cells.
inline constexpr std::array<TOffset, 8> NeighbourOffsets{{
    {-1, -1}, {0, -1}, {1, -1},
    {-1, 0},           {1, 0},
    {-1, 1},  {0, 1},  {1, 1},
}};
