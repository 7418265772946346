#include "platform/Scale.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ScaleTest, WholeScaleIsTheNearestWholeNumberWithHalvesUp)
{
    struct Case {
        double ratio;
        int scale;
    };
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
