#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Rect.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The desktop's default interface font at 8 points, built in as a bitmap
// font so that every text the game writes is the same pixels on every
// machine: printable ASCII and the Polish letters, in a regular and a bold
// face, on a 13-pixel line.
struct TGlyph {
    int advance = 0;                        // pixels from this glyph to the next
    std::array<std::uint16_t, 13> rows{};   // bit x set = pixel (x, row) is ink
};

namespace SystemFont {

inline constexpr int Height = 13;        // line height of the 8-point face at 96 dpi
inline constexpr int UnderlineRow = 11;  // the row just under the baseline

// nullptr for a character the font does not have; such characters take no room.
const TGlyph* Glyph(char32_t c, bool bold);

// The code points of UTF-8 text; a malformed sequence gives U+FFFD, which
// the font does not have.
std::u32string Decode(std::string_view utf8);

int TextWidth(std::string_view utf8, bool bold);

// Draws the ink of one line of text (and its underline, when the font has
// one), the line's top-left at (x, y), never outside clip. The background is
// left as it is.
void DrawLine(TBitmap& target, int x, int y, std::string_view utf8, const TFont& font, const TRect& clip);

// Breaks text at spaces into lines no wider than width, as a label that
// wraps does. A word wider than the width stands on a line of its own; the
// spaces at a break are dropped.
std::vector<std::string> WrapLines(std::string_view utf8, int width, bool bold);

}  // namespace SystemFont
