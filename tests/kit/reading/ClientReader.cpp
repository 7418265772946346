#include "ClientReader.h"

#include "SheetReader.h"
#include "board/BoardText.h"
#include "resources/Sprites.h"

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
