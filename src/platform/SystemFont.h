#pragma once

#include "Color.h"

#include <array>
#include <cstdint>

// The desktop's default interface font at 8 points, built in as a bitmap
// font so that every text the game writes is the same pixels on every
// machine: printable ASCII and the Polish letters, in a regular and a bold
// face, on a 13-pixel line. Its glyphs are drawn as text in
// platform/font and written into the program at build time, with the
// lookup below (BuiltInFont.cpp in the build tree).
struct TGlyph {
    int advance = 0;                        // pixels from this glyph to the next
    std::array<std::uint16_t, 13> rows{};   // bit x set = pixel (x, row) is ink
};

// How a text is set in the font: its colour, its face and its underline.
struct TFont {
    TColor Color = clWindowText;
    bool Bold = false;
    bool Underline = false;
};

namespace SystemFont {

inline constexpr int Height = 13;        // line height of the 8-point face at 96 dpi
inline constexpr int UnderlineRow = 11;  // the row just under the baseline

// nullptr for a character the font does not have; such characters take no room.
const TGlyph* Glyph(char32_t c, bool bold);

}  // namespace SystemFont
