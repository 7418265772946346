#include "SheetReader.h"

#include "platform/Canvas.h"
#include "resources/Sprites.h"

namespace SheetReader {

namespace {

constexpr int DigitW = 14;
constexpr int DigitH = 19;
constexpr int CellSize = 16;
constexpr int OpenedTile = 1;
constexpr int FaceSize = 17;

}  // namespace

int CellShown(const TBitmap& picture, const TRect& area, const TBitmap& sheet)
{
    const TBitmap shown = picture.Copy(area);
    for (int k = 0; k * area.width < sheet.Width(); ++k)
        if (shown == sheet.Copy(TRect{k * area.width, 0, area.width, area.height}))
            return k;
    return -1;
}

std::string NumberShown(const TBitmap& picture, int x, int y, int digits)
{
    static const TBitmap sheet = DigitSheet();
    std::string text;
    for (int i = 0; i < digits; ++i) {
        const int d = CellShown(picture, TRect{x + DigitW * i, y, DigitW, DigitH}, sheet);
        text += d < 0 ? '?' : static_cast<char>('0' + d);
    }
    return text;
}

std::optional<TFace> FaceShown(const TBitmap& picture, int x, int y)
{
    static const TBitmap sheet = FaceSheet();
    const int k = CellShown(picture, TRect{x, y, FaceSize, FaceSize}, sheet);
    if (k < 0)
        return std::nullopt;
    return static_cast<TFace>(k);
}

TBitmap CountTile(int n)
{
    // The opened tile with the digit written on it in the colour of its
    // count, on the board's silver.
    static constexpr TColor colours[] = {clBlack, clBlue, clGreen, clRed, clAqua, clMaroon, clLime, clYellow,
                                         clFuchsia};
    TBitmap tile = TileSheet().Copy(TRect{CellSize * OpenedTile, 0, CellSize, CellSize});
    TCanvas canvas(tile);
    canvas.Brush.Color = clSilver;
    canvas.Font.Bold = true;
    canvas.Font.Color = colours[n];
    canvas.TextOut(0, 0, std::to_string(n));
    return tile;
}

int CountShown(const TBitmap& picture, int x, int y)
{
    static const TBitmap tiles[] = {CountTile(1), CountTile(2), CountTile(3), CountTile(4),
                                    CountTile(5), CountTile(6), CountTile(7), CountTile(8)};
    const TBitmap shown = picture.Copy(TRect{x, y, CellSize, CellSize});
    for (int n = 1; n <= 8; ++n)
        if (shown == tiles[n - 1])
            return n;
    return 0;
}

}  // namespace SheetReader
