// The font, written into the program at build time, is its drawing glyph
// for glyph.
#include "platform/SystemFont.h"
#include "platform/font/FontArt.h"

#include <gtest/gtest.h>

TEST(BuiltInFontTest, EveryGlyphIsItsDrawingAndNoOtherCharacterHasOne)
{
    const FontArt::TTypefaces typefaces = FontArt::Typefaces();
    for (const bool bold : {false, true}) {
        const FontArt::TTypeface& face = bold ? typefaces.bold : typefaces.regular;
        ASSERT_FALSE(face.empty());
        for (const auto& [character, drawn] : face) {
            SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<unsigned>(character)
                                              << (bold ? " bold" : " regular"));
            const TGlyph* glyph = SystemFont::Glyph(character, bold);
            ASSERT_NE(glyph, nullptr);
            EXPECT_EQ(glyph->advance, drawn.advance);
            EXPECT_EQ(glyph->rows, drawn.rows);
        }
        // Between and around the drawn characters, nothing.
        for (char32_t c = 0; c < 0x200; ++c) {
            if (face.count(c) == 0) {
                EXPECT_EQ(SystemFont::Glyph(c, bold), nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}
