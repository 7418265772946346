#pragma once

#include "Bitmap.h"
#include "Rect.h"
#include "SystemFont.h"

#include <string>
#include <string_view>
#include <vector>

// Text set in the built-in font (SystemFont.h): UTF-8 decoded, measured,
// drawn and broken into lines.
namespace SystemFont {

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
