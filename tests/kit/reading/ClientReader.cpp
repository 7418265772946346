#include "ClientReader.h"

#include "SheetReader.h"
#include "board/BoardText.h"
#include "resources/Sprites.h"

#include <algorithm>
#include <functional>

namespace {

// The panel's pictures all stand this far below its top edge.
constexpr int PicturesTop = 16;
constexpr int DigitWidth = 14;
constexpr int FaceSize = 17;

bool isCount(char c)
{
    return c >= '1' && c <= '8';
}

template <class Visit>
void forNeighbours(const std::vector<std::string>& board, Cell cell, Visit visit)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int c = cell.first + dx;
            const int r = cell.second + dy;
            if ((dx != 0 || dy != 0) && r >= 0 && r < static_cast<int>(board.size()) && c >= 0 &&
                c < static_cast<int>(board[r].size()))
                visit(Cell{c, r}, board[r][c]);
        }
}

// Where the face stands: the counter lies left of it, the clock right.
std::optional<int> FaceLeft(const TBitmap& picture, int top, int clientWidth)
{
    for (int x = 0; x + FaceSize <= clientWidth; ++x)
        if (SheetReader::FaceShown(picture, x, top + PicturesTop))
            return x;
    return std::nullopt;
}

std::string at(Cell cell)
{
    return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

}  // namespace

namespace ClientReader {

std::string Counter(const TBitmap& picture, int top, int clientWidth)
{
    const int end = std::min(clientWidth, FaceLeft(picture, top, clientWidth).value_or(clientWidth));
    for (int x = 0; x + 3 * DigitWidth <= end; ++x)
        if (const std::string shown = SheetReader::NumberShown(picture, x, top + PicturesTop, 3);
            shown.find('?') == std::string::npos)
            return shown;
    return "???";
}

std::string Clock(const TBitmap& picture, int top, int clientWidth)
{
    const int start = FaceLeft(picture, top, clientWidth).value_or(-FaceSize) + FaceSize;
    for (int x = clientWidth - 4 * DigitWidth; x >= start; --x)
        if (const std::string shown = SheetReader::NumberShown(picture, x, top + PicturesTop, 4);
            shown.find('?') == std::string::npos)
            return shown;
    return "????";
}

std::optional<TFace> Face(const TBitmap& picture, int top, int clientWidth)
{
    if (const std::optional<int> x = FaceLeft(picture, top, clientWidth))
        return SheetReader::FaceShown(picture, *x, top + PicturesTop);
    return std::nullopt;
}

std::vector<std::string> Board(const TBitmap& picture, int top, int cols, int rows)
{
    static const TBitmap tiles = TileSheet();
    std::vector<std::string> shown;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int col = 0; col < cols; ++col) {
            const int x = col * CellSize;
            const int y = top + PanelHeight + row * CellSize;
            const int k = SheetReader::CellShown(picture, TRect{x, y, CellSize, CellSize}, tiles);
            const int n = k < 0 ? SheetReader::CountShown(picture, x, y) : 0;
            line += k >= 0 ? BoardText::LookChar(static_cast<TCellLook>(k)) : n > 0 ? static_cast<char>('0' + n) : '!';
        }
        shown.push_back(line);
    }
    return shown;
}

}  // namespace ClientReader

std::vector<std::string> lossRuleBreaks(const std::vector<std::string>& board, const std::set<Cell>& pressed,
                                        int mines)
{
    std::vector<std::string> breaks;
    int exploded = 0;
    int minesShown = 0;
    for (int row = 0; row < static_cast<int>(board.size()); ++row)
        for (int col = 0; col < static_cast<int>(board[row].size()); ++col) {
            const char c = board[row][col];
            const Cell cell{col, row};
            exploded += c == 'X';
            minesShown += c == 'X' || c == '*' || c == 'F';
            if (c == '!')
                breaks.push_back(at(cell) + " shows no tile and no count");
            if (isCount(c)) {
                int around = 0;
                forNeighbours(board, cell, [&](Cell, char n) { around += n == 'X' || n == '*' || n == 'F'; });
                if (around != c - '0')
                    breaks.push_back(at(cell) + " shows " + c + " with " + std::to_string(around) + " mines around");
            }
            // A flood opens every neighbour of the empty cells it reaches; only
            // a pressed empty cell may stand alone.
            if (c == '.' && !pressed.count(cell))
                forNeighbours(board, cell, [&](Cell n, char shown) {
                    if (shown == '#' || shown == '?')
                        breaks.push_back("empty " + at(cell) + " left its neighbour " + at(n) + " closed");
                });
        }
    if (exploded != 1)
        breaks.push_back(std::to_string(exploded) + " exploded mines");
    if (minesShown != mines)
        breaks.push_back(std::to_string(minesShown) + " mines shown of " + std::to_string(mines));

    // A flood spreads from the pressed cell through empty cells only, so every
    // empty cell is joined to a pressed one through empty cells on the visible
    // board, and every count lies next to such a cell unless it was pressed.
    std::set<Cell> flooded;
    std::function<void(Cell)> spread = [&](Cell cell) {
        if (!flooded.insert(cell).second)
            return;
        forNeighbours(board, cell, [&](Cell n, char shown) {
            if (shown == '.')
                spread(n);
        });
    };
    for (Cell cell : pressed)
        if (const char c = board[cell.second][cell.first]; c == '.' || isCount(c))
            spread(cell);
    for (int row = 0; row < static_cast<int>(board.size()); ++row)
        for (int col = 0; col < static_cast<int>(board[row].size()); ++col) {
            const Cell cell{col, row};
            const char c = board[row][col];
            bool bordersFlood = false;
            forNeighbours(board, cell, [&](Cell n, char shown) { bordersFlood |= shown == '.' && flooded.count(n); });
            if (c == '.' && !flooded.count(cell))
                breaks.push_back("empty " + at(cell) + " is cut off from every pressed cell");
            if (isCount(c) && !pressed.count(cell) && !bordersFlood)
                breaks.push_back("count " + at(cell) + " opened away from every flood");
        }
    return breaks;
}
