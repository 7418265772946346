#include "platform/Canvas.h"
#include "platform/SystemFont.h"
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int DigitTop = 3;
constexpr int DigitBottom = 10;

bool Ink(const TGlyph& g, int x, int y) { return x >= 0 && x < 16 && ((g.rows[y] >> x) & 1u); }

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
                EXPECT_EQ(g->rows[y] >> (face.advance - 1), 0u) << "ink in the gap column at y " << y;
            }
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

// Regular digits' strokes are one pixel wide, so ink never forms a 2 x 2
// block.
TEST(SystemFontTest, RegularDigitsHaveThinStrokes)
{
    for (char c = '0'; c <= '9'; ++c) {
        const TGlyph& regular = *SystemFont::Glyph(c, false);
        for (int y = 0; y + 1 < SystemFont::Height; ++y)
            for (int x = 0; x + 1 < regular.advance; ++x)
                EXPECT_FALSE(Ink(regular, x, y) && Ink(regular, x + 1, y) && Ink(regular, x, y + 1) &&
                             Ink(regular, x + 1, y + 1))
                    << "'" << c << "' regular has a thick spot at " << x << "," << y;
    }
}

// Every character a form or a menu of the game writes, and the rest of
// printable ASCII, in both faces.
const std::u32string Polish = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

std::u32string Covered()
{
    std::u32string all = Polish;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        all.push_back(c);
    return all;
}

TEST(SystemFontTest, CoversPrintableAsciiAndThePolishLetters)
{
    for (char32_t c : Covered())
        for (bool bold : {false, true}) {
            const TGlyph* g = SystemFont::Glyph(c, bold);
            ASSERT_NE(g, nullptr) << "U+" << std::hex << static_cast<unsigned>(c) << (bold ? " bold" : "");
            EXPECT_GT(g->advance, 0);
            // A blank column on the right keeps glyphs apart; only '_' runs on.
            for (int y = 0; y < SystemFont::Height && c != U'_'; ++y)
                EXPECT_FALSE(Ink(*g, g->advance - 1, y)) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    for (char32_t c : {U'\t', U'\n', U'\0', U'\x7F', U'€', U'é', char32_t{0xFFFD}})
        EXPECT_EQ(SystemFont::Glyph(c, false), nullptr) << std::hex << static_cast<unsigned>(c);
}

int TopRow(const TGlyph& g)
{
    for (int y = 0; y < SystemFont::Height; ++y)
        if (g.rows[y])
            return y;
    return -1;
}

int BottomRow(const TGlyph& g)
{
    for (int y = SystemFont::Height - 1; y >= 0; --y)
        if (g.rows[y])
            return y;
    return -1;
}

// Capitals and ascenders are 8 pixels tall, the lowercase body 6, all on
// the baseline under row 10; descenders go below it.
TEST(SystemFontTest, LettersStandOnTheBaseline)
{
    struct TCase {
        std::u32string letters;
        int top, bottom;
    };
    const TCase cases[] = {{U"ABCDEFGHIJKLMNOPRSTUVWXYZbdhkl", 3, 10},
                           {U"acemnorsuvwxz", 5, 10},
                           {U"gpqy", 5, 12},
                           {U"j", 3, 12},
                           {U"Q", 3, 11}};
    for (const TCase& c : cases)
        for (char32_t letter : c.letters) {
            const TGlyph& g = *SystemFont::Glyph(letter, false);
            EXPECT_EQ(TopRow(g), c.top) << static_cast<char>(letter);
            EXPECT_EQ(BottomRow(g), c.bottom) << static_cast<char>(letter);
        }
}

// Each Polish letter but ł and Ł is its base letter, unchanged, with a mark
// above it or a tail below it.
TEST(SystemFontTest, PolishLettersAreTheirBaseWithAMark)
{
    const std::u32string marked = U"ąćęńóśźżĄĆĘŃÓŚŹŻ";
    const std::u32string bases = U"acenoszzACENOSZZ";
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const TGlyph& letter = *SystemFont::Glyph(marked[i], false);
        const TGlyph& base = *SystemFont::Glyph(bases[i], false);
        SCOPED_TRACE(static_cast<char>(bases[i]));
        EXPECT_EQ(letter.advance, base.advance);
        bool mark = false;
        for (int y = 0; y < SystemFont::Height; ++y) {
            if (y >= TopRow(base) && y <= BottomRow(base)) {
                EXPECT_EQ(letter.rows[y], base.rows[y]) << "row " << y;
            } else {
                mark = mark || letter.rows[y] != 0;
            }
        }
        EXPECT_TRUE(mark);
    }
    EXPECT_NE(SystemFont::Glyph(U'ł', false)->rows, SystemFont::Glyph(U'l', false)->rows);
    EXPECT_NE(SystemFont::Glyph(U'Ł', false)->rows, SystemFont::Glyph(U'L', false)->rows);
}

// Every bold glyph is a pixel wider than its regular one, keeps all of its
// ink, and its stems are two wide, so no row has a lone pixel of ink.
TEST(SystemFontTest, BoldIsWiderAndHasNoHairline)
{
    for (char32_t c : Covered()) {
        SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
        const TGlyph& regular = *SystemFont::Glyph(c, false);
        const TGlyph& bold = *SystemFont::Glyph(c, true);
        EXPECT_EQ(bold.advance, regular.advance + 1);
        for (int y = 0; y < SystemFont::Height; ++y)
            for (int x = 0; x < bold.advance; ++x) {
                EXPECT_FALSE(Ink(regular, x, y) && !Ink(bold, x, y)) << "regular ink lost at " << x << "," << y;
                EXPECT_FALSE(Ink(bold, x, y) && !Ink(bold, x - 1, y) && !Ink(bold, x + 1, y))
                    << "a hairline at " << x << "," << y;
            }
    }
}

// The bold digits are drawn by hand for the board, apart from the regular
// ones; they still look like those struck twice, one pixel apart.
TEST(SystemFontTest, BoldDigitsAreTheRegularOnesStruckTwice)
{
    for (char c = '0'; c <= '9'; ++c) {
        const TGlyph& regular = *SystemFont::Glyph(c, false);
        const TGlyph& bold = *SystemFont::Glyph(c, true);
        for (int y = 0; y < SystemFont::Height; ++y)
            EXPECT_EQ(bold.rows[y], (regular.rows[y] | regular.rows[y] << 1) & 0xFFFF)
                << "'" << c << "' row " << y;
    }
}

TEST(SystemFontTest, DecodesUtf8AndMarksWhatIsMalformed)
{
    constexpr char32_t Bad = 0xFFFD;
    struct TCase {
        const char* text;
        std::u32string code;
    };
    const TCase cases[] = {{"ok", U"ok"},
                           {"ogólnego", U"ogólnego"},
                           {"Ź€", U"Ź€"},
                           {"\xC3", {Bad}},               // cut short
                           {"a\xC3z", {U'a', Bad, U'z'}},  // a lead byte with no follower
                           {"\xC0\xAF", {Bad, Bad}},       // overlong
                           {"\xED\xA0\x80", {Bad, Bad, Bad}},  // a surrogate
                           {"\xFF", {Bad}}};
    for (const TCase& c : cases)
        EXPECT_EQ(SystemFont::Decode(c.text), c.code) << c.text;
}

TEST(SystemFontTest, WrapsAtSpacesWithinTheWidth)
{
    const int word = SystemFont::TextWidth("kod", false);
    const int space = SystemFont::TextWidth(" ", false);
    struct TCase {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const TCase cases[] = {{"kod kod", 2 * word + space, {"kod kod"}},
                           {"kod kod", 2 * word + space - 1, {"kod", "kod"}},
                           {"kod  kod kod", 2 * word + 2 * space, {"kod  kod", "kod"}},
                           {"kod", 1, {"kod"}},
                           {"", 10, {""}}};
    for (const TCase& c : cases)
        EXPECT_EQ(SystemFont::WrapLines(c.text, c.width, false), c.lines) << c.text << " in " << c.width;
}

// The board writes a count with its top-left at the cell's top-left on an
// opaque box in the brush colour that covers the text's extent and no more.
TEST(SystemFontTest, TextOutPaintsTheExtentAndNothingElse)
{
    const TColor ground = clGray;
    TBitmap target(30, 20, ground);
    TCanvas canvas(target);
    canvas.Brush.Color = clSilver;
    canvas.Font.Color = clBlue;
    canvas.Font.Bold = true;

    const std::string text = "18";
    const TSize extent = canvas.TextExtent(text);
    EXPECT_EQ(extent, (TSize{14, SystemFont::Height}));
    const TRect box{3, 2, extent.width, extent.height};
    canvas.TextOut(box.left, box.top, text);

    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const TColor c = target.Pixel(x, y);
            if (!box.Contains(x, y)) {
                EXPECT_EQ(c, ground) << "outside the extent at " << x << "," << y;
                continue;
            }
            const int col = x - box.left;
            const TGlyph& g = *SystemFont::Glyph(text[col / 7], true);
            EXPECT_EQ(c, Ink(g, col % 7, y - box.top) ? clBlue : clSilver) << "at " << x << "," << y;
        }
}

TEST(SystemFontTest, CharactersTheFontLacksTakeNoRoom)
{
    TBitmap target(20, 15, clGray);
    TCanvas canvas(target);
    EXPECT_EQ(canvas.TextExtent("\t7€\xFF"), canvas.TextExtent("7"));
    EXPECT_EQ(canvas.TextExtent("").width, 0);
}

}  // namespace
