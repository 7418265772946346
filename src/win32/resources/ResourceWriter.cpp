// Built for the build machine and run while building the Windows program:
// writes the program's icon and its version record as resources for windres,
// from the same pictures and data that the game itself shows.
//
//   resource_writer ICON.ico VERSION.rc

#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The sixteen colours icon resources are written in, in their usual order.
const TColor Palette[16] = {clBlack, clMaroon, clGreen, clOlive, RGB(0, 0, 128), RGB(128, 0, 128), RGB(0, 128, 128),
                            clSilver, clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};

struct Image {
    const TBitmap* picture;
    int scale;  // each pixel becomes a square of scale by scale
    int size() const { return picture->Width() * scale; }
};

class Bytes {
public:
    void u8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) { u8(v & 0xFF), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    void append(const Bytes& more) { data.insert(data.end(), more.data.begin(), more.data.end()); }
    std::size_t size() const { return data.size(); }
    std::vector<std::uint8_t> data;
};

int paletteIndex(TColor c)
{
    const auto it = std::find(std::begin(Palette), std::end(Palette), c);
    if (it == std::end(Palette)) {
        std::fprintf(stderr, "resource_writer: the icon has a colour outside the sixteen\n");
        std::exit(1);
    }
    return static_cast<int>(it - std::begin(Palette));
}

// One icon image: a 4-bit bitmap, its rows bottom up, and an AND mask of
// zeros, since the picture is opaque to its edges.
Bytes iconImage(const Image& image)
{
    const int size = image.size();
    const int colourRow = (size * 4 + 31) / 32 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    Bytes b;
    b.u32(40);
    b.u32(static_cast<std::uint32_t>(size));
    b.u32(static_cast<std::uint32_t>(size * 2));  // the colours and the mask
    b.u16(1);
    b.u16(4);
    b.u32(0);
    b.u32(static_cast<std::uint32_t>((colourRow + maskRow) * size));
    for (int i = 0; i < 4; ++i)
        b.u32(0);
    for (TColor c : Palette)
        b.u8(c.b), b.u8(c.g), b.u8(c.r), b.u8(0);
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRow), 0);
        for (int x = 0; x < size; ++x) {
            const int index = paletteIndex(image.picture->Pixel(x / image.scale, y / image.scale));
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
        b.data.insert(b.data.end(), row.begin(), row.end());
    }
    b.data.insert(b.data.end(), static_cast<std::size_t>(maskRow * size), 0);
    return b;
}

Bytes iconFile(const std::vector<Image>& images)
{
    Bytes head;
    head.u16(0);
    head.u16(1);  // an icon
    head.u16(static_cast<unsigned>(images.size()));
    Bytes bodies;
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const Image& image : images) {
        const Bytes body = iconImage(image);
        head.u8(image.size() % 256);  // 0 stands for 256
        head.u8(image.size() % 256);
        head.u8(16);
        head.u8(0);
        head.u16(1);
        head.u16(4);
        head.u32(static_cast<std::uint32_t>(body.size()));
        head.u32(offset);
        offset += static_cast<std::uint32_t>(body.size());
        bodies.append(body);
    }
    head.append(bodies);
    return head;
}

std::string joined(const std::array<int, 4>& parts)
{
    return std::to_string(parts[0]) + "," + std::to_string(parts[1]) + "," + std::to_string(parts[2]) + "," +
           std::to_string(parts[3]);
}

// A resource script string: quotes doubled, backslashes escaped.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string versionScript()
{
    char block[16];
    std::snprintf(block, sizeof block, "%04X%04X", VersionInfo::Language, VersionInfo::CodePage);
    std::string rc = "1 VERSIONINFO\n";
    rc += "FILEVERSION " + joined(VersionInfo::FileVersion) + "\n";
    rc += "PRODUCTVERSION " + joined(VersionInfo::ProductVersion) + "\n";
    rc += "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\n";
    rc += "FILEOS 0x4\n";    // VOS__WINDOWS32
    rc += "FILETYPE 0x1\n";  // VFT_APP
    rc += "FILESUBTYPE 0x0\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n";
    rc += "    BLOCK \"" + std::string(block) + "\"\n    BEGIN\n";
    for (const TVersionString& s : VersionInfo::Strings)
        rc += "      VALUE " + quoted(s.key) + ", " + quoted(s.value) + "\n";
    rc += "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n";
    rc += "    VALUE \"Translation\", " + std::to_string(VersionInfo::Language) + ", " +
          std::to_string(VersionInfo::CodePage) + "\n";
    rc += "  END\nEND\n";
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.ico VERSION.rc\n", argv[0]);
        return 2;
    }
    const TBitmap big = ProgramIcon();
    const TBitmap small = ProgramIconSmall();
    // Whole-number scalings only: 48 is the small picture three times over,
    // 256 (for Explorer's large views) the big one eight times.
    const Bytes icon = iconFile({{&small, 1}, {&big, 1}, {&small, 3}, {&big, 8}});
    std::ofstream(argv[1], std::ios::binary).write(reinterpret_cast<const char*>(icon.data.data()),
                                                  static_cast<std::streamsize>(icon.size()));
    std::ofstream(argv[2]) << versionScript();
    return 0;
}
