// A denser screen: the game's 96-DPI picture at a whole scale, each game
// pixel a uniform square of screen pixels. The Linux program reads the
// screen's DPI from the display's X resources; the Windows program under
// Wine reads it from the prefix's registry instead, which this does not set.

#include "screen/GameOnScreen.h"
#include "board/Game.h"
#include "reading/ScaledPicture.h"

#include <gtest/gtest.h>

#ifndef DRELOT_UNDER_WINE

TEST(DenseScreen, ShowsThePictureAtTheWholeScaleNearestItsDpi)
{
    struct Case {
        int dpi;
        int scale;
    };
    for (const Case c : {Case{144, 2}, Case{120, 1}}) {
        SCOPED_TRACE("at " + std::to_string(c.dpi) + " DPI");
        XServer x;
        // What xrdb loads on a desktop set to this many dots per inch; the
        // toolkit reads it at start.
        x.setResources("Xft.dpi:\t" + std::to_string(c.dpi) + "\n");
        GameOnScreen game(x);
        const int width = 160 * c.scale;
        const int height = 211 * c.scale;
        // The client area is the bottom of the window's area, below the menu bar.
        TRect area;
        ASSERT_TRUE(waitUntil([&] {
            area = game.mainWindow().area;
            return area.width == width && area.height > height;
        }, std::chrono::seconds(20)))
            << "the window's area is " << area.width << " x " << area.height;
        // The window can reach its size a moment before its first picture,
        // slower still under the sanitizers: wait for a picture that reads.
        ScaledPicture::Shrunk shrunk;
        waitUntil([&] {
            shrunk = ScaledPicture::ShrinkByK(x.grab(TRect{area.left, area.top + area.height - height, width, height}),
                                              c.scale, ScaledPicture::From::Top);
            return shrunk.uneven == 0 && ClientReader::Face(shrunk.picture, 0, 160) == TFace::Smile;
        }, std::chrono::seconds(20));
        ASSERT_EQ(shrunk.uneven, 0) << "a game pixel is not a uniform square of " << c.scale;
        ASSERT_EQ(shrunk.picture.Width(), 160);
        const Look shown = Look::Of(TRect{0, 0, 160, 211}, shrunk.picture);
        EXPECT_EQ(shown.counter(), "010");
        EXPECT_TRUE(readsAsFreshGame(shown));
    }
}

#endif
