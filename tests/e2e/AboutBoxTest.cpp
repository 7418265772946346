// The about box, opened from the menu, its link, and closing it.

#include "screen/GameOnScreen.h"
#include "resources/Sprites.h"
#include "window/AboutBox.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

constexpr unsigned LeftButton = 1;
constexpr unsigned RightButton = 3;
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

// Whether the screen shows the picture pixel for pixel but inside one area.
bool sameBut(const TBitmap& screen, const TBitmap& picture, const TRect& other)
{
    if (screen.Width() != picture.Width() || screen.Height() != picture.Height())
        return false;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (!other.Contains(x, y) && screen.Pixel(x, y) != picture.Pixel(x, y))
                return false;
    return true;
}

}  // namespace

TEST(AboutBox, StaysOpenThroughItsLinkAndEscapeAndClosesWithEnter)
{
    XServer x;
    LinkRecorder browser;
    GameOnScreen game(x, browser.environment());
    game.lookWhenShown();
    game.menu(XK_o, XK_i);
    const XServer::TopLevel box = game.aboutBox();
    EXPECT_EQ(box.area.width, 295);
    EXPECT_EQ(box.area.height, 182);
    EXPECT_TRUE(waitUntil([&] { return showsIcon(x.grab(box.area), ProgramIcon()); })) << "no program icon";

    // The labels in the game's own font at their places, the comment on one
    // line: everything but the native OK button is the core's picture.
    const TAboutBox drawn(nullptr);
    EXPECT_TRUE(waitUntil([&] {
        return sameBut(x.grab(box.area), drawn.ClientPicture(), drawn.OKButton().ClientRectOnForm());
    })) << "the dialog does not show the about box's picture";

    const TRect link = drawn.MakerLink().ClientRectOnForm();
    const int linkX = box.area.left + link.left + 30;
    const int linkY = box.area.top + link.top + 6;
    x.click(LeftButton, linkX, linkY);
    EXPECT_TRUE(waitUntil([&] { return browser.opened().size() == 1; })) << "the link opened nothing";
    // Escape does not close the dialog: the second click on the link, typed
    // after it, still reaches the dialog.
    x.type({XK_Escape});
    x.click(LeftButton, linkX, linkY);
    EXPECT_TRUE(waitUntil([&] { return browser.opened().size() == 2; })) << "the dialog went away";
    EXPECT_EQ(browser.opened(), std::vector<std::string>(2, MakersPage));
    EXPECT_TRUE(game.aboutBoxOpen());

    x.type({XK_Return});
    EXPECT_TRUE(waitUntil([&] { return !game.aboutBoxOpen(); })) << "Enter left it open";
    // The main window takes input again.
    game.click(RightButton, game.lookWhenShown(), {0, 0});
    EXPECT_EQ(game.lookUntil([](const Look& l) { return l.counter() == "009"; }).counter(), "009");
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
