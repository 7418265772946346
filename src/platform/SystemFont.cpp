#include "SystemFont.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Digits stand on the baseline: their eight rows are cell rows 3 to 10,
// below an ascent of 11 and above a descent of 2.
constexpr int DigitTop = 3;
constexpr int DigitRows = 8;

// One glyph as text: '#' is ink, '.' is blank. The width of the rows is the
// glyph's advance, so the blank column on the right is the gap to the next.
struct TGlyphArt {
    char character;
    std::array<std::string_view, DigitRows> rows;
};

// Regular: 1-pixel strokes, 5 pixels of ink and a 1-pixel gap.
constexpr TGlyphArt RegularDigits[10] = {
    {'0', {".###..",
           "#...#.",
           "#...#.",
           "#...#.",
           "#...#.",
           "#...#.",
           "#...#.",
           ".###.."}},
    {'1', {"..#...",
           ".##...",
           "#.#...",
           "..#...",
           "..#...",
           "..#...",
           "..#...",
           "..#..."}},
    {'2', {".###..",
           "#...#.",
           "....#.",
           "...#..",
           "..#...",
           ".#....",
           "#.....",
           "#####."}},
    {'3', {".###..",
           "#...#.",
           "....#.",
           "..##..",
           "....#.",
           "....#.",
           "#...#.",
           ".###.."}},
    {'4', {"...#..",
           "..##..",
           ".#.#..",
           "#..#..",
           "#####.",
           "...#..",
           "...#..",
           "...#.."}},
    {'5', {"#####.",
           "#.....",
           "#.....",
           "####..",
           "....#.",
           "....#.",
           "#...#.",
           ".###.."}},
    {'6', {".###..",
           "#...#.",
           "#.....",
           "####..",
           "#...#.",
           "#...#.",
           "#...#.",
           ".###.."}},
    {'7', {"#####.",
           "....#.",
           "...#..",
           "...#..",
           "..#...",
           "..#...",
           ".#....",
           ".#...."}},
    {'8', {".###..",
           "#...#.",
           "#...#.",
           ".###..",
           "#...#.",
           "#...#.",
           "#...#.",
           ".###.."}},
    {'9', {".###..",
           "#...#.",
           "#...#.",
           "#...#.",
           ".####.",
           "....#.",
           "#...#.",
           ".###.."}},
};

// Bold: 2-pixel stems, 6 pixels of ink and a 1-pixel gap. The board writes
// its neighbour counts in this face, so these must read at a glance.
constexpr TGlyphArt BoldDigits[10] = {
    {'0', {".####..",
           "##..##.",
           "##..##.",
           "##..##.",
           "##..##.",
           "##..##.",
           "##..##.",
           ".####.."}},
    {'1', {"..##...",
           ".###...",
           "####...",
           "..##...",
           "..##...",
           "..##...",
           "..##...",
           "..##..."}},
    {'2', {".####..",
           "##..##.",
           "....##.",
           "...##..",
           "..##...",
           ".##....",
           "##.....",
           "######."}},
    {'3', {".####..",
           "##..##.",
           "....##.",
           "..###..",
           "....##.",
           "....##.",
           "##..##.",
           ".####.."}},
    {'4', {"...##..",
           "..###..",
           ".####..",
           "##.##..",
           "######.",
           "...##..",
           "...##..",
           "...##.."}},
    {'5', {"######.",
           "##.....",
           "##.....",
           "#####..",
           "....##.",
           "....##.",
           "##..##.",
           ".####.."}},
    {'6', {".####..",
           "##..##.",
           "##.....",
           "#####..",
           "##..##.",
           "##..##.",
           "##..##.",
           ".####.."}},
    {'7', {"######.",
           "....##.",
           "...##..",
           "...##..",
           "..##...",
           "..##...",
           ".##....",
           ".##...."}},
    {'8', {".####..",
           "##..##.",
           "##..##.",
           ".####..",
           "##..##.",
           "##..##.",
           "##..##.",
           ".####.."}},
    {'9', {".####..",
           "##..##.",
           "##..##.",
           "##..##.",
           ".#####.",
           "....##.",
           "##..##.",
           ".####.."}},
};

[[noreturn]] void BadGlyph(char character, const char* what)
{
    std::fprintf(stderr, "dreloT: built-in glyph '%c' is malformed (%s)\n", character, what);
    std::abort();
}

TGlyph Parse(const TGlyphArt& art)
{
    TGlyph glyph;
    glyph.advance = static_cast<int>(art.rows[0].size());
    if (glyph.advance > 16)
        BadGlyph(art.character, "wider than a row mask");
    for (int r = 0; r < DigitRows; ++r) {
        const std::string_view row = art.rows[r];
        if (static_cast<int>(row.size()) != glyph.advance)
            BadGlyph(art.character, "row length");
        for (int x = 0; x < glyph.advance; ++x) {
            if (row[x] == '#')
                glyph.rows[DigitTop + r] |= static_cast<std::uint16_t>(1u << x);
            else if (row[x] != '.')
                BadGlyph(art.character, "unknown symbol");
        }
    }
    return glyph;
}

std::array<TGlyph, 10> ParseDigits(const TGlyphArt (&art)[10])
{
    std::array<TGlyph, 10> digits;
    for (int d = 0; d < 10; ++d) {
        if (art[d].character != '0' + d)
            BadGlyph(art[d].character, "out of order");
        digits[d] = Parse(art[d]);
    }
    return digits;
}

}  // namespace

const TGlyph* SystemFont::Glyph(char c, bool bold)
{
    static const std::array<TGlyph, 10> regular = ParseDigits(RegularDigits);
    static const std::array<TGlyph, 10> boldFace = ParseDigits(BoldDigits);
    if (c < '0' || c > '9')
        return nullptr;
    return &(bold ? boldFace : regular)[c - '0'];
}
