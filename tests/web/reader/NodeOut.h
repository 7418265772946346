#pragma once

// What the browser tests' programs for Node hand back: JSON text, and
// pictures as the RGBA rows that a canvas gives.

#include "platform/Bitmap.h"

#include <string>
#include <vector>

namespace NodeOut {

inline std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
        out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

// A JSON array of items that are JSON already.
inline std::string list(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]";
}

// The picture's RGBA rows, in `pixels`, which keeps them for the caller.
inline const unsigned char* rgba(const TBitmap& picture, std::vector<unsigned char>& pixels)
{
    pixels.clear();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor c = picture.Pixel(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, 255});
        }
    return pixels.data();
}

}  // namespace NodeOut
