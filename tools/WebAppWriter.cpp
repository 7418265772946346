// Writes what makes the site an installable app: its web app manifest and
// the PNG icons it names, made from the program's 32 x 32 icon scaled by
// whole numbers, each pixel a square block, as the desktop theme's icons
// are. Built for the build machine and run by the build; the PNGs are
// libpng's.

#include "ToolFiles.h"
#include "platform/Color.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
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

// libpng hands the file over in pieces, to be gathered here.
void Append(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// An 8-bit RGB PNG of these rows, with nothing but the picture (no time, no
// colour space) and compression settings of its own, so that the same
// pixels make the same file. Each row goes as its difference from the one
// above (filter "up"): the icon's rows repeat in blocks. libpng leaves an
// error by a long jump back here, so this function holds nothing that
// would need destroying.
bool EncodePng(const Bytes& rgb, int size, Bytes& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, Append, [](png_structp) {});
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_set_compression_window_bits(png, 15);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
        png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * size * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The icon's pixels, each a block of `scale`, in the square of the entry's
// size; nothing, said on stderr, if libpng fails.
Bytes IconPng(const TBitmap& icon, const AppIcon& entry)
{
    const int margin = (entry.size - icon.Width() * entry.scale) / 2;
    const TColor field = icon.Pixel(0, 0);
    Bytes rgb;
    for (int y = 0; y < entry.size; ++y)
        for (int x = 0; x < entry.size; ++x) {
            const int ix = (x - margin) / entry.scale;
            const int iy = (y - margin) / entry.scale;
            const bool inside = x >= margin && y >= margin && ix < icon.Width() && iy < icon.Height();
            const TColor c = inside ? icon.Pixel(ix, iy) : field;
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    Bytes png;
    if (!EncodePng(rgb, entry.size, png)) {
        std::fprintf(stderr, "%s: libpng could not write it\n", entry.file);
        png.clear();
    }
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
    for (const AppIcon& entry : Icons) {
        const Bytes png = IconPng(icon, entry);
        if (png.empty() || !WriteFile(folder + entry.file, png))
            return 1;
    }
    return WriteFile(folder + "dreloT.webmanifest", Manifest()) ? 0 : 1;
}
