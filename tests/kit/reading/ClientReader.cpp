#include "ClientReader.h"

#include "SheetReader.h"
#include "board/BoardText.h"
#include "resources/Sprites.h"
#include "platform/Form.h"
#include "window/BoardView.h"

#include <algorithm>

namespace {

// The panel's pictures all stand this far below its top edge.
constexpr int PicturesTop = 16;
constexpr int DigitWidth = 14;
constexpr int FaceSize = 17;

// Where the face stands: the counter lies left of it, the clock right.
std::optional<int> FaceLeft(const TBitmap& picture, int top, int clientWidth)
{
    for (int x = 0; x + FaceSize <= clientWidth; ++x)
        if (SheetReader::FaceShown(picture, x, top + PicturesTop))
            return x;
    return std::nullopt;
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

namespace {

// A cell under the keys' cursor, as the board draws it, with the character
// that the cell reads as without it.
struct CursorTile {
    TBitmap picture;
    char shown;
};

std::vector<CursorTile> CursorTiles()
{
    TForm form(nullptr);
    // As the main window makes its board.
    TBoardView board(&form, &form, 0, 0, TileSheet(), clSilver);
    board.Deal(LevelOf(TLevelId::Beginner));
    board.ShowCursor({0, 0});
    std::vector<CursorTile> tiles;
    const auto add = [&](TCellLook look, int count) {
        board.ShowCell(0, 0, look, count);
        tiles.push_back({board.Picture().Copy(TRect{0, 0, CellSize, CellSize}), BoardText::LookChar(look, count)});
    };
    for (int look = 0; look < static_cast<int>(std::size(BoardText::LookKey)) - 1; ++look)
        add(static_cast<TCellLook>(look), 0);
    for (int count = 1; count <= 8; ++count)
        add(TCellLook::Opened, count);
    return tiles;
}

// What a cell under the cursor shows, or '!' if it is no cell under it.
char ShownUnderCursor(const TBitmap& picture, int x, int y)
{
    static const std::vector<CursorTile> tiles = CursorTiles();
    const TBitmap shown = picture.Copy(TRect{x, y, CellSize, CellSize});
    for (const CursorTile& tile : tiles)
        if (shown == tile.picture)
            return tile.shown;
    return '!';
}

}  // namespace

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
            line += k >= 0  ? BoardText::LookChar(static_cast<TCellLook>(k))
                    : n > 0 ? static_cast<char>('0' + n)
                            : ShownUnderCursor(picture, x, y);
        }
        shown.push_back(line);
    }
    return shown;
}

}  // namespace ClientReader
