#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

// One picture of an icon file: an opaque picture in the sixteen classic
// colours, each pixel drawn as a square of scale by scale.
struct TIconImage {
    const TBitmap* picture;
    int scale;
    int Size() const { return picture->Width() * scale; }
};

// The program's icon as a Windows icon file (.ico) of 16-colour images, for
// the Windows program's resources and the web page alike. Empty when a
// picture has a colour outside the sixteen.
std::vector<std::uint8_t> IconFile(const std::vector<TIconImage>& images);

// The sixteen colours, in the order icon files number them.
extern const TColor IconPalette[16];
