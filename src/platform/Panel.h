#pragma once

#include "Color.h"
#include "Control.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TAlign { alNone, alTop };

// Draws a 3-D frame of the given width inside area: top and left edges in
// one colour, bottom and right in the other, each ring one pixel further in.
void Frame3D(TBitmap& target, TRect area, TColor topLeft, TColor bottomRight, int width, const TRect& clip);

// A flat control with up to two bevels, outer and inner, that holds others.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner) : TWinControl(owner) {}

    TColor Color = clBtnFace;
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    TBevelCut BevelInner = TBevelCut::bvNone;
    int BevelWidth = 1;
    TAlign Align = TAlign::alNone;

    int ClientWidth() const { return Width(); }

protected:
    void PaintBackground(TBitmap& target, int x, int y, const TRect& clip) const override;
};
