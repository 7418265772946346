// Writes what makes the site an installable app: its web app manifest and
// the PNG icons it names, made from the program's 32 x 32 icon scaled by
// whole numbers, each pixel a square block, as the desktop theme's icons
// are. Run by the build under Node.

#include "ToolFiles.h"
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One PNG: the icon scaled by `scale` in the middle of a square of `size`,
// the margin in the icon's own field colour. A maskable icon keeps its
// picture inside the safe zone, the middle circle of 80 % of its size; iOS
// rounds the corners of its home-screen icon.
struct AppIcon {
    const char* file;
    int size;
    int scale;
    const char* purpose;  // for the manifest; nullptr: not listed there
};

constexpr std::array<AppIcon, 4> Icons{{
    {"dreloT-192.png", 192, 6, "any"},
    {"dreloT-512.png", 512, 16, "any"},
    {"dreloT-maskable.png", 512, 9, "maskable"},
    {"apple-touch-icon.png", 180, 5, nullptr},
}};

void PutBig32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t length)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Deflate with the fixed codes, matching only the byte a pixel back and the
// byte before: enough for pictures made of runs, rows of zeros among them.
class Deflater {
public:
    Bytes Compress(const Bytes& data)
    {
        Bits(1, 1);  // the last block
        Bits(1, 2);  // fixed codes
        for (std::size_t at = 0; at < data.size();) {
            std::size_t length = 0;
            int distance = 0;
            for (const int d : {1, 3}) {
                if (at < static_cast<std::size_t>(d))
                    continue;
                std::size_t n = 0;
                while (n < 258 && at + n < data.size() && data[at + n] == data[at + n - d])
                    ++n;
                if (n > length) {
                    length = n;
                    distance = d;
                }
            }
            if (length >= 3) {
                Match(static_cast<int>(length), distance);
                at += length;
            } else {
                Symbol(data[at++]);
            }
        }
        Symbol(256);
        if (used)
            out.push_back(static_cast<std::uint8_t>(pending));
        return out;
    }

private:
    Bytes out;
    std::uint32_t pending = 0;
    int used = 0;

    // Extra bits go least significant first, Huffman codes most significant first.
    void Bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            pending |= ((value >> i) & 1u) << used;
            if (++used == 8) {
                out.push_back(static_cast<std::uint8_t>(pending));
                pending = 0;
                used = 0;
            }
        }
    }

    void Code(std::uint32_t code, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            Bits((code >> i) & 1u, 1);
    }

    void Symbol(int s)
    {
        if (s < 144)
            Code(0x30 + s, 8);
        else if (s < 256)
            Code(0x190 + s - 144, 9);
        else if (s < 280)
            Code(s - 256, 7);
        else
            Code(0xC0 + s - 280, 8);
    }

    void Match(int length, int distance)
    {
        static constexpr int base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int code = 28;
        while (base[code] > length)
            --code;
        Symbol(257 + code);
        Bits(static_cast<std::uint32_t>(length - base[code]), extra[code]);
        Code(static_cast<std::uint32_t>(distance - 1), 5);  // distances 1 to 4 have codes 0 to 3
    }
};

void Chunk(Bytes& png, const char* type, const Bytes& data)
{
    PutBig32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBig32(png, Crc32(png.data() + start, png.size() - start));
}

// An 8-bit RGB PNG of the icon. A row like the one above goes as its
// difference (filter "up"), all zeros.
Bytes IconPng(const TBitmap& icon, const AppIcon& entry)
{
    const int margin = (entry.size - icon.Width() * entry.scale) / 2;
    const TColor field = icon.Pixel(0, 0);
    Bytes raw;
    Bytes previous;
    for (int y = 0; y < entry.size; ++y) {
        Bytes row;
        for (int x = 0; x < entry.size; ++x) {
            const int ix = (x - margin) / entry.scale;
            const int iy = (y - margin) / entry.scale;
            const bool inside = x >= margin && y >= margin && ix < icon.Width() && iy < icon.Height();
            const TColor c = inside ? icon.Pixel(ix, iy) : field;
            row.insert(row.end(), {c.r, c.g, c.b});
        }
        const bool same = row == previous;
        raw.push_back(same ? 2 : 0);
        if (same)
            raw.insert(raw.end(), row.size(), 0);
        else
            raw.insert(raw.end(), row.begin(), row.end());
        previous = std::move(row);
    }
    Bytes zlib{0x78, 0x01};
    const Bytes deflated = Deflater().Compress(raw);
    zlib.insert(zlib.end(), deflated.begin(), deflated.end());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(zlib, (b << 16) | a);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(entry.size));
    PutBig32(header, static_cast<std::uint32_t>(entry.size));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, not interlaced
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
}

std::string Hex(TColor c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Start and scope are the site's own folder, relative, so that the site
// works from any path of any host. The colours are the page's: the desktop
// behind the window and the window's caption.
std::string Manifest()
{
    std::string icons;
    for (const AppIcon& icon : Icons) {
        if (!icon.purpose)
            continue;
        const std::string size = std::to_string(icon.size);
        icons += std::string(icons.empty() ? "" : ",\n") + "    {\"src\": \"" + icon.file + "\", \"sizes\": \"" + size +
                 "x" + size + "\", \"type\": \"image/png\", \"purpose\": \"" + icon.purpose + "\"}";
    }
    return "{\n"
           "  \"name\": \"DreloT\",\n"
           "  \"short_name\": \"DreloT\",\n"
           "  \"lang\": \"pl\",\n"
           "  \"start_url\": \"./\",\n"
           "  \"scope\": \"./\",\n"
           "  \"display\": \"standalone\",\n"
           "  \"background_color\": \"" + Hex(clTeal) + "\",\n"
           "  \"theme_color\": \"" + Hex(clNavy) + "\",\n"
           "  \"icons\": [\n" + icons + "\n  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HasArguments(argc, argv, 1, "SITE_FOLDER"))
        return 2;
    const std::string folder = std::string(argv[1]) + "/";
    const TBitmap icon = ProgramIcon();
    for (const AppIcon& entry : Icons)
        if (!WriteFile(folder + entry.file, IconPng(icon, entry)))
            return 1;
    return WriteFile(folder + "dreloT.webmanifest", Manifest()) ? 0 : 1;
}
