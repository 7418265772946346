#pragma once

#include "platform/Bitmap.h"
#include "platform/Scale.h"

#include <cstdint>
#include <vector>
#include "WindowsApi.h"

// A form's client picture as GDI takes it: a top-down 24-bit DIB, whose
// pixels are blue, green, red where the game's are red, green, blue.
class DibPicture final {
public:
    // Takes one area of the game's picture; a picture of another size is
    // taken whole.
    void update(const TBitmap& picture, const TRect& area);
    // Each pixel becomes a square of k by k device pixels, the screen's scale.
    void paint(HDC dc, TScreenScale screen) const;

private:
    void resize(int newWidth, int newHeight);

    BITMAPINFO info{};
    std::vector<std::uint8_t> bits;
    int width = 0;
    int height = 0;
    int stride = 0;
};
