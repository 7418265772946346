#pragma once

#include "Color.h"
#include "Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit bitmap: rows of R, G, B bytes, each row padded to a multiple of
// four bytes so that a display toolkit can show the buffer without a copy.
class TBitmap final {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clWhite);
    // From packed rows of R, G, B bytes, width * 3 bytes each.
    TBitmap(int width, int height, const std::uint8_t* rows);

    int Width() const { return width; }
    int Height() const { return height; }
    TRect Bounds() const { return TRect{0, 0, width, height}; }
    bool IsEmpty() const { return width == 0 || height == 0; }

    // Keeps the pixels that the old and new sizes share; new pixels are white.
    void SetSize(int newWidth, int newHeight);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor colour);

    // Both clip at the edges of this bitmap; the copy also clips at the source's.
    void FillRect(const TRect& area, TColor colour);
    void CopyRect(int x, int y, const TBitmap& source, const TRect& sourceArea);
    void Draw(int x, int y, const TBitmap& source) { CopyRect(x, y, source, source.Bounds()); }

    // The pixels of one area as a bitmap of its own (clipped to this bitmap).
    TBitmap Copy(const TRect& area) const;

    const std::uint8_t* Bits() const { return bits.data(); }
    int BytesPerLine() const { return stride; }

    friend bool operator==(const TBitmap& a, const TBitmap& b);

private:
    std::uint8_t* PixelAt(int x, int y) { return bits.data() + static_cast<std::size_t>(y) * stride + x * 3; }
    const std::uint8_t* PixelAt(int x, int y) const
    {
        return bits.data() + static_cast<std::size_t>(y) * stride + x * 3;
    }

    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> bits;
};
