/*
 * Checks the shape of the digit glyphs in both weights, then how the canvas measures and paints
 * text with them. The glyph tests read the row bit masks directly, so the painting test can use
 * the same masks to predict the colour of each pixel. Characters without a glyph come back as null
 * from the lookup and add nothing to a text's extent.
 */
#include "platform/Canvas.h"
#include "platform/SystemFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int DigitTop = 3;
constexpr int DigitBottom = 10;

// Bit x of a row is the pixel in column x, with the lowest bit leftmost. Columns outside 0 to 15
// count as blank, so callers may ask for the neighbour at -1; y is not checked and must be a valid
// row.
bool Ink(const TGlyph& g, int x, int y) { return x >= 0 && x < 16 && ((g.rows[y] >> x) & 1u); }

// The advance is the full step to the next character, blank gap column included.
struct TFaceCase {
    bool bold;
    int advance;
};

constexpr TFaceCase Faces[] = {{false, 6}, {true, 7}};

TEST(SystemFontTest, DigitsStandOnTheBaselineWithAGapColumn)
{
    for (TFaceCase face : Faces)
        for (char c = '0'; c <= '9'; ++c) {
            SCOPED_TRACE(::testing::Message() << "'" << c << "'" << (face.bold ? " bold" : " regular"));
            const TGlyph* g = SystemFont::Glyph(c, face.bold);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->advance, face.advance);
            for (int y = 0; y < SystemFont::Height; ++y) {
                if (y < DigitTop || y > DigitBottom) {
                    EXPECT_EQ(g->rows[y], 0u) << "ink outside the digit rows at y " << y;
                }
                // The shift drops the columns that may hold ink: regular digits keep to columns 0
                // to 4 and bold ones to 0 to 5.
                EXPECT_EQ(g->rows[y] >> (face.advance - 1), 0u) << "ink in the gap column at y " << y;
            }
            // Ink in both row 3 and row 10 makes the digit span 10 - 3 + 1 = 8 rows.
            EXPECT_NE(g->rows[DigitTop], 0u) << "8 pixels tall";
            EXPECT_NE(g->rows[DigitBottom], 0u) << "bottom row on the baseline";
        }
}

TEST(SystemFontTest, NoTwoDigitsLookAlike)
{
    for (TFaceCase face : Faces)
        for (char a = '0'; a <= '9'; ++a)
            for (char b = a + 1; b <= '9'; ++b)
                EXPECT_NE(SystemFont::Glyph(a, face.bold)->rows, SystemFont::Glyph(b, face.bold)->rows)
                    << a << " and " << b << (face.bold ? " bold" : " regular");
}

// Regular strokes are one pixel wide, so ink never forms a 2 x 2 block;
// bold stems are two wide, so no row has a lone pixel of ink.
TEST(SystemFontTest, StrokeWeightOfEachFace)
{
    for (char c = '0'; c <= '9'; ++c) {
        const TGlyph& regular = *SystemFont::Glyph(c, false);
        // Each block is tested from its top-left pixel, so the loops stop one short to keep y + 1
        // inside the glyph.
        for (int y = 0; y + 1 < SystemFont::Height; ++y)
            for (int x = 0; x + 1 < regular.advance; ++x)
                EXPECT_FALSE(Ink(regular, x, y) && Ink(regular, x + 1, y) && Ink(regular, x, y + 1) &&
                             Ink(regular, x + 1, y + 1))
                    << "'" << c << "' regular has a thick spot at " << x << "," << y;

        const TGlyph& bold = *SystemFont::Glyph(c, true);
        for (int y = 0; y < SystemFont::Height; ++y)
            for (int x = 0; x < bold.advance; ++x)
                EXPECT_FALSE(Ink(bold, x, y) && !Ink(bold, x - 1, y) && !Ink(bold, x + 1, y))
                    << "'" << c << "' bold has a hairline at " << x << "," << y;
    }
}

TEST(SystemFontTest, OnlyDigitsAreInTheFont)
{
    for (char c : {' ', '\0', '-', '/', ':', 'a', 'O'}) {
        EXPECT_EQ(SystemFont::Glyph(c, false), nullptr) << int(c);
        EXPECT_EQ(SystemFont::Glyph(c, true), nullptr) << int(c);
    }
}

// The board writes a count with its top-left at the cell's top-left on an
// opaque box in the brush colour that covers the text's extent and no more.
TEST(SystemFontTest, TextOutPaintsTheExtentAndNothingElse)
{
    // Three different colours let every pixel tell whether it was left alone, filled as box or
    // drawn as ink.
    const TColor ground = clGray;
    TBitmap target(30, 20, ground);
    TCanvas canvas(target);
    canvas.Brush.Color = clSilver;
    canvas.Font.Color = clBlue;
    canvas.Font.Bold = true;

    const std::string text = "18";
    const TSize extent = canvas.TextExtent(text);
    // Two bold digits of advance 7 give a width of 14.
    EXPECT_EQ(extent, (TSize{14, SystemFont::Height}));
    const TRect box{3, 2, extent.width, extent.height};
    canvas.TextOut(box.left, box.top, text);

    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const TColor c = target.Pixel(x, y);
            // Pixels outside must be skipped here, since their col could be negative or index past
            // the text.
            if (!box.Contains(x, y)) {
                EXPECT_EQ(c, ground) << "outside the extent at " << x << "," << y;
                continue;
            }
            const int col = x - box.left;
            // Dividing by the bold advance picks the digit and the remainder its column: x = 12
            // gives col 9, so column 2 of the 8.
            const TGlyph& g = *SystemFont::Glyph(text[col / 7], true);
            EXPECT_EQ(c, Ink(g, col % 7, y - box.top) ? clBlue : clSilver) << "at " << x << "," << y;
        }
}

TEST(SystemFontTest, CharactersTheFontLacksTakeNoRoom)
{
    TBitmap target(20, 15, clGray);
    TCanvas canvas(target);
    // The unknown letter and the space add no width, so only the 7 is measured.
    EXPECT_EQ(canvas.TextExtent("x7 "), canvas.TextExtent("7"));
    EXPECT_EQ(canvas.TextExtent("").width, 0);
}

}  // namespace
