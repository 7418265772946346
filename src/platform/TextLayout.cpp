#include "TextLayout.h"

#include "SystemFont.h"

namespace SystemFont {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

int TextWidth(std::string_view utf8, bool bold)
{
    int width = 0;
    for (char32_t c : Decode(utf8))
        if (const TGlyph* glyph = Glyph(c, bold))
            width += glyph->advance;
    return width;
}

void DrawLine(TBitmap& target, int x, int y, std::string_view utf8, const TFont& font, const TRect& clip)
{
    const TRect area = clip.Intersected(target.Bounds());
    auto plot = [&](int px, int py) {
        if (area.Contains(px, py))
            target.SetPixel(px, py, font.Color);
    };
    int penX = x;
    for (char32_t c : Decode(utf8)) {
        const TGlyph* glyph = Glyph(c, font.Bold);
        if (!glyph)
            continue;
        for (int row = 0; row < Height; ++row)
            for (int col = 0; col < glyph->advance; ++col)
                if (glyph->rows[row] & (1u << col))
                    plot(penX + col, y + row);
        penX += glyph->advance;
    }
    if (font.Underline)
        for (int px = x; px < penX; ++px)
            plot(px, y + UnderlineRow);
}

std::vector<std::string> WrapLines(std::string_view utf8, int width, bool bold)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos <= utf8.size()) {
        // The next word, with the spaces that come before it.
        std::size_t start = pos;
        while (start < utf8.size() && utf8[start] == ' ')
            ++start;
        std::size_t end = start;
        while (end < utf8.size() && utf8[end] != ' ')
            ++end;
        const std::string_view spaces = utf8.substr(pos, start - pos);
        const std::string_view word = utf8.substr(start, end - start);
        if (word.empty() && end == utf8.size()) {
            line.append(spaces);  // trailing spaces stay on the last line
            break;
        }
        std::string candidate = line;
        candidate.append(spaces).append(word);
        if (!line.empty() && TextWidth(candidate, bold) > width) {
            lines.push_back(line);
            line.assign(word);
        } else {
            line = std::move(candidate);
        }
        pos = end;
        if (pos == utf8.size())
            break;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace SystemFont
