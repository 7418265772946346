#include "DibPicture.h"

void DibPicture::resize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    stride = (width * 3 + 3) & ~3;
    bits.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top, as the game keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
}

void DibPicture::update(const TBitmap& picture, const TRect& area)
{
    TRect r = area;
    if (picture.Width() != width || picture.Height() != height) {
        resize(picture.Width(), picture.Height());
        r = picture.Bounds();
    }
    r = r.Intersected(picture.Bounds());
    for (int y = r.top; y < r.top + r.height; ++y) {
        const std::uint8_t* from = picture.Bits() + static_cast<std::size_t>(y) * picture.BytesPerLine() + r.left * 3;
        std::uint8_t* to = bits.data() + static_cast<std::size_t>(y) * stride + r.left * 3;
        for (int x = 0; x < r.width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}

void DibPicture::paint(HDC dc, TScreenScale screen) const
{
    if (bits.empty())
        return;
    // The whole picture, clipped by the paint's region to what needs it; a
    // source rectangle within a top-down DIB is read upside down by some
    // drivers. COLORONCOLOR keeps every pixel a sharp square.
    SetStretchBltMode(dc, COLORONCOLOR);
    const TRect shown = screen.ToDevice(TRect{0, 0, width, height});
    StretchDIBits(dc, shown.left, shown.top, shown.width, shown.height, 0, 0, width, height, bits.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
}
