// The main window as a user first meets it, its levels, and quitting.

#include "screen/GameOnScreen.h"
#include "screen/ProgramUnderTest.h"
#include "board/Game.h"

#include <X11/keysym.h>
#include <functional>
#include <gtest/gtest.h>

// The steps run in order on one game, and each starts from the board, level and place that the one
// before left. After each step the same checks compare the size, counter, cover and corner with
// the table.
TEST(FirstWindow, FollowsTheLevelMenuAndF2WithItsCountersFaceAndACoveredBoard)
{
    XServer x;
    GameOnScreen game(x);
    const Look first = game.lookWhenShown();
    ASSERT_GE(first.clientTop, 0) << "no mine counter on the screen";
    // Centred as the user sees it: the window manager's frame included.
    const TRect frame = game.mainWindow().frame;
    // The centring below is measured on the frame, so it means something only if the frame is
    // larger than the bare X window.
    ASSERT_GT(frame.height, first.window.height) << "the window has no frame";
    // The halving drops half a pixel when the difference is odd: 1024 - 167 = 857 gives 428, not
    // 428.5. Hence the tolerance of one.
    EXPECT_NEAR(frame.left, (x.screenWidth() - frame.width) / 2, 1) << "not centred";
    EXPECT_NEAR(frame.top, (x.screenHeight() - frame.height) / 2, 1) << "not centred";
    // The top-left corner stays where the user last put it.
    TRect corner = frame;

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
        {"moved by its title bar, then Alt+G, R",
         [&] {
             // The new corner is kept for this step and all later ones, and the move comes before
             // the level change, so a window that centred itself again on changing level would
             // fail.
             corner = game.dragByTitleBar(game.mainWindow(), -300, -250);
             game.menu(XK_g, XK_r);
         },
         256, 307, "040"},
        {"a flag, then F2",
         [&] {
             game.click(RightButton, game.look(), {3, 2});
             // The board already showed 040 and all covered before the flag. Without waiting for
             // 039, the look after F2 could match that older picture and prove nothing.
             game.lookUntil([](const Look& l) { return l.counter() == "039"; });
             game.key(XK_F2);
         },
         256, 307, "040"},
        {"Alt+G, P", [&] { game.menu(XK_g, XK_p); }, 160, 211, "010"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The wait asks for everything at once; the checks after it take the parts singly, so a
        // failure names the part that differs.
        const Look shown = game.lookUntil([&](const Look& l) {
            return l.clientWidth() == step.width && l.clientHeight() == step.height && l.counter() == step.counter &&
                   l.allCovered();
        });
        ASSERT_GE(shown.clientTop, 0) << "no mine counter on the screen";
        EXPECT_EQ(shown.clientWidth(), step.width);
        EXPECT_EQ(shown.clientHeight(), step.height);
        const TRect now = game.mainWindow().frame;
        EXPECT_EQ(now.left, corner.left) << "the top-left corner moved";
        EXPECT_EQ(now.top, corner.top) << "the top-left corner moved";
        // The distance from frame to X window is compared, not the position, so it holds after the
        // move as well.
        EXPECT_EQ(shown.window.left - now.left, first.window.left - frame.left) << "the frame changed";
        EXPECT_EQ(shown.window.top - now.top, first.window.top - frame.top) << "the frame changed";
        EXPECT_EQ(shown.counter(), step.counter);
        EXPECT_TRUE(readsAsFreshGame(shown));
        // A cell is 16 pixels wide: 160, 256 and 480 pixels must read as 10, 16 and 30 columns.
        EXPECT_EQ(shown.cols() * 16, step.width) << "the board does not fill the width";
    }
}

TEST(FirstWindow, CannotBeResizedOrMaximised)
{
    XServer x;
    GameOnScreen game(x);
    game.lookWhenShown();
    const XServer::TopLevel shown = game.mainWindow();
    const TRect frame = shown.frame;
    struct Attempt {
        const char* what;
        std::function<void()> act;
    };
    const Attempt attempts[] = {
        {"its bottom-right corner dragged outwards",
         [&] {
             // The frame's far edge is exclusive: from left 100 and width 200, the last column
             // inside is 299.
             const int cornerX = frame.left + frame.width - 1;
             const int cornerY = frame.top + frame.height - 1;
             x.drag(LeftButton, cornerX, cornerY, cornerX + 120, cornerY + 90);
         }},
        {"a double click on its title bar",
         [&] {
             const int titleX = frame.left + frame.width / 2;
             // Halfway between the frame's top and the area's top lies in the title bar: 100 and
             // 120 give 110.
             const int titleY = (frame.top + shown.area.top) / 2;
             x.click(LeftButton, titleX, titleY);
             x.click(LeftButton, titleX, titleY);
         }},
        {"a request to maximise it", [&] { x.askToMaximize(shown.id); }},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        attempt.act();
        // A window manager that may resize acts within milliseconds; a
        // second lets a slow one show it too.
        XServer::TopLevel now = shown;
        // Here the wait is expected to run out, so each attempt that changes nothing costs the
        // full second. The last sizes seen stay in the variable for the message.
        EXPECT_FALSE(waitUntil(
            [&] {
                now = game.mainWindow();
                // Only sizes count; an attempt that merely moved the window passes.
                return now.area.width != shown.area.width || now.area.height != shown.area.height ||
                       now.frame.width != frame.width || now.frame.height != frame.height;
            },
            std::chrono::seconds(1)))
            << "was " << shown.area.width << " x " << shown.area.height << ", now " << now.area.width << " x "
            << now.area.height;
    }
    const Look look = game.lookWhenShown();
    EXPECT_EQ(look.clientWidth(), 160);
    EXPECT_EQ(look.clientHeight(), 211);
}

TEST(Quitting, EndsTheProgramWithExitCodeZero)
{
    XServer x;
    struct Way {
        const char* what;
        std::function<void(GameOnScreen&)> quit;
    };
    // Each entry takes the game as a parameter because every round of the loop starts its own, on
    // the one shared display.
    const Way ways[] = {
        {"Koniec, by Alt+G, K", [](GameOnScreen& game) { game.menu(XK_g, XK_k); }},
        {"the close button", [](GameOnScreen& game) { game.x.askToClose(game.mainWindow().id); }},
        {"the session's end", [](GameOnScreen& game) { ProgramUnderTest::EndSession(game.process()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        GameOnScreen game(x);
        // In the middle of a game, with the clock running.
        game.click(RightButton, game.lookWhenShown(), {0, 0});
        // Seeing 10 - 1 = 9 on the counter shows that the click was handled, so the quit meets a
        // game under way.
        ASSERT_EQ(game.lookUntil([](const Look& l) { return l.counter() == "009"; }).counter(), "009");
        way.quit(game);
        EXPECT_EQ(game.process().waitForExit(std::chrono::seconds(10)), std::optional<int>(0));
    }
}
