#pragma once

#include "platform/Bitmap.h"

#include <initializer_list>
#include <string_view>

// Pictures are kept as text: one string per pixel row, one character per
// pixel, and a key that gives each character its colour. They read like the
// picture they make and are reviewed like code.
struct TPaletteKey {
    char symbol;
    TColor colour;
};

// Every row must be as long as the first and every character must be in the
// key; a picture that breaks this is a programming error and aborts at once.
TBitmap DecodePixelArt(std::initializer_list<std::string_view> rows, std::initializer_list<TPaletteKey> key);
