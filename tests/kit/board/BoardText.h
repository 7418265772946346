#pragma once

#include "board/Game.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The game's cells, marks and faces as short text, for the tests of every
// layer to write maps and read failures in one alphabet.
namespace BoardText {

// One character a cell look, in the order of TCellLook: '#' covered,
// '.' opened, '*' mine, 'X' exploded mine, 'W' wrong flag, 'F' flag,
// '?' question mark. An opened cell with a count is the count's digit.
inline constexpr char LookKey[] = "#.*XWF?";

char LookChar(TCellLook look, int count = 0);
// The look a character names, or none for a digit or anything else.
std::optional<TCellLook> LookOf(char c);

// A layout of the level from a map, one string per row: '*' a mine, 'F' a
// flag, '?' a question mark, 'M' a flagged mine, 'Q' a question-marked
// mine, anything else an empty cell; rows and columns not given are empty.
TGrid LayoutOf(const TLevel& level, const std::vector<std::string>& rows);

// A fair draw of its own for a game that needs one, repeatable by its seed;
// the tests lay the mines that matter by hand.
TMineDraw SeededDraw(std::uint32_t seed);

// Which cells of the visible board the game counts opened: 'o' opened, '-' not.
std::vector<std::string> OpenedMap(const TGrid& grid);

}  // namespace BoardText

// Failures name faces and marks rather than numbers.
std::ostream& operator<<(std::ostream& out, TFace face);
std::ostream& operator<<(std::ostream& out, const std::optional<TFace>& face);
std::ostream& operator<<(std::ostream& out, TMark mark);
std::ostream& operator<<(std::ostream& out, TCellLook look);
