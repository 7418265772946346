// A denser screen: the game's 96-DPI picture at a whole scale, each game
// pixel a uniform square of screen pixels. The Linux program reads the
// screen's DPI from the display's X resources; the Windows program under
// Wine reads it from the prefix's registry instead, which this does not set.

#include "screen/GameOnScreen.h"
#include "board/Game.h"

#include <gtest/gtest.h>

#ifndef DRELOT_UNDER_WINE

namespace {

// The picture under each scale x scale square of the area, or an empty
// bitmap if one square holds two colours.
TBitmap shrunk(const TBitmap& shown, int scale)
{
    TBitmap picture(shown.Width() / scale, shown.Height() / scale);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor colour = shown.Pixel(x * scale, y * scale);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (shown.Pixel(x * scale + dx, y * scale + dy) != colour)
                        return TBitmap(0, 0);
            picture.SetPixel(x, y, colour);
        }
    return picture;
}

}  // namespace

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
        TBitmap picture(0, 0);
        waitUntil([&] {
            picture = shrunk(x.grab(TRect{area.left, area.top + area.height - height, width, height}), c.scale);
            return picture.Width() == 160 && ClientReader::Face(picture, 0, 160) == FaceSmile;
        }, std::chrono::seconds(20));
        ASSERT_EQ(picture.Width(), 160) << "a game pixel is not a uniform square of " << c.scale;
        EXPECT_EQ(ClientReader::Counter(picture, 0), "010");
        EXPECT_EQ(ClientReader::Clock(picture, 0, 160), "0000");
        EXPECT_EQ(ClientReader::Face(picture, 0, 160), FaceSmile);
        for (const std::string& row : ClientReader::Board(picture, 0, 10, 10))
            EXPECT_EQ(row, "##########");
    }
}

#endif
