// Writes the game's pictures and font into the program as ready pixels: the
// drawings in src/resources/art are decoded here, on the build machine, so
// that the program parses no text art when it starts.
// Usage: art_writer ART.cpp FONT.cpp (the sprites and icon; the font)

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

// One face's glyphs in the order of their characters, for a binary search.
std::string Face(const char* name, const Art::TFace& face)
{
    std::string out = "constexpr TGlyphEntry " + std::string(name) + "[] = {\n";
    for (const auto& [character, glyph] : face) {
        out += "    {" + Hex(static_cast<unsigned>(character), 4) + ", {" + std::to_string(glyph.advance) + ", {{";
        for (std::size_t r = 0; r < glyph.rows.size(); ++r)
            out += (r ? ", " : "") + Hex(glyph.rows[r], 4);
        out += "}}}},\n";
    }
    return out + "};\n\n";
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

// The interface font, for the platform's text.
std::string BuiltInFont()
{
    std::string out = std::string(Heading) +
        "#include \"platform/SystemFont.h\"\n\n"
        "#include <algorithm>\n"
        "#include <cstddef>\n"
        "#include <cstdint>\n"
        "#include <iterator>\n\n"
        "namespace {\n\n"
        "struct TGlyphEntry {\n"
        "    char32_t character;\n"
        "    TGlyph glyph;\n"
        "};\n\n";
    const Art::TFaces font = Art::Font();
    out += Face("RegularFace", font.regular);
    out += Face("BoldFace", font.bold);
    out +=
        "template <std::size_t N>\n"
        "const TGlyph* Find(const TGlyphEntry (&face)[N], char32_t c)\n"
        "{\n"
        "    const TGlyphEntry* it = std::lower_bound(std::begin(face), std::end(face), c,\n"
        "        [](const TGlyphEntry& entry, char32_t key) { return entry.character < key; });\n"
        "    return it != std::end(face) && it->character == c ? &it->glyph : nullptr;\n"
        "}\n\n"
        "}  // namespace\n\n"
        "const TGlyph* SystemFont::Glyph(char32_t c, bool bold)\n"
        "{\n"
        "    return bold ? Find(BoldFace, c) : Find(RegularFace, c);\n"
        "}\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!HasArguments(argc, argv, 2, "ART.cpp FONT.cpp"))
        return 2;
    return WriteFile(argv[1], BuiltInArt()) && WriteFile(argv[2], BuiltInFont()) ? 0 : 1;
}
