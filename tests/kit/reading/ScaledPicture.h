#pragma once

#include "platform/Bitmap.h"

// A picture shown at k device pixels to a game pixel, as a dense screen or a
// browser at a device pixel ratio shows the game, read back at one device
// pixel to a game pixel.
namespace ScaledPicture {

// The edge the k x k blocks are counted from: the top of the picture, or
// its bottom where the client area ends below a menu bar drawn at the
// system's own size, which is no multiple of k.
enum class From { Top, Bottom };

struct Shrunk {
    TBitmap picture;      // each whole block's top-left device pixel
    int uneven = 0;       // device pixels of the whole blocks unlike their block's top-left one
    int firstX = -1;      // the first of them in reading order, counted
    int firstY = -1;      // from the first whole block's top-left corner
};

// The picture shrunk by k. Rows and columns of device pixels that make no
// whole block (at the right, and at the edge opposite `from`) are left out.
Shrunk ShrinkByK(const TBitmap& shown, int k, From from);

}  // namespace ScaledPicture
