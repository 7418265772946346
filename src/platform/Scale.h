#pragma once

#include "platform/Rect.h"

// How many device pixels show one game pixel. The game is pixel art: a
// fraction would blur it or make its squares uneven, so the answer is always
// a whole number, at least 1.

// The scale for a screen of this device pixel ratio (96 DPI is 1): the
// nearest whole number, halves rounded up, so that 125 % stays at 1 and 150 %
// goes to 2, as the desktop hosts have always done.
int WholeScale(double ratio);

// The largest scale not above WholeScale(ratio) at which a picture of
// width x height game pixels fits a room of roomWidth x roomHeight device
// pixels; 1 when even that does not fit, since a game pixel cannot be smaller.
int FittingScale(double ratio, int width, int height, double roomWidth, double roomHeight);

// The screen rule every host shows a form by: k device pixels a game pixel,
// and the conversions both ways. Hosts keep one and ask it, rather than
// multiplying and dividing on their own.
class TScreenScale final {
public:
    constexpr TScreenScale() = default;
    // The scale for a screen of this device pixel ratio.
    static TScreenScale ForRatio(double ratio) { return TScreenScale(WholeScale(ratio)); }
    // The scale for a screen of this many dots per inch (96 is a ratio of 1).
    static TScreenScale ForDpi(int dpi) { return ForRatio(dpi / 96.0); }
    // The largest scale at which a width x height picture fits the room.
    static TScreenScale Fitting(double ratio, int width, int height, double roomWidth, double roomHeight)
    {
        return TScreenScale(FittingScale(ratio, width, height, roomWidth, roomHeight));
    }

    constexpr int Factor() const { return k; }

    // The game pixel under a device pixel. Points left of or above the
    // picture stay outside it: the division rounds down, not towards zero.
    constexpr int ToGame(int device) const { return device >= 0 ? device / k : -((-device + k - 1) / k); }
    // The game pixel under a point given in fractional device pixels.
    int ToGame(double device) const;

    constexpr int ToDevice(int game) const { return game * k; }
    constexpr TRect ToDevice(const TRect& game) const
    {
        return TRect{game.left * k, game.top * k, game.width * k, game.height * k};
    }

    friend constexpr bool operator==(TScreenScale, TScreenScale) = default;

private:
    constexpr explicit TScreenScale(int factor) : k(factor < 1 ? 1 : factor) {}
    int k = 1;
};
