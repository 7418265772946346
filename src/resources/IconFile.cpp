#include "IconFile.h"

#include <algorithm>
#include <iterator>

const TColor IconPalette[16] = {clBlack, clMaroon, clGreen, clOlive, RGB(0, 0, 128), RGB(128, 0, 128),
                                RGB(0, 128, 128), clSilver, clGray, clRed, clLime, clYellow,
                                clBlue, clFuchsia, clAqua, clWhite};

namespace {

class TBytes final {
public:
    void U8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void U16(unsigned v)
    {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    std::vector<std::uint8_t> data;
};

int PaletteIndex(TColor c)
{
    const auto it = std::find(std::begin(IconPalette), std::end(IconPalette), c);
    return it == std::end(IconPalette) ? -1 : static_cast<int>(it - std::begin(IconPalette));
}

// One image: a 4-bit bitmap of twice the height, its colour rows bottom up,
// then an AND mask of zeros, since the picture is opaque to its edges.
bool AppendImage(TBytes& b, const TIconImage& image)
{
    const int size = image.Size();
    const int colourRow = (size * 4 + 31) / 32 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    b.U32(40);
    b.U32(static_cast<std::uint32_t>(size));
    b.U32(static_cast<std::uint32_t>(size * 2));
    b.U16(1);
    b.U16(4);
    b.U32(0);
    b.U32(static_cast<std::uint32_t>((colourRow + maskRow) * size));
    for (int i = 0; i < 4; ++i)
        b.U32(0);
    for (TColor c : IconPalette) {
        b.U8(c.b);
        b.U8(c.g);
        b.U8(c.r);
        b.U8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRow), 0);
        for (int x = 0; x < size; ++x) {
            const int index = PaletteIndex(image.picture->Pixel(x / image.scale, y / image.scale));
            if (index < 0)
                return false;
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
        b.data.insert(b.data.end(), row.begin(), row.end());
    }
    b.data.insert(b.data.end(), static_cast<std::size_t>(maskRow * size), 0);
    return true;
}

}  // namespace

std::vector<std::uint8_t> IconFile(const std::vector<TIconImage>& images)
{
    TBytes head;
    head.U16(0);
    head.U16(1);  // an icon
    head.U16(static_cast<unsigned>(images.size()));
    TBytes bodies;
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const TIconImage& image : images) {
        const std::size_t before = bodies.data.size();
        if (!AppendImage(bodies, image))
            return {};
        const auto length = static_cast<std::uint32_t>(bodies.data.size() - before);
        head.U8(image.Size() % 256);  // 0 stands for 256
        head.U8(image.Size() % 256);
        head.U8(16);
        head.U8(0);
        head.U16(1);
        head.U16(4);
        head.U32(length);
        head.U32(offset);
        offset += length;
    }
    head.data.insert(head.data.end(), bodies.data.begin(), bodies.data.end());
    return head.data;
}
