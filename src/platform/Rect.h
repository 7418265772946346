#pragma once

#include <algorithm>

struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int x, int y) const
    {
        return x >= left && x < Right() && y >= top && y < Bottom();
    }
    constexpr bool ContainsRect(const TRect& o) const
    {
        return !o.IsEmpty() && o.left >= left && o.top >= top && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
    constexpr TRect Intersected(const TRect& o) const
    {
        const int l = std::max(left, o.left);
        const int t = std::max(top, o.top);
        const int r = std::min(Right(), o.Right());
        const int b = std::min(Bottom(), o.Bottom());
        return TRect{l, t, std::max(0, r - l), std::max(0, b - t)};
    }
    constexpr TRect Translated(int dx, int dy) const { return TRect{left + dx, top + dy, width, height}; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
