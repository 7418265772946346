// Frames told apart: the first differing pixel of a window's picture, and
// the rest of what a frame holds; pictures through PPM and back.

#include "play/Frame.h"
#include "play/FrameFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests change one thing in a copy of a frame, or of its recorded steps, and hold the
// difference found to an exact message; another sends a picture through PPM bytes. The frame built
// here has two windows of unlike size and colour, so a message shows which window and pixel it
// means. Its menu and opened addresses keep their defaults, told as "-" and "nothing".
TFrame TwoWindows()
{
    TFrame frame;
    frame.windows.push_back({"main", TBitmap(6, 4, clSilver)});
    frame.windows.push_back({"about", TBitmap(3, 3, clWhite)});
    frame.level = "Ekspert";
    return frame;
}

}  // namespace

TEST(PlayFrameTest, TheFirstDifferingPixelIsFoundRowByRow)
{
    const TFrame expected = TwoWindows();
    TFrame actual = expected;
    EXPECT_FALSE(FirstDifference(expected, actual));
    // Set out of row order on purpose: a scan by rows meets (2, 0) before (1, 1) and (0, 2), while
    // a scan by columns would stop at (0, 2).
    actual.windows[1].picture.SetPixel(2, 0, clBlack);
    actual.windows[1].picture.SetPixel(0, 2, clRed);
    actual.windows[1].picture.SetPixel(1, 1, TColor{1, 2, 3});
    const auto difference = FirstDifference(expected, actual);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->window, "about");
    EXPECT_EQ(difference->x, 2);
    EXPECT_EQ(difference->y, 0);
    EXPECT_EQ(difference->what, "about at (2, 0) is #ffffff, not #000000");

    // The main window's picture comes first.
    actual.windows[0].picture.SetPixel(5, 3, clBlack);
    // The about box still differs in its top row and main only in its last pixel, so the order of
    // the windows counts before the place in a picture.
    EXPECT_EQ(FirstDifference(expected, actual)->window, "main");
}

TEST(PlayFrameTest, WindowsSizesLevelMenuAndAddressesDifferToo)
{
    const TFrame expected = TwoWindows();
    TFrame fewer = expected;
    fewer.windows.pop_back();
    EXPECT_EQ(FirstDifference(expected, fewer)->what, "the windows shown are main about, not main");
    TFrame wider = expected;
    wider.windows[0].picture.SetSize(7, 4);
    EXPECT_EQ(FirstDifference(expected, wider)->what, "main is 6x4, not 7x4");
    TFrame level = expected;
    level.level = "Początkujacy";
    EXPECT_EQ(FirstDifference(expected, level)->what, "the level checked is Ekspert, not Początkujacy");
    TFrame menu = expected;
    menu.menu = "Gra";
    EXPECT_EQ(FirstDifference(expected, menu)->what, "the keyboard in the menu bar is at -, not Gra");
    TFrame opened = expected;
    opened.opened = {"https://example.org/"};
    EXPECT_EQ(FirstDifference(expected, opened)->what, "the step opened nothing, not https://example.org/");
}

TEST(PlayFrameTest, APictureGoesThroughPpmAndBack)
{
    TBitmap picture(5, 2, clSilver);
    picture.SetPixel(4, 1, TColor{10, 20, 30});
    const std::string ppm = PpmOf(picture);
    // The header takes 3 + 4 + 4 = 11 bytes; three bytes a pixel follow, and the last three are
    // pixel (4, 1).
    EXPECT_EQ(ppm.substr(0, 11), "P6\n5 2\n255\n");
    EXPECT_EQ(ppm.size(), 11u + 5 * 2 * 3);
    EXPECT_EQ(ppm.substr(ppm.size() - 3), std::string("\x0a\x14\x1e"));
    EXPECT_TRUE(PictureOfPpm(ppm) == picture);
    // A picture one byte short, or one under another format's mark, reads as an empty bitmap.
    EXPECT_TRUE(PictureOfPpm(ppm.substr(0, ppm.size() - 1)).IsEmpty());
    EXPECT_TRUE(PictureOfPpm("P3\n5 2\n255\n" + ppm.substr(11)).IsEmpty());
}

TEST(PlayFrameTest, FoldersOfFramesCompareAtTheirFirstDifference)
{
    TFrameRecord start{"0 (line 0: start)", TwoWindows(), {"e/0000-main.ppm", "e/0000-about.ppm"}};
    TFrameRecord step = start;
    step.step = "1 (line 3: tick)";
    step.files = {"e/0001-main.ppm", "e/0000-about.ppm"};
    TFrameRecord replayed = step;
    replayed.files = {"a/0001-main.ppm", "a/0001-about.ppm"};
    replayed.frame.windows[0].picture.SetPixel(1, 2, clBlack);

    EXPECT_EQ(CompareFrames({start, step}, {start, step}), "");
    // The differing window is the first of its frame, so the message names the first file of each
    // record.
    EXPECT_EQ(CompareFrames({start, step}, {start, replayed}),
              "frame 1 (line 3: tick): main at (1, 2) is #c0c0c0, not #000000 (e/0001-main.ppm against a/0001-main.ppm)");
    EXPECT_EQ(CompareFrames({start, step}, {start}), "frame 1 (line 3: tick): the replay stops before it");
    EXPECT_EQ(CompareFrames({start}, {start, step}), "frame 1 (line 3: tick): the replay goes on after the play's end");
}
