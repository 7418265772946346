#include "PixelArt.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void BadPicture(const char* what, int row)
{
    std::fprintf(stderr, "dreloT: built-in picture is malformed (%s, row %d)\n", what, row);
    std::abort();
}

}  // namespace

TBitmap DecodePixelArt(std::initializer_list<std::string_view> rows, std::initializer_list<TPaletteKey> key)
{
    const int width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    TBitmap picture(width, static_cast<int>(rows.size()));
    int y = 0;
    for (std::string_view row : rows) {
        if (static_cast<int>(row.size()) != width)
            BadPicture("row length", y);
        for (int x = 0; x < width; ++x) {
            const TPaletteKey* entry = nullptr;
            for (const TPaletteKey& k : key)
                if (k.symbol == row[x])
                    entry = &k;
            if (!entry)
                BadPicture("unknown symbol", y);
            picture.SetPixel(x, y, entry->colour);
        }
        ++y;
    }
    return picture;
}
