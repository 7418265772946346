#include "Art.h"

#include "PixelArt.h"

// A black sea mine on a red field. Only red, black and white, all of them in
// the sixteen-colour palette that icon resources are written in.
TBitmap Art::ProgramIcon()
{
    return DecodePixelArt(
        {
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrr###rrrrrr##rrrrrr###rrrrrr",
        "rrrrrr###rrrrrr##rrrrrr###rrrrrr",
        "rrrrrr###rrr########rrr###rrrrrr",
        "rrrrrrrrrr############rrrrrrrrrr",
        "rrrrrrrrr##############rrrrrrrrr",
        "rrrrrrrrr##www#########rrrrrrrrr",
        "rrrrrrrr###www##########rrrrrrrr",
        "rrrrrrrr###www##########rrrrrrrr",
        "rrrrrrrr################rrrrrrrr",
        "rr############################rr",
        "rr############################rr",
        "rrrrrrrr################rrrrrrrr",
        "rrrrrrrr################rrrrrrrr",
        "rrrrrrrr################rrrrrrrr",
        "rrrrrrrrr##############rrrrrrrrr",
        "rrrrrrrrr##############rrrrrrrrr",
        "rrrrrrrrrr############rrrrrrrrrr",
        "rrrrrr###rrr########rrr###rrrrrr",
        "rrrrrr###rrrrrr##rrrrrr###rrrrrr",
        "rrrrrr###rrrrrr##rrrrrr###rrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrr##rrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        },
        {{'r', clRed}, {'#', clBlack}, {'w', clWhite}});
}

// The same mine drawn again for 16 x 16, where halving the big one would
// leave its spikes off centre; the taskbar and the title bar show this one.
TBitmap Art::ProgramIconSmall()
{
    return DecodePixelArt(
        {
        "rrrrrrrrrrrrrrrr",
        "rrrrrrr##rrrrrrr",
        "rrrrrrr##rrrrrrr",
        "rrr#rr####rr#rrr",
        "rrrr########rrrr",
        "rrrr#ww#####rrrr",
        "rrr##ww######rrr",
        "r##############r",
        "r##############r",
        "rrr##########rrr",
        "rrrr########rrrr",
        "rrrr########rrrr",
        "rrr#rr####rr#rrr",
        "rrrrrrr##rrrrrrr",
        "rrrrrrr##rrrrrrr",
        "rrrrrrrrrrrrrrrr",
        },
        {{'r', clRed}, {'#', clBlack}, {'w', clWhite}});
}
