// The icon file that the Windows program and the web page carry: read back,
// each image must be its picture at its scale.

#include "resources/IconFile.h"
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

unsigned U16(const std::vector<std::uint8_t>& f, std::size_t at) { return f.at(at) | f.at(at + 1) << 8; }
std::uint32_t U32(const std::vector<std::uint8_t>& f, std::size_t at) { return U16(f, at) | U16(f, at + 2) << 16; }

// Reads image k of an icon file back into a bitmap, through its directory
// entry, header, palette and 4-bit rows stored bottom up.
TBitmap ReadImage(const std::vector<std::uint8_t>& file, int k)
{
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(k);
    const int size = file.at(entry) == 0 ? 256 : file.at(entry);
    const std::size_t at = U32(file, entry + 12);
    EXPECT_EQ(U32(file, at), 40u);
    EXPECT_EQ(U32(file, at + 4), static_cast<std::uint32_t>(size));
    EXPECT_EQ(U32(file, at + 8), static_cast<std::uint32_t>(2 * size)) << "the colours and the mask";
    EXPECT_EQ(U16(file, at + 14), 4u);
    const std::size_t palette = at + 40;
    const std::size_t rows = palette + 64;
    const std::size_t rowBytes = static_cast<std::size_t>((size * 4 + 31) / 32 * 4);
    TBitmap picture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint8_t pair = file.at(rows + (size - 1 - y) * rowBytes + x / 2);
            const std::size_t colour = palette + 4 * static_cast<std::size_t>(x % 2 ? pair & 0xF : pair >> 4);
            picture.SetPixel(x, y, RGB(file.at(colour + 2), file.at(colour + 1), file.at(colour)));
        }
    // The mask after the colours is all zeros: every pixel opaque.
    const std::size_t mask = rows + rowBytes * size;
    const std::size_t maskBytes = static_cast<std::size_t>((size + 31) / 32 * 4 * size);
    for (std::size_t i = 0; i < maskBytes; ++i)
        EXPECT_EQ(file.at(mask + i), 0) << "mask byte " << i;
    return picture;
}

TBitmap Scaled(const TBitmap& picture, int scale)
{
    TBitmap out(picture.Width() * scale, picture.Height() * scale);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, picture.Pixel(x / scale, y / scale));
    return out;
}

TEST(IconFileTest, EachImageIsItsPictureAtItsScale)
{
    const TBitmap big = ProgramIcon();
    const TBitmap small = ProgramIconSmall();
    const std::vector<TIconImage> images{{&small, 1}, {&big, 1}, {&small, 3}, {&big, 8}};
    const std::vector<std::uint8_t> file = IconFile(images);
    ASSERT_GT(file.size(), 6u);
    EXPECT_EQ(U16(file, 2), 1u) << "an icon";
    ASSERT_EQ(U16(file, 4), images.size());
    for (std::size_t k = 0; k < images.size(); ++k) {
        SCOPED_TRACE(images[k].Size());
        EXPECT_EQ(ReadImage(file, static_cast<int>(k)), Scaled(*images[k].picture, images[k].scale));
    }
}

TEST(IconFileTest, APictureOutsideTheSixteenColoursMakesNoFile)
{
    TBitmap odd(16, 16, clSilver);
    odd.SetPixel(3, 3, RGB(1, 2, 3));
    EXPECT_TRUE(IconFile({{&odd, 1}}).empty());
}

}  // namespace
