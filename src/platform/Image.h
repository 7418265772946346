#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Control.h"

#include <algorithm>

// A control that shows one bitmap, unscaled, at its top-left corner. Where
// the bitmap is smaller than the control, the parent shows through.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner) : TControl(owner) {}

    // The picture's drawing surface. A picture that has no bitmap yet gets
    // one of the control's size, all white, at its first use.
    TCanvas& Canvas();

    // The picture itself, for resizing and reading; empty until first drawn.
    TBitmap& Picture() { return picture; }
    const TBitmap& Picture() const { return picture; }

    void PaintTo(TBitmap& target, int x, int y, const TRect& clip) const override;
    TRect OpaqueRect() const override
    {
        return TRect{Left(), Top(), std::min(Width(), picture.Width()), std::min(Height(), picture.Height())};
    }

private:
    TBitmap picture;
    TCanvas canvas{picture};
};
