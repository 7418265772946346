// Playing with the real pointer: losing, marking, and a whole game that
// leaves nothing behind.

#include "screen/GameOnScreen.h"
#include "board/Game.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The clock's seconds, or -1 if it shows something else.
int secondsShown(const Look& shown)
{
    const std::string digits = shown.clock();
    return digits.size() == 4 && digits.find_first_not_of("0123456789") == std::string::npos ? std::stoi(digits) : -1;
}

}  // namespace

// What a loss shows and how marks drive the counter, the plays in
// tests/plays check frame by frame on every host (the replays); the
// program's own timer, which a replay turns by hand, is checked here.
TEST(Playing, AfterALossTheProgramsOwnClockTakesItsLastStepAndStops)
{
    XServer x;
    GameOnScreen game(x);
    game.lookUntil([](const Look& l) { return l.allCovered(); });
    // The clock starts with the first press below, not before.
    const auto firstPress = std::chrono::steady_clock::now();
    playUntilLoss(game);
    const Look shown = game.lookUntil([](const Look& l) { return l.face() == TFace::Sad; });
    ASSERT_EQ(shown.face(), TFace::Sad);
    // The clock takes one last step after the loss (the headless tests time
    // it); the screen may show it already or not yet. Within a second of
    // real time it has come, and then the clock stays. It never counts more
    // seconds than have passed.
    const int atLoss = secondsShown(shown);
    std::this_thread::sleep_for(1200ms);
    const int stopped = secondsShown(game.look());
    const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstPress).count();
    EXPECT_TRUE(stopped == atLoss || stopped == atLoss + 1) << atLoss << " at the loss, then " << stopped;
    EXPECT_GE(stopped, 1) << "no step after the first press";
    EXPECT_LE(stopped, passed) << "more seconds than passed: " << passed;
    std::this_thread::sleep_for(2200ms);
    EXPECT_EQ(secondsShown(game.look()), stopped) << "the clock runs on after the loss";
}

namespace {

// A flag on the first cell of a beginner's board, seen on the counter.
void flagTheFirstCell(GameOnScreen& game, const Look& shown)
{
    game.click(RightButton, shown, {0, 0});
    ASSERT_EQ(game.lookUntil([](const Look& l) { return l.counter() == "009"; }).counter(), "009");
}

// After F2 on a beginner's board with a flag: the counter back at its ten
// mines and every cell covered.
Look expectFlagGoneAndAllCovered(GameOnScreen& game)
{
    const Look shown = game.lookUntil([](const Look& l) { return l.counter() == "010" && l.allCovered(); });
    EXPECT_EQ(shown.counter(), "010") << "F2 dealt no fresh game";
    EXPECT_TRUE(shown.allCovered()) << shown.board()[0];
    return shown;
}

}  // namespace

// The menu's shortcut is the window's, whatever the pointer does: F2 with
// the left button still down on the board deals a fresh game. F2 with
// Shift or Ctrl is no shortcut.
TEST(Playing, F2DealsAFreshGameWhileTheLeftButtonIsHeldButNotWithShiftOrCtrl)
{
    XServer x;
    GameOnScreen game(x);
    Look shown = game.lookWhenShown();
    ASSERT_NO_FATAL_FAILURE(flagTheFirstCell(game, shown));
    x.move(shown.cellX(5), shown.cellY(5));
    x.press(LeftButton);
    game.key(XK_F2);
    shown = expectFlagGoneAndAllCovered(game);
    x.release(LeftButton);

    ASSERT_NO_FATAL_FAILURE(flagTheFirstCell(game, shown));
    for (const unsigned long modifier : {XK_Shift_L, XK_Control_L})
        game.key(modifier, XK_F2);
    // Input is handled in order: a flag set after the keys shows them handled.
    game.click(RightButton, shown, {1, 0});
    shown = game.lookUntil([](const Look& l) { return l.board()[0][1] == 'F'; });
    EXPECT_EQ(shown.counter(), "008") << "F2 with Shift or Ctrl dealt a new game";
    EXPECT_EQ(shown.board()[0][0], 'F');
}

// The shortest replay of the random input that failed under Wine with seed
// 3663296105 ("F2 dealt no fresh game"): a left press on the board closes
// an open menu, and the drag ends outside the window. Wine loses that
// release and holds the capture; F2 must deal a fresh game all the same.
TEST(Playing, F2DealsAFreshGameAfterAPressThatClosedAMenuIsReleasedOutsideTheWindow)
{
    XServer x;
    GameOnScreen game(x);
    const Look shown = game.lookWhenShown();
    ASSERT_NO_FATAL_FAILURE(flagTheFirstCell(game, shown));
    game.key(XK_Alt_L, XK_g);
    ASSERT_TRUE(waitUntil([&] { return game.menuOpen(); })) << "Alt+G opened no menu";
    const XServer::TopLevel window = game.mainWindow();
    x.drag(LeftButton, shown.cellX(5), shown.cellY(5), window.frame.left + window.frame.width + 40, shown.cellY(5));
    ASSERT_TRUE(waitUntil([&] { return !game.menuOpen(); })) << "the press left the menu open";
    game.key(XK_F2);
    expectFlagGoneAndAllCovered(game);
}

TEST(Playing, AWholeGameWritesNothingToHomeOrTheXdgFolders)
{
    XServer x;
    GameOnScreen game(x);
    game.click(RightButton, game.lookWhenShown(), {9, 9});
    playUntilLoss(game);
    game.key(XK_F2);
    game.menu(XK_g, XK_r);
    const Look intermediate = game.lookUntil([](const Look& l) { return l.counter() == "040" && l.allCovered(); });
    game.click(LeftButton, intermediate, {8, 8});
    game.lookUntil([](const Look& l) { return l.board()[8][8] != '#'; });
    game.menu(XK_o, XK_i);
    game.aboutBox();
    x.type({XK_Return});
    EXPECT_TRUE(waitUntil([&] { return !game.aboutBoxOpen(); }));
    game.menu(XK_g, XK_k);
    EXPECT_EQ(game.process().waitForExit(std::chrono::seconds(10)), std::optional<int>(0));
    EXPECT_EQ(game.written(), std::vector<std::string>{});
}
