// The program's pictures, written into it at build time, are their drawings
// pixel for pixel.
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

}  // namespace
