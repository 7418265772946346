#include "Art.h"

#include "PixelArt.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr int FaceSize = 17;

// '.' is the button-face ground that shows round the face, 'o' softens the
// corners of the plus-shaped eyes.
TBitmap Face(std::initializer_list<std::string_view> rows)
{
    return DecodePixelArt(rows, {{'.', clSilver}, {'#', clBlack}, {'y', clYellow}, {'o', clOlive}});
}

TBitmap FaceSmile()
{
    return Face({
        "......#####......",
        "....##yyyyy##....",
        "...#yyyyyyyyy#...",
        "..#yyyyyyyyyyy#..",
        ".#yyyyyyyyyyyyy#.",
        ".#yyy##yyy##yyy#.",
        "#yyyy##yyy##yyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyy#yyyyyyy#yyy#",
        ".#yyy#yyyyy#yyy#.",
        ".#yyyy#####yyyy#.",
        "..#yyyyyyyyyyy#..",
        "...#yyyyyyyyy#...",
        "....##yyyyy##....",
        "......#####......",
    });
}

TBitmap FaceOh()
{
    return Face({
        "......#####......",
        "....##yyyyy##....",
        "...#yyyyyyyyy#...",
        "..#yyyyyyyyyyy#..",
        ".#yyyyyyyyyyyyy#.",
        ".#yyo#oyyyo#oyy#.",
        "#yyy###yyy###yyy#",
        "#yyyo#oyyyo#oyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyyyyy###yyyyyy#",
        ".#yyyy#yyy#yyyy#.",
        ".#yyyy#yyy#yyyy#.",
        "..#yyyy###yyyy#..",
        "...#yyyyyyyyy#...",
        "....##yyyyy##....",
        "......#####......",
    });
}

TBitmap FaceSad()
{
    return Face({
        "......#####......",
        "....##yyyyy##....",
        "...#yyyyyyyyy#...",
        "..#yyyyyyyyyyy#..",
        ".#yyyyyyyyyyyyy#.",
        ".#yyo#oyyyo#oyy#.",
        "#yyy###yyy###yyy#",
        "#yyyo#oyyyo#oyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyyyyyyyyyyyyyy#",
        "#yyyyy#####yyyyy#",
        ".#yyy#yyyyy#yyy#.",
        ".#yy#yyyyyyy#yy#.",
        "..#yyyyyyyyyyy#..",
        "...#yyyyyyyyy#...",
        "....##yyyyy##....",
        "......#####......",
    });
}

}  // namespace

TBitmap Art::FaceSheet()
{
    TBitmap sheet(3 * FaceSize, FaceSize, clSilver);
    sheet.Draw(0 * FaceSize, 0, FaceSmile());
    sheet.Draw(1 * FaceSize, 0, FaceOh());
    sheet.Draw(2 * FaceSize, 0, FaceSad());
    return sheet;
}
