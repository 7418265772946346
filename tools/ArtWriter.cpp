// Writes the game's pictures into the program as ready pixels: the drawings
// in src/resources/art are decoded here, on the build machine, so that the
// program parses no text art when it starts. (The font has a writer of its
// own, in the platform layer that draws text.)
// Usage: art_writer ART.cpp (the sprites and icon)

#include "ToolFiles.h"
#include "resources/art/Art.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// The picture's pixels as packed rows of R, G, B bytes, and the function that
// the program calls for it.
std::string Picture(const char* function, const TBitmap& picture)
{
    const std::string pixels = std::string(function) + "Pixels";
    std::string out = "constexpr std::uint8_t " + pixels + "[] = {\n";
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* row = picture.Bits() + static_cast<std::size_t>(y) * picture.BytesPerLine();
        for (int i = 0; i < picture.Width() * 3; ++i)
            out += (i % 12 == 0 ? "    " : " ") + Hex(row[i], 2) + (i % 12 == 11 ? ",\n" : ",");
        if (picture.Width() * 3 % 12 != 0)
            out += "\n";
    }
    out += "};\n\n";
    out += "}  // namespace\n\nTBitmap " + std::string(function) + "()\n{\n    return TBitmap(" +
           std::to_string(picture.Width()) + ", " + std::to_string(picture.Height()) + ", " + pixels +
           ");\n}\n\nnamespace {\n\n";
    return out;
}

const char* Heading =
    "// Written at build time by tools/ArtWriter.cpp from the drawings in\n"
    "// src/resources/art; edit those, not this.\n\n";

// The sprites and the program's icon, for the resources.
std::string BuiltInArt()
{
    std::string out = std::string(Heading) +
        "#include \"resources/Sprites.h\"\n\n"
        "#include <cstdint>\n\n"
        "namespace {\n\n";
    out += Picture("TileSheet", Art::TileSheet());
    out += Picture("DigitSheet", Art::DigitSheet());
    out += Picture("FaceSheet", Art::FaceSheet());
    out += Picture("ProgramIcon", Art::ProgramIcon());
    out += Picture("ProgramIconSmall", Art::ProgramIconSmall());
    return out + "}  // namespace\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HasArguments(argc, argv, 1, "ART.cpp"))
        return 2;
    return WriteFile(argv[1], BuiltInArt()) ? 0 : 1;
}
