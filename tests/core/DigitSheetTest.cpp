/*
 * Checks the picture of the ten seven-segment digits pixel by pixel: its size, its black margins,
 * its palette and the look of each segment. Segments are sampled through zones, each compared with
 * a table of which ones a digit lights. The palette test covers the whole sheet, so it also
 * reaches the pixels that lie in no zone.
 */
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr int CellW = 14;
constexpr int CellH = 19;

constexpr TColor Black = RGB(0x00, 0x00, 0x00);
constexpr TColor Lit = RGB(0x52, 0xC6, 0xFF);
constexpr TColor White = RGB(0xFF, 0xFF, 0xFF);
constexpr TColor Dim = RGB(0x31, 0x5A, 0x6B);
constexpr TColor DimOne = RGB(0x39, 0x5A, 0x6B);
constexpr TColor DimZeroMiddle = RGB(0x4A, 0x7B, 0x94);

// Indexed by the digit: entry 7 is "abc", so its d, e, f and g must be dim.
constexpr std::string_view LitSegments[10] = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

// Where each segment lies inside a cell. The zones keep clear of the seams
// between segments, so every coloured pixel in a zone is that segment's.
struct TSegmentZone {
    char name;
    TRect zone;
    bool horizontal;
};

// A zone is left, top, width and height within one cell: b covers x 10 to 12 and y 3 to 7.
constexpr TSegmentZone Segments[] = {
    {'a', {4, 1, 7, 3}, true},   {'b', {10, 3, 3, 5}, false}, {'c', {10, 10, 3, 5}, false},
    {'d', {4, 14, 7, 3}, true},  {'e', {2, 10, 3, 5}, false}, {'f', {2, 3, 3, 5}, false},
    {'g', {4, 7, 7, 3}, true},
};

// The digit 1 has its own shade for every unlit segment; g is the only unlit segment of 0.
TColor ExpectedDim(int digit, char segment)
{
    if (digit == 1)
        return DimOne;
    if (digit == 0 && segment == 'g')
        return DimZeroMiddle;
    return Dim;
}

class DigitSheetTest : public ::testing::Test {
protected:
    TBitmap sheet = DigitSheet();
};

TEST_F(DigitSheetTest, IsTenCellsOf14By19)
{
    EXPECT_EQ(sheet.Width(), 10 * CellW);
    EXPECT_EQ(sheet.Height(), CellH);
}

// This leaves x 2 to 12 and y 1 to 16 of each cell for the segments.
TEST_F(DigitSheetTest, MarginOfEveryCellIsBlack)
{
    for (int d = 0; d < 10; ++d) {
        const int left = d * CellW;
        for (int y = 0; y < CellH; ++y)
            for (int x : {0, 1, 13})
                EXPECT_EQ(sheet.Pixel(left + x, y), Black) << "digit " << d << " at " << x << "," << y;
        for (int x = 0; x < CellW; ++x)
            for (int y : {0, 17, 18})
                EXPECT_EQ(sheet.Pixel(left + x, y), Black) << "digit " << d << " at " << x << "," << y;
    }
}

TEST_F(DigitSheetTest, UsesOnlyTheDigitColours)
{
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x) {
            const TColor c = sheet.Pixel(x, y);
            EXPECT_TRUE(c == Black || c == Lit || c == White || c == Dim || c == DimOne || c == DimZeroMiddle)
                << "at " << x << "," << y;
        }
}

// Every cell shows all seven segments: a lit one in light blue with a white
// line along it (none on the middle bar), an unlit one all in its dim slate.
TEST_F(DigitSheetTest, EachSegmentIsLitOrDimAsTheDigitNeedsIt)
{
    for (int d = 0; d < 10; ++d) {
        for (const TSegmentZone& s : Segments) {
            const bool lit = LitSegments[d].find(s.name) != std::string_view::npos;
            // The one colour expected besides white and black, so a dim pixel in a lit segment
            // counts as stray.
            const TColor body = lit ? Lit : ExpectedDim(d, s.name);
            SCOPED_TRACE(::testing::Message() << "digit " << d << ", segment " << s.name);

            int bodyPixels = 0;
            int whitePixels = 0;
            int firstWhiteX = -1;
            int firstWhiteY = -1;
            bool whiteInOneLine = true;
            for (int y = s.zone.top; y < s.zone.Bottom(); ++y)
                for (int x = s.zone.left; x < s.zone.Right(); ++x) {
                    const TColor c = sheet.Pixel(d * CellW + x, y);
                    if (c == body) {
                        ++bodyPixels;
                    } else if (c == White) {
                        if (whitePixels++ == 0) {
                            firstWhiteX = x;
                            firstWhiteY = y;
                        }
                        // The first white pixel fixes the line: later ones must share its y in a
                        // horizontal segment, its x in an upright one.
                        whiteInOneLine = whiteInOneLine && (s.horizontal ? y == firstWhiteY : x == firstWhiteX);
                    } else {
                        EXPECT_EQ(c, Black) << "stray colour at " << x << "," << y;
                    }
                }

            // A minimum, not an exact count, as black is allowed too: a zone holds 21 or 15
            // pixels.
            EXPECT_GE(bodyPixels, 6);
            if (lit && s.name != 'g') {
                // Needed beside the line check, which stays true when no white pixel is found.
                EXPECT_GE(whitePixels, 3);
                EXPECT_TRUE(whiteInOneLine) << "the highlight is one line along the segment";
            } else {
                EXPECT_EQ(whitePixels, 0);
            }
        }
    }
}

}  // namespace
