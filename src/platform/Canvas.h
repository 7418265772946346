#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "SystemFont.h"

#include <string_view>

// A solid brush fills; a clear one leaves what lies under text as it is.
enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(TSize, TSize) = default;
};

// The drawing state of one bitmap: a solid brush and the desktop's default
// 8-point interface font. The state outlives resizes of the bitmap.
class TCanvas final {
public:
    explicit TCanvas(TBitmap& target) : bitmap(&target) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TFont Font;

    TBitmap& Bitmap() { return *bitmap; }
    const TBitmap& Bitmap() const { return *bitmap; }

    void FillRect(const TRect& area) { bitmap->FillRect(area, Brush.Color); }
    void CopyRect(int x, int y, const TBitmap& source, const TRect& sourceArea)
    {
        bitmap->CopyRect(x, y, source, sourceArea);
    }
    void Draw(int x, int y, const TBitmap& source) { bitmap->Draw(x, y, source); }

    // Writes UTF-8 text with its top-left corner at (x, y). A solid brush
    // gives it an opaque background in the brush colour that covers exactly
    // the text's extent.
    void TextOut(int x, int y, std::string_view text);
    TSize TextExtent(std::string_view text) const;

private:
    TBitmap* bitmap;
};
