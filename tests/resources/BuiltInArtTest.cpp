// The program's pictures and font, written into it at build time, are
// their drawings pixel for pixel.
#include "platform/SystemFont.h"
#include "resources/Sprites.h"
#include "resources/art/Art.h"

#include <gtest/gtest.h>

namespace {

struct TPictureCase {
    const char* name;
    TBitmap (*program)();
    TBitmap (*drawn)();
};

const TPictureCase Pictures[] = {
    {"tiles", TileSheet, Art::TileSheet},
    {"digits", DigitSheet, Art::DigitSheet},
    {"faces", FaceSheet, Art::FaceSheet},
    {"icon", ProgramIcon, Art::ProgramIcon},
    {"small icon", ProgramIconSmall, Art::ProgramIconSmall},
};

TEST(BuiltInArtTest, EveryPictureIsItsDrawing)
{
    for (const TPictureCase& c : Pictures) {
        SCOPED_TRACE(c.name);
        const TBitmap drawn = c.drawn();
        ASSERT_FALSE(drawn.IsEmpty());
        EXPECT_EQ(c.program(), drawn);
    }
}

TEST(BuiltInArtTest, EveryGlyphIsItsDrawingAndNoOtherCharacterHasOne)
{
    const Art::TFaces font = Art::Font();
    for (const bool bold : {false, true}) {
        const Art::TFace& face = bold ? font.bold : font.regular;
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

}  // namespace
