#include "Art.h"

#include "PixelArt.h"

#include <string_view>

namespace {

constexpr int CellWidth = 14;
constexpr int CellHeight = 19;

constexpr TColor LitSegment = RGB(0x52, 0xC6, 0xFF);
constexpr TColor Highlight = RGB(0xFF, 0xFF, 0xFF);
constexpr TColor DimSegment = RGB(0x31, 0x5A, 0x6B);
// The 1 and the unlit middle bar of the 0 were painted in slightly
// different slates; kept so the counters look as they always did.
constexpr TColor DimSegmentOfOne = RGB(0x39, 0x5A, 0x6B);
constexpr TColor DimMiddleOfZero = RGB(0x4A, 0x7B, 0x94);

constexpr std::string_view LitSegments[10] = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

bool IsLit(int digit, char segment) { return LitSegments[digit].find(segment) != std::string_view::npos; }

TColor Unlit(int digit, char segment)
{
    if (digit == 1)
        return DimSegmentOfOne;
    if (digit == 0 && segment == 'g')
        return DimMiddleOfZero;
    return DimSegment;
}

TColor Body(int digit, char segment) { return IsLit(digit, segment) ? LitSegment : Unlit(digit, segment); }

// The white line along a lit segment; an unlit segment is dim all over.
TColor Shine(int digit, char segment) { return IsLit(digit, segment) ? Highlight : Unlit(digit, segment); }

// One layout serves all ten digits: each pixel names the segment it belongs
// to, lower case for the body and upper case for the highlight line down
// the segment's middle (the middle bar has none). Tapered ends leave a
// one-pixel diagonal seam where two segments meet.
TBitmap DigitCell(int d)
{
    return DecodePixelArt(
        {
            "..............",
            "...aaaaaaaaa..",
            "..f.aAAAAAa.b.",
            "..ff.aaaaa.bb.",
            "..fFf.....bBb.",
            "..fFf.....bBb.",
            "..fFf.....bBb.",
            "..ff.ggggg.bb.",
            "....ggggggg...",
            "..ee.ggggg.cc.",
            "..eEe.....cCc.",
            "..eEe.....cCc.",
            "..eEe.....cCc.",
            "..eEe.....cCc.",
            "..ee.ddddd.cc.",
            "..e.dDDDDDd.c.",
            "...ddddddddd..",
            "..............",
            "..............",
        },
        {
            {'.', clBlack},
            {'a', Body(d, 'a')}, {'A', Shine(d, 'a')},
            {'b', Body(d, 'b')}, {'B', Shine(d, 'b')},
            {'c', Body(d, 'c')}, {'C', Shine(d, 'c')},
            {'d', Body(d, 'd')}, {'D', Shine(d, 'd')},
            {'e', Body(d, 'e')}, {'E', Shine(d, 'e')},
            {'f', Body(d, 'f')}, {'F', Shine(d, 'f')},
            {'g', Body(d, 'g')},
        });
}

}  // namespace

TBitmap Art::DigitSheet()
{
    TBitmap sheet(10 * CellWidth, CellHeight, clBlack);
    for (int d = 0; d < 10; ++d)
        sheet.Draw(d * CellWidth, 0, DigitCell(d));
    return sheet;
}
