#include "Canvas.h"

#include "SystemFont.h"
#include "TextLayout.h"

TSize TCanvas::TextExtent(std::string_view text) const
{
    return TSize{SystemFont::TextWidth(text, Font.Bold), SystemFont::Height};
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    if (Brush.Style == TBrushStyle::bsSolid) {
        const TSize extent = TextExtent(text);
        bitmap->FillRect(TRect{x, y, extent.width, extent.height}, Brush.Color);
    }
    SystemFont::DrawLine(*bitmap, x, y, text, Font, bitmap->Bounds());
}
