#include "resources/Sprites.h"

#include <gtest/gtest.h>

namespace {

constexpr int CellW = 14;
constexpr int CellH = 19;

constexpr TColor Lit = RGB(0x52, 0xC6, 0xFF);  // light blue, with a white line along the segment
constexpr TColor Slate = RGB(0x31, 0x5A, 0x6B);
constexpr TColor SlateOfOne = RGB(0x39, 0x5A, 0x6B);
constexpr TColor MiddleOfZero = RGB(0x4A, 0x7B, 0x94);

// How each digit looks, as a seven-segment display shows it: the strokes it
// lights ('_' a bar, '|' an upright) in three rows of three places, and the
// slate its unlit segments are dimmed to. The 1 and the 0's middle bar have
// slates of their own.
struct TDigitLook {
    const char* rows[3];
    TColor unlit;
};

const TDigitLook Looks[10] = {
    {{" _ ", "| |", "|_|"}, MiddleOfZero},
    {{"   ", "  |", "  |"}, SlateOfOne},
    {{" _ ", " _|", "|_ "}, Slate},
    {{" _ ", " _|", " _|"}, Slate},
    {{"   ", "|_|", "  |"}, Slate},
    {{" _ ", "|_ ", " _|"}, Slate},
    {{" _ ", "|_ ", "|_|"}, Slate},
    {{" _ ", "  |", "  |"}, Slate},
    {{" _ ", "|_|", "|_|"}, Slate},
    {{" _ ", "|_|", " _|"}, Slate},
};

// Where each place of that picture lies in a cell. The zones keep clear of
// the seams between segments, so every coloured pixel in a zone is that
// segment's.
struct TSegment {
    int row;
    int place;
    TRect zone;
    const char* name;
};

const TSegment Segments[] = {
    {0, 1, {4, 1, 7, 3}, "top bar"},     {1, 2, {10, 3, 3, 5}, "upper right"}, {2, 2, {10, 10, 3, 5}, "lower right"},
    {2, 1, {4, 14, 7, 3}, "bottom bar"}, {2, 0, {2, 10, 3, 5}, "lower left"},  {1, 0, {2, 3, 3, 5}, "upper left"},
    {1, 1, {4, 7, 7, 3}, "middle bar"},
};

bool LitIn(int digit, const TSegment& s) { return Looks[digit].rows[s.row][s.place] != ' '; }
bool IsBar(const TSegment& s) { return s.place == 1; }
bool IsMiddleBar(const TSegment& s) { return IsBar(s) && s.row == 1; }

const TBitmap& Sheet()
{
    static const TBitmap sheet = DigitSheet();
    return sheet;
}

TEST(DigitSheet, IsTenCellsOf14By19)
{
    EXPECT_EQ(Sheet().Width(), 10 * CellW);
    EXPECT_EQ(Sheet().Height(), CellH);
}

TEST(DigitSheet, MarginOfEveryCellIsBlack)
{
    for (int d = 0; d < 10; ++d) {
        const int left = d * CellW;
        for (int y = 0; y < CellH; ++y)
            for (int x : {0, 1, 13})
                EXPECT_EQ(Sheet().Pixel(left + x, y), clBlack) << "digit " << d << " at " << x << "," << y;
        for (int x = 0; x < CellW; ++x)
            for (int y : {0, 17, 18})
                EXPECT_EQ(Sheet().Pixel(left + x, y), clBlack) << "digit " << d << " at " << x << "," << y;
    }
}

TEST(DigitSheet, UsesOnlyTheDigitColours)
{
    for (int y = 0; y < Sheet().Height(); ++y)
        for (int x = 0; x < Sheet().Width(); ++x) {
            const TColor c = Sheet().Pixel(x, y);
            EXPECT_TRUE(c == clBlack || c == Lit || c == clWhite || c == Slate || c == SlateOfOne ||
                        c == MiddleOfZero)
                << "at " << x << "," << y;
        }
}

// Every cell shows all seven segments: a lit one in light blue with a white
// line along it (none on the middle bar), an unlit one all in its dim slate.
TEST(DigitSheet, EachSegmentIsLitOrDimAsTheDigitLooks)
{
    for (int d = 0; d < 10; ++d) {
        for (const TSegment& s : Segments) {
            const bool lit = LitIn(d, s);
            const TColor body = lit ? Lit : Looks[d].unlit;
            SCOPED_TRACE(::testing::Message() << "digit " << d << ", " << s.name);

            int bodyPixels = 0;
            int whitePixels = 0;
            int firstWhiteX = -1;
            int firstWhiteY = -1;
            bool whiteInOneLine = true;
            for (int y = s.zone.top; y < s.zone.Bottom(); ++y)
                for (int x = s.zone.left; x < s.zone.Right(); ++x) {
                    const TColor c = Sheet().Pixel(d * CellW + x, y);
                    if (c == body) {
                        ++bodyPixels;
                    } else if (c == clWhite) {
                        if (whitePixels++ == 0) {
                            firstWhiteX = x;
                            firstWhiteY = y;
                        }
                        whiteInOneLine = whiteInOneLine && (IsBar(s) ? y == firstWhiteY : x == firstWhiteX);
                    } else {
                        EXPECT_EQ(c, clBlack) << "stray colour at " << x << "," << y;
                    }
                }

            EXPECT_GE(bodyPixels, 6);
            if (lit && !IsMiddleBar(s)) {
                EXPECT_GE(whitePixels, 3);
                EXPECT_TRUE(whiteInOneLine) << "the highlight is one line along the segment";
            } else {
                EXPECT_EQ(whitePixels, 0);
            }
        }
    }
}

}  // namespace
