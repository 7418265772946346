#include "Canvas.h"

#include "SystemFont.h"

TSize TCanvas::TextExtent(std::string_view text) const
{
    int width = 0;
    for (char c : text)
        if (const TGlyph* glyph = SystemFont::Glyph(c, Font.Bold))
            width += glyph->advance;
    return TSize{width, SystemFont::Height};
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    const TSize extent = TextExtent(text);
    bitmap->FillRect(TRect{x, y, extent.width, extent.height}, Brush.Color);
    int penX = x;
    for (char c : text) {
        const TGlyph* glyph = SystemFont::Glyph(c, Font.Bold);
        if (!glyph)
            continue;
        for (int row = 0; row < SystemFont::Height; ++row)
            for (int col = 0; col < glyph->advance; ++col)
                if (glyph->rows[row] & (1u << col))
                    bitmap->SetPixel(penX + col, y + row, Font.Color);
        penX += glyph->advance;
    }
}
