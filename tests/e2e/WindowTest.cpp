// The main window as a user first meets it, its levels, and quitting.

#include "GameOnScreen.h"
#include "ProgramUnderTest.h"
#include "board/Faces.h"

#include <X11/keysym.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr unsigned RightButton = 3;

bool allCovered(const Look& shown)
{
    for (const std::string& row : shown.board())
        if (row.find_first_not_of('#') != std::string::npos)
            return false;
    return shown.rows() > 0;
}

}  // namespace

TEST(FirstWindow, FollowsTheLevelMenuAndF2WithItsCountersFaceAndACoveredBoard)
{
    XServer x;
    GameOnScreen game(x);
    const Look first = game.lookWhenShown();
    ASSERT_GE(first.clientTop, 0) << "no mine counter on the screen";
    EXPECT_NEAR(first.window.left, (x.screenWidth() - first.window.width) / 2, 1) << "not centred";
    EXPECT_NEAR(first.window.top, (x.screenHeight() - first.window.height) / 2 + ProgramUnderTest::CentringDrop(), 1)
        << "not centred";

    struct Step {
        const char* what;
        std::function<void()> act;
        int width;
        int height;
        const char* counter;
    };
    const Step steps[] = {
        {"at start", [] {}, 160, 211, "010"},
        {"Alt+G, E", [&] { game.menu(XK_g, XK_e); }, 480, 307, "099"},
        {"Alt+G, R", [&] { game.menu(XK_g, XK_r); }, 256, 307, "040"},
        {"a flag, then F2",
         [&] {
             game.click(RightButton, game.look(), {3, 2});
             game.lookUntil([](const Look& l) { return l.counter() == "039"; });
             game.key(XK_F2);
         },
         256, 307, "040"},
        {"Alt+G, P", [&] { game.menu(XK_g, XK_p); }, 160, 211, "010"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const Look shown = game.lookUntil([&](const Look& l) {
            return l.clientWidth() == step.width && l.clientHeight() == step.height && l.counter() == step.counter &&
                   allCovered(l);
        });
        ASSERT_GE(shown.clientTop, 0) << "no mine counter on the screen";
        EXPECT_EQ(shown.clientWidth(), step.width);
        EXPECT_EQ(shown.clientHeight(), step.height);
        EXPECT_EQ(shown.window.left, first.window.left) << "the top-left corner moved";
        EXPECT_EQ(shown.window.top, first.window.top) << "the top-left corner moved";
        EXPECT_EQ(shown.counter(), step.counter);
        EXPECT_EQ(shown.clock(), "0000");
        EXPECT_EQ(shown.face(), FaceSmile);
        EXPECT_TRUE(allCovered(shown));
        EXPECT_EQ(shown.cols() * 16, step.width) << "the board does not fill the width";
    }
}

TEST(Quitting, EndsTheProgramWithExitCodeZero)
{
    XServer x;
    struct Way {
        const char* what;
        std::function<void(GameOnScreen&)> quit;
    };
    const Way ways[] = {
        {"Koniec, by Alt+G, K", [](GameOnScreen& game) { game.menu(XK_g, XK_k); }},
        {"the close button", [](GameOnScreen& game) { game.x.askToClose(game.mainWindow().id); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        GameOnScreen game(x);
        // In the middle of a game, with the clock running.
        game.click(RightButton, game.lookWhenShown(), {0, 0});
        ASSERT_EQ(game.lookUntil([](const Look& l) { return l.counter() == "009"; }).counter(), "009");
        way.quit(game);
        EXPECT_EQ(game.process().waitForExit(std::chrono::seconds(10)), std::optional<int>(0));
    }
}
