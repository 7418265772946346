#pragma once

#include "platform/SystemFont.h"

#include <map>

// The interface font as it is drawn: text that reads like the glyphs it
// makes, decoded here. Only the font writer (FontWriter.cpp) runs this at
// build time, to write the glyphs into the program as ready pixels
// (SystemFont.h), and the tests that hold the program's copy to the
// drawing. A malformed drawing aborts the writer, so it fails the build.
namespace FontArt {

// One typeface of the font: every glyph it has, by character.
using TTypeface = std::map<char32_t, TGlyph>;

struct TTypefaces {
    TTypeface regular;
    TTypeface bold;
};

TTypefaces Typefaces();

}  // namespace FontArt
