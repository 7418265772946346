/*
 * Turns cell looks into single characters and back, and maps written by hand into grids a game can
 * be laid out from. The values of TCellLook index LookKey in both directions, so the enum and the
 * key must keep the same order. Going the other way, a grid's opened cells become a map, and the
 * stream operators put faces, marks and looks into failure messages.
 */
#include "BoardText.h"

#include <cstring>
#include <random>

namespace BoardText {

char LookChar(TCellLook look, int count)
{
    // The count matters only for an opened cell: Opened with 3 gives '3', with 0 the key's '.'.
    if (look == TCellLook::Opened && count > 0)
        return static_cast<char>('0' + count);
    return LookKey[static_cast<int>(look)];
}

std::optional<TCellLook> LookOf(char c)
{
    // strchr also finds the terminating zero, so '\0' is turned away first; it would otherwise
    // give an index past the last look.
    const char* at = c != '\0' ? std::strchr(LookKey, c) : nullptr;
    if (at == nullptr)
        return std::nullopt;
    return static_cast<TCellLook>(at - LookKey);
}

TGrid LayoutOf(const TLevel& level, const std::vector<std::string>& rows)
{
    TGrid layout(level.cols, level.rows);
    // Both loops stop at the shorter of map and level, so rows or characters beyond the level are
    // ignored.
    for (int row = 0; row < level.rows && row < static_cast<int>(rows.size()); ++row) {
        const std::string& line = rows[static_cast<std::size_t>(row)];
        for (int col = 0; col < level.cols && col < static_cast<int>(line.size()); ++col) {
            TCell& cell = layout[row][col];
            const char c = line[static_cast<std::size_t>(col)];
            // 'M' and 'Q' set a mine here and a mark on the next line, as one character has to
            // carry both.
            cell.mine = c == '*' || c == 'M' || c == 'Q' ? 1 : 0;
            cell.mark = c == 'F' || c == 'M' ? TMark::Flag : c == '?' || c == 'Q' ? TMark::Question : TMark::None;
        }
    }
    return layout;
}

TMineDraw SeededDraw(std::uint32_t seed)
{
    // The lambda is mutable because each draw advances the engine it owns. The result runs from 0
    // to range - 1, and range must be above 0, being the divisor. The standard fixes the output of
    // mt19937, so a seed gives the same draws on every platform.
    return [engine = std::mt19937(seed)](int range) mutable {
        return static_cast<int>(engine() % static_cast<std::uint32_t>(range));
    };
}

std::vector<std::string> OpenedMap(const TGrid& grid)
{
    std::vector<std::string> map;
    for (int row = 0; row < grid.Rows(); ++row) {
        std::string line;
        for (int col = 0; col < grid.Cols(); ++col)
            line += grid[row][col].opened ? 'o' : '-';
        map.push_back(line);
    }
    return map;
}

}  // namespace BoardText

std::ostream& operator<<(std::ostream& out, TFace face)
{
    static constexpr const char* names[] = {"smile", "oh", "sad"};
    return out << names[static_cast<int>(face)];
}

std::ostream& operator<<(std::ostream& out, const std::optional<TFace>& face)
{
    return face ? out << *face : out << "no face";
}

std::ostream& operator<<(std::ostream& out, TMark mark)
{
    static constexpr const char* names[] = {"none", "flag", "question mark"};
    const auto k = static_cast<std::size_t>(mark);
    // A value outside the three names is printed as its number instead of reading past the array.
    return k < 3 ? out << names[k] : out << "mark " << static_cast<int>(k);
}

std::ostream& operator<<(std::ostream& out, TCellLook look)
{
    return out << BoardText::LookChar(look);
}
