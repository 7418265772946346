#include "Image.h"

TCanvas& TImage::Canvas()
{
    if (picture.IsEmpty())
        picture = TBitmap(Width(), Height(), clWhite);
    return canvas;
}

void TImage::PaintTo(TBitmap& target, int x, int y, const TRect& clip) const
{
    const TRect shown = TRect{x, y, std::min(Width(), picture.Width()), std::min(Height(), picture.Height())}
                            .Intersected(clip);
    if (shown.IsEmpty())
        return;
    target.CopyRect(shown.left, shown.top, picture,
                    TRect{shown.left - x, shown.top - y, shown.width, shown.height});
}
