// The end-to-end tests' shrinking of a dense screen's picture: a check that
// passes a picture it should fail would hide every blurred game pixel.

#include "reading/ScaledPicture.h"

#include <gtest/gtest.h>

namespace {

using ScaledPicture::From;

// A 2 x 2 picture shown at 3 device pixels a game pixel, below `above` rows
// of grey that make no whole block (a menu bar of the system's own height).
TBitmap Shown(int above)
{
    const TColor game[2][2] = {{clRed, clBlue}, {clLime, clBlack}};
    TBitmap shown(6, 6 + above, clGray);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            shown.SetPixel(x, above + y, game[y / 3][x / 3]);
    return shown;
}

TEST(ScaledPicture, ShrinksEachWholeBlockToItsColour)
{
    const ScaledPicture::Shrunk shrunk = ScaledPicture::ShrinkByK(Shown(0), 3, From::Top);
    EXPECT_EQ(shrunk.uneven, 0);
    ASSERT_EQ(shrunk.picture.Width(), 2);
    ASSERT_EQ(shrunk.picture.Height(), 2);
    EXPECT_EQ(shrunk.picture.Pixel(0, 0), clRed);
    EXPECT_EQ(shrunk.picture.Pixel(1, 0), clBlue);
    EXPECT_EQ(shrunk.picture.Pixel(0, 1), clLime);
    EXPECT_EQ(shrunk.picture.Pixel(1, 1), clBlack);
}

TEST(ScaledPicture, FromTheBottomLeavesOutTheRowsAboveTheWholeBlocks)
{
    const ScaledPicture::Shrunk shrunk = ScaledPicture::ShrinkByK(Shown(2), 3, From::Bottom);
    EXPECT_EQ(shrunk.uneven, 0);
    ASSERT_EQ(shrunk.picture.Height(), 2);
    EXPECT_EQ(shrunk.picture.Pixel(0, 0), clRed);
    EXPECT_EQ(shrunk.picture.Pixel(1, 1), clBlack);
    // Counted from the top, the same picture's blocks straddle the grey.
    EXPECT_GT(ScaledPicture::ShrinkByK(Shown(2), 3, From::Top).uneven, 0);
}

TEST(ScaledPicture, CountsEveryDevicePixelUnlikeItsBlockAndFindsTheFirst)
{
    TBitmap shown = Shown(1);
    shown.SetPixel(5, 1 + 4, clWhite);  // in the last block, not its corner
    shown.SetPixel(2, 1 + 2, clWhite);  // the first block's last pixel
    const ScaledPicture::Shrunk shrunk = ScaledPicture::ShrinkByK(shown, 3, From::Bottom);
    EXPECT_EQ(shrunk.uneven, 2);
    EXPECT_EQ(shrunk.firstX, 2);
    EXPECT_EQ(shrunk.firstY, 2);
}

}  // namespace
