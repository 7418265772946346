#include "Panel.h"

void Frame3D(TBitmap& target, TRect area, TColor topLeft, TColor bottomRight, int width, const TRect& clip)
{
    auto line = [&](TRect r, TColor c) { target.FillRect(r.Intersected(clip), c); };
    for (int ring = 0; ring < width && !area.IsEmpty(); ++ring) {
        const int w = area.width;
        const int h = area.height;
        line(TRect{area.left, area.top, w - 1, 1}, topLeft);
        line(TRect{area.left, area.top, 1, h}, topLeft);
        line(TRect{area.Right() - 1, area.top, 1, h}, bottomRight);
        // The bottom edge is drawn last, so the bottom-left corner is dark.
        line(TRect{area.left, area.Bottom() - 1, w, 1}, bottomRight);
        area = TRect{area.left + 1, area.top + 1, w - 2, h - 2};
    }
}

namespace {

void BevelColours(TBevelCut cut, TColor& topLeft, TColor& bottomRight)
{
    topLeft = cut == TBevelCut::bvRaised ? clBtnHighlight : clBtnShadow;
    bottomRight = cut == TBevelCut::bvRaised ? clBtnShadow : clBtnHighlight;
}

}  // namespace

void TPanel::PaintBackground(TBitmap& target, int x, int y, const TRect& clip) const
{
    TRect area{x, y, Width(), Height()};
    TColor light, dark;
    if (BevelOuter != TBevelCut::bvNone) {
        BevelColours(BevelOuter, light, dark);
        Frame3D(target, area, light, dark, BevelWidth, clip);
        area = TRect{area.left + BevelWidth, area.top + BevelWidth, area.width - 2 * BevelWidth,
                     area.height - 2 * BevelWidth};
    }
    if (BevelInner != TBevelCut::bvNone) {
        BevelColours(BevelInner, light, dark);
        Frame3D(target, area, light, dark, BevelWidth, clip);
        area = TRect{area.left + BevelWidth, area.top + BevelWidth, area.width - 2 * BevelWidth,
                     area.height - 2 * BevelWidth};
    }
    target.FillRect(area.Intersected(clip), Color);
}
