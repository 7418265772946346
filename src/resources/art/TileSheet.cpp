#include "Art.h"

#include "PixelArt.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

// The seven board tiles, each drawn as its own 16 x 16 block and placed side
// by side. Key: '.' silver, 'w' white, 'g' grey, '#' black, 'r' red.

namespace {

constexpr int TileSize = 16;

TBitmap Tile(std::initializer_list<std::string_view> rows, TColor silver = clSilver)
{
    return DecodePixelArt(rows, {{'.', silver}, {'w', clWhite}, {'g', clGray}, {'#', clBlack}, {'r', clRed}});
}

TBitmap Covered()
{
    return Tile({
        "wwwwwwwwwwwwwggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "w............ggg",
        "gggggggggggggggg",
        "gggggggggggggggg",
        "gggggggggggggggg",
    });
}

TBitmap Opened()
{
    return Tile({
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "...............g",
        "gggggggggggggggg",
    });
}

// The exploded mine is this same picture with a red field, so both come from
// one drawing and cannot drift apart.
TBitmap Mine(TColor field)
{
    return Tile(
        {
            "...............g",
            ".......#.......g",
            ".......#.......g",
            "...#.#####.#...g",
            "....#######....g",
            "...##ww#####...g",
            "...##ww#####...g",
            ".#############.g",
            "...#########...g",
            "...#########...g",
            "....#######....g",
            "...#.#####.#...g",
            ".......#.......g",
            ".......#.......g",
            "...............g",
            "gggggggggggggggg",
        },
        field);
}

TBitmap WrongFlag()
{
    return Tile({
        "...............g",
        ".......#.......g",
        "..rr...#....rr.g",
        "...rr#####.rr..g",
        "....rr####rr...g",
        "...##rr##rr#...g",
        "...##wrrrr##...g",
        ".######rr#####.g",
        "...####rr###...g",
        "...###rrrr##...g",
        "....#rr##rr....g",
        "...#rr####rr...g",
        "...rr..#...rr..g",
        "..rr...#....rr.g",
        "...............g",
        "gggggggggggggggg",
    });
}

TBitmap Flag()
{
    return Tile({
        "wwwwwwwwwwwwwwwg",
        "wwwwwwwwwwwwwwgg",
        "ww............gg",
        "ww.....rr.....gg",
        "ww...rrrr.....gg",
        "ww..rrrrr.....gg",
        "ww...rrrr.....gg",
        "ww.....rr.....gg",
        "ww......#.....gg",
        "ww......#.....gg",
        "ww....####....gg",
        "ww..########..gg",
        "ww..########..gg",
        "ww............gg",
        "wggggggggggggggg",
        "gggggggggggggggg",
    });
}

TBitmap QuestionMark()
{
    return Tile({
        "wwwwwwwwwwwwwwwg",
        "wwwwwwwwwwwwwwgg",
        "ww............gg",
        "ww....####....gg",
        "ww...##..##...gg",
        "ww...##..##...gg",
        "ww......##....gg",
        "ww.....##.....gg",
        "ww.....##.....gg",
        "ww.....##.....gg",
        "ww............gg",
        "ww.....##.....gg",
        "ww.....##.....gg",
        "ww............gg",
        "wggggggggggggggg",
        "gggggggggggggggg",
    });
}

}  // namespace

TBitmap Art::TileSheet()
{
    const TBitmap tiles[] = {Covered(), Opened(), Mine(clSilver), Mine(clRed), WrongFlag(), Flag(), QuestionMark()};
    TBitmap sheet(TileSize * static_cast<int>(std::size(tiles)), TileSize);
    int x = 0;
    for (const TBitmap& tile : tiles) {
        sheet.Draw(x, 0, tile);
        x += TileSize;
    }
    return sheet;
}
