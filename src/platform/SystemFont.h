#pragma once

#include <array>
#include <cstdint>

// The desktop's default interface font at 8 points, built in as a bitmap
// font so that the board's numbers are the same pixels on every machine.
// It holds what the game writes: the digits, in a regular and a bold face.
struct TGlyph {
    int advance = 0;                        // pixels from this glyph to the next
    std::array<std::uint16_t, 13> rows{};   // bit x set = pixel (x, row) is ink
};

namespace SystemFont {

inline constexpr int Height = 13;  // cell height of the 8-point face at 96 dpi

// nullptr for a character the font does not have; such characters take no room.
const TGlyph* Glyph(char c, bool bold);

}  // namespace SystemFont
