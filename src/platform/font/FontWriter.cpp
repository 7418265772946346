// Writes the interface font into the platform layer as ready glyphs: the
// drawings in GlyphArt.cpp are decoded here, on the build machine, so that
// the program parses no text art when it starts.
// Usage: font_writer FONT.cpp

#include "FontArt.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// One typeface's glyphs in the order of their characters, for a binary search.
std::string Typeface(const char* name, const FontArt::TTypeface& typeface)
{
    std::string out = "constexpr TGlyphEntry " + std::string(name) + "[] = {\n";
    for (const auto& [character, glyph] : typeface) {
        out += "    {" + Hex(static_cast<unsigned>(character), 4) + ", {" + std::to_string(glyph.advance) + ", {{";
        for (std::size_t r = 0; r < glyph.rows.size(); ++r)
            out += (r ? ", " : "") + Hex(glyph.rows[r], 4);
        out += "}}}},\n";
    }
    return out + "};\n\n";
}

// The glyph lookup of SystemFont.h over both typefaces.
std::string BuiltInFont()
{
    std::string out =
        "// Written at build time by src/platform/font/FontWriter.cpp from the\n"
        "// drawings in GlyphArt.cpp beside it; edit those, not this.\n\n"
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
    const FontArt::TTypefaces typefaces = FontArt::Typefaces();
    out += Typeface("RegularFace", typefaces.regular);
    out += Typeface("BoldFace", typefaces.bold);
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FONT.cpp\n", argv[0]);
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << BuiltInFont();
    file.close();
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
