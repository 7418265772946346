// The about box, opened from the menu, its link, and closing it.

#include "screen/GameOnScreen.h"
#include "resources/Sprites.h"
#include "window/AboutBox.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

const std::string MakersPage = "https://drelot.example.org/";

// Whether the icon shows anywhere in the picture, pixel for pixel.
bool showsIcon(const TBitmap& picture, const TBitmap& icon)
{
    for (int y = 0; y + icon.Height() <= picture.Height(); ++y)
        for (int x = 0; x + icon.Width() <= picture.Width(); ++x)
            if (picture.Pixel(x, y) == icon.Pixel(0, 0) && picture.Copy(TRect{x, y, icon.Width(), icon.Height()}) == icon)
                return true;
    return false;
}

}  // namespace

// Its picture, Escape, Enter, OK and the close button, and the board taking
// no press behind it, the plays check frame by frame on every host (the
// replays, whose program keeps the addresses it is asked to open). Here the
// desktop's own part: the link goes to the desktop's program for addresses.
TEST(AboutBox, ItsLinkHasTheDesktopOpenTheMakersPageAndTheBoxStaysOpen)
{
    XServer x;
    LinkRecorder browser;
    GameOnScreen game(x, browser.environment());
    game.lookWhenShown();
    game.menu(XK_o, XK_i);
    const XServer::TopLevel box = game.aboutBox();
    EXPECT_EQ(box.area.width, 295);
    EXPECT_EQ(box.area.height, 182);

    const TAboutBox drawn(nullptr);
    const TRect link = drawn.MakerLink().ClientRectOnForm();
    const int linkX = box.area.left + link.left + 30;
    const int linkY = box.area.top + link.top + 6;
    // Until the box is drawn, a click may come before its link is there.
    ASSERT_TRUE(waitUntil([&] { return showsIcon(x.grab(box.area), ProgramIcon()); })) << "no program icon";
    x.click(LeftButton, linkX, linkY);
    EXPECT_TRUE(waitUntil([&] { return browser.opened().size() == 1; })) << "the link opened nothing";
    x.click(LeftButton, linkX, linkY);
    EXPECT_TRUE(waitUntil([&] { return browser.opened().size() == 2; })) << "the dialog went away";
    EXPECT_EQ(browser.opened(), std::vector<std::string>(2, MakersPage));
    EXPECT_TRUE(game.aboutBoxOpen());
    EXPECT_TRUE(game.process().running());
}

TEST(AboutBox, OpensCentredTheFirstTimeAndWhereItWasLeftAfter)
{
    XServer x;
    GameOnScreen game(x);
    game.lookWhenShown();
    game.menu(XK_o, XK_i);
    const XServer::TopLevel first = game.aboutBox();
    ASSERT_GT(first.frame.height, first.area.height) << "the dialog has no frame";
    EXPECT_NEAR(first.frame.left, (x.screenWidth() - first.frame.width) / 2, 1) << "not centred";
    EXPECT_NEAR(first.frame.top, (x.screenHeight() - first.frame.height) / 2, 1) << "not centred";

    const TRect left = game.dragByTitleBar(first, -250, 200);
    x.type({XK_Return});
    ASSERT_TRUE(waitUntil([&] { return !game.aboutBoxOpen(); })) << "Enter left it open";
    game.menu(XK_o, XK_i);
    const XServer::TopLevel again = game.aboutBox();
    EXPECT_EQ(again.frame, left) << "not where it was left";
    EXPECT_EQ(again.area.width, first.area.width);
    EXPECT_EQ(again.area.height, first.area.height);
}
