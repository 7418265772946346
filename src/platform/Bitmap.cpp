#include "Bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

int StrideFor(int width) { return (width * 3 + 3) & ~3; }

}  // namespace

TBitmap::TBitmap(int w, int h, TColor fill)
{
    SetSize(w, h);
    FillRect(Bounds(), fill);
}

TBitmap::TBitmap(int w, int h, const std::uint8_t* rows)
{
    SetSize(w, h);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        std::memcpy(bits.data() + static_cast<std::size_t>(y) * stride, rows + y * rowBytes, rowBytes);
}

void TBitmap::SetSize(int newWidth, int newHeight)
{
    newWidth = std::max(0, newWidth);
    newHeight = std::max(0, newHeight);
    if (newWidth == width && newHeight == height)
        return;

    // Rearranged in place: the buffer keeps its capacity, so a window that
    // goes back and forth between sizes stops allocating (and faulting in)
    // fresh memory for its pictures on every change.
    const int newStride = StrideFor(newWidth);
    const std::size_t keepBytes = static_cast<std::size_t>(std::min(width, newWidth)) * 3;
    const int keepH = std::min(height, newHeight);
    const auto row = [this](int y, int rowStride) { return bits.data() + static_cast<std::size_t>(y) * rowStride; };
    if (newStride <= stride) {
        // Rows move up, if at all: the first row first.
        for (int y = 0; y < keepH; ++y)
            std::memmove(row(y, newStride), row(y, stride), keepBytes);
        bits.resize(static_cast<std::size_t>(newStride) * newHeight);
    } else {
        // Rows move down: the last row first, after the buffer has grown.
        bits.resize(static_cast<std::size_t>(newStride) * newHeight);
        for (int y = keepH - 1; y >= 0; --y)
            std::memmove(row(y, newStride), row(y, stride), keepBytes);
    }
    // Everything outside the kept pixels is new, padding included: white.
    for (int y = 0; y < newHeight; ++y) {
        const std::size_t kept = y < keepH ? keepBytes : 0;
        std::memset(row(y, newStride) + kept, 0xFF, static_cast<std::size_t>(newStride) - kept);
    }
    width = newWidth;
    height = newHeight;
    stride = newStride;
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (!Bounds().Contains(x, y))
        return clBlack;
    const std::uint8_t* p = PixelAt(x, y);
    return TColor{p[0], p[1], p[2]};
}

void TBitmap::SetPixel(int x, int y, TColor colour)
{
    if (!Bounds().Contains(x, y))
        return;
    std::uint8_t* p = PixelAt(x, y);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

void TBitmap::FillRect(const TRect& area, TColor colour)
{
    const TRect r = area.Intersected(Bounds());
    if (r.IsEmpty())
        return;
    std::uint8_t* first = PixelAt(r.left, r.top);
    for (int x = 0; x < r.width; ++x) {
        first[x * 3] = colour.r;
        first[x * 3 + 1] = colour.g;
        first[x * 3 + 2] = colour.b;
    }
    for (int y = 1; y < r.height; ++y)
        std::memcpy(PixelAt(r.left, r.top + y), first, static_cast<std::size_t>(r.width) * 3);
}

void TBitmap::CopyRect(int x, int y, const TBitmap& source, const TRect& sourceArea)
{
    // Clip the source area to the source, then the placed area to this bitmap.
    const TRect from = sourceArea.Intersected(source.Bounds());
    const int dx = x + (from.left - sourceArea.left);
    const int dy = y + (from.top - sourceArea.top);
    const TRect to = TRect{dx, dy, from.width, from.height}.Intersected(Bounds());
    if (to.IsEmpty())
        return;
    const int sx = from.left + (to.left - dx);
    const int sy = from.top + (to.top - dy);
    // A bitmap may be copied onto itself: walk the rows in the direction that
    // reads each source row before it is overwritten.
    const bool upwards = &source == this && to.top > sy;
    for (int i = 0; i < to.height; ++i) {
        const int row = upwards ? to.height - 1 - i : i;
        std::memmove(PixelAt(to.left, to.top + row), source.PixelAt(sx, sy + row),
                     static_cast<std::size_t>(to.width) * 3);
    }
}

TBitmap TBitmap::Copy(const TRect& area) const
{
    const TRect r = area.Intersected(Bounds());
    TBitmap out(r.width, r.height);
    out.CopyRect(0, 0, *this, r);
    return out;
}

bool operator==(const TBitmap& a, const TBitmap& b)
{
    if (a.width != b.width || a.height != b.height)
        return false;
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.PixelAt(0, y), b.PixelAt(0, y), static_cast<std::size_t>(a.width) * 3) != 0)
            return false;
    return true;
}
