// Writes the program's icon as a Windows icon file (one 32 x 32 picture,
// 32 bits a pixel), the page's icon. Run by the build under Node.

#include "resources/Sprites.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32(std::vector<std::uint8_t>& out, unsigned v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

std::vector<std::uint8_t> iconFile(const TBitmap& picture)
{
    const unsigned w = picture.Width();
    const unsigned h = picture.Height();
    const unsigned maskRow = (w + 31) / 32 * 4;
    const unsigned imageSize = 40 + w * h * 4 + maskRow * h;
    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, 1);  // one picture
    out.push_back(w);
    out.push_back(h);
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // planes
    put16(out, 32);  // bits a pixel
    put32(out, imageSize);
    put32(out, 6 + 16);
    // The picture as a bitmap of twice its height: colours, then the mask.
    put32(out, 40);
    put32(out, w);
    put32(out, h * 2);
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (int y = static_cast<int>(h) - 1; y >= 0; --y)
        for (unsigned x = 0; x < w; ++x) {
            const TColor c = picture.Pixel(static_cast<int>(x), y);
            out.insert(out.end(), {c.b, c.g, c.r, 0xff});
        }
    out.insert(out.end(), maskRow * h, 0);  // every pixel opaque
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const std::vector<std::uint8_t> bytes = iconFile(ProgramIcon());
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
