/*
 * Tables of cases fix how a screen's ratio becomes a whole scale, how that scale shrinks until a
 * picture fits, and how TScreenScale converts coordinates with it.
 */
#include "platform/Scale.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ScaleTest, WholeScaleIsTheNearestWholeNumberWithHalvesUp)
{
    struct Case {
        double ratio;
        int scale;
    };
    // The result never drops below 1: 0.5 rounds up to it, but 0.0 and NaN must give it too.
    const Case cases[] = {
        {1.0, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2},
        {2.5, 3}, {2.625, 3}, {3.0, 3}, {0.5, 1}, {0.0, 1}, {NAN, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeScale(c.ratio), c.scale) << "ratio " << c.ratio;
}

TEST(ScaleTest, FittingScaleStepsDownUntilThePictureFits)
{
    struct Case {
        double ratio;
        int width, height;
        double roomWidth, roomHeight;
        int scale;
    };
    // Both sides must fit: at 3 the picture is 300 x 150, so a room 299 wide or 149 high forces 2.
    const Case cases[] = {
        {3.0, 100, 50, 1000, 1000, 3},  // room to spare: the screen's own scale
        {3.0, 100, 50, 300, 150, 3},    // exactly fits
        {3.0, 100, 50, 299, 1000, 2},   // a pixel too narrow
        {3.0, 100, 50, 1000, 149, 2},   // a pixel too low
        {3.0, 100, 50, 150, 50, 1},     // only 1 fits
        {3.0, 100, 50, 10, 10, 1},      // nothing fits: never below 1
        {1.25, 100, 50, 1000, 1000, 1}, // never above the screen's scale
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittingScale(c.ratio, c.width, c.height, c.roomWidth, c.roomHeight), c.scale)
            << c.ratio << " " << c.roomWidth << "x" << c.roomHeight;
}

TEST(ScaleTest, AScreenScaleConvertsBothWaysAndKeepsPointsLeftOfThePictureOutside)
{
    // 288 / 96 dots per inch is 3; 120 / 96 is 1.25, which rounds to 1.
    const TScreenScale three = TScreenScale::ForDpi(288);
    EXPECT_EQ(three.Factor(), 3);
    EXPECT_EQ(TScreenScale::ForDpi(120).Factor(), 1);
    EXPECT_EQ(TScreenScale().Factor(), 1);
    EXPECT_EQ(TScreenScale::Fitting(3.0, 100, 50, 299, 1000).Factor(), 2);

    struct Case {
        int device;
        int game;
    };
    // Division rounds down, not toward zero: -1 / 3 gives -1, as 0 would put a point left of the
    // picture in its first column.
    const Case cases[] = {{0, 0}, {2, 0}, {3, 1}, {8, 2}, {-1, -1}, {-3, -1}, {-4, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(three.ToGame(c.device), c.game) << "device " << c.device;
        EXPECT_EQ(three.ToGame(c.device + 0.5), c.game) << "device " << c.device << ".5";
    }
    EXPECT_EQ(three.ToDevice(7), 21);
    EXPECT_EQ(three.ToDevice(TRect{1, 2, 3, 4}), (TRect{3, 6, 9, 12}));
}
