#include "ScaledPicture.h"

namespace ScaledPicture {

Shrunk ShrinkByK(const TBitmap& shown, int k, From from)
{
    const int top = from == From::Bottom ? shown.Height() % k : 0;
    Shrunk result{TBitmap(shown.Width() / k, shown.Height() / k)};
    for (int y = 0; y < result.picture.Height(); ++y)
        for (int x = 0; x < result.picture.Width(); ++x)
            result.picture.SetPixel(x, y, shown.Pixel(x * k, top + y * k));
    for (int y = 0; y < result.picture.Height() * k; ++y)
        for (int x = 0; x < result.picture.Width() * k; ++x)
            if (shown.Pixel(x, top + y) != result.picture.Pixel(x / k, y / k) && result.uneven++ == 0) {
                result.firstX = x;
                result.firstY = y;
            }
    return result;
}

}  // namespace ScaledPicture
