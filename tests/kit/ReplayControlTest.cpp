// The words a replayer sends a host's replay entry point.

#include "game/HeadlessGame.h"
#include "platform/Random.h"
#include "replay/ReplayControl.h"

#include <gtest/gtest.h>

namespace {

// Numbers the mined cells row by row, so on 9 columns the cell in row 2, column 3 is 21. The list
// is in rising order, and two deals of the same size are equal exactly when their lists are.
std::vector<int> MinesOf(const TGame& game)
{
    std::vector<int> mines;
    for (int row = 0; row < game.Grid().Rows(); ++row)
        for (int col = 0; col < game.Grid().Cols(); ++col)
            if (game.Grid()[row][col].mine)
                mines.push_back(row * game.Grid().Cols() + col);
    return mines;
}

TEST(ReplayControl, ASeedDealsTheGameThatSeedDealsEverywhere)
{
    THeadlessGame headless;
    Rng::SetSeed(77);
    headless.Window().ChooseNewGame();
    const std::vector<int> dealt = MinesOf(headless.Game());
    // Moves the game off the deal being looked for; otherwise the last check would pass even if
    // the command did nothing.
    headless.Window().ChooseNewGame();  // another game first
    ASSERT_NE(MinesOf(headless.Game()), dealt);

    TReplayControl control({&headless.Window(), &headless.AboutBox()});
    EXPECT_EQ(control.Command("seed 77"), "ok");
    EXPECT_EQ(MinesOf(headless.Game()), dealt);
}

TEST(ReplayControl, TheClockTurnsOnlyOnTheWord)
{
    // Declared before the control, which is handed pointers to its windows, and so destroyed after
    // it.
    THeadlessGame headless;
    TReplayControl control({&headless.Window(), &headless.AboutBox()});
    // Adding PanelHeight puts the press below the panel, on the board.
    headless.Window().MouseDown(TMouseButton::mbRight, 5, PanelHeight + 5);
    headless.clock.Idle(5000);  // the program's own clock no longer ticks
    EXPECT_EQ(headless.Game().Seconds(), 0);
    EXPECT_EQ(control.Command("tick 3"), "ok");
    EXPECT_EQ(headless.Game().Seconds(), 3);
}

TEST(ReplayControl, KeepsTheAddressesAskedForUntilTold)
{
    THeadlessGame headless;
    TReplayControl control({&headless.Window(), &headless.AboutBox()});
    Shell::Open(nullptr, "https://example.org/a");
    Shell::Open(nullptr, "https://example.org/b");
    // The answer lists the addresses in the order they were opened, parted by a space. Asking also
    // empties the list, so the second answer is blank.
    EXPECT_EQ(control.Command("opened"), "https://example.org/a https://example.org/b");
    EXPECT_EQ(control.Command("opened"), "");
}

TEST(ReplayControl, AnswersAWordItDoesNotKnowWithAnError)
{
    THeadlessGame headless;
    TReplayControl control({&headless.Window(), &headless.AboutBox()});
    // The lines cover an empty command, a number missing, unreadable, negative or past 32 bits, a
    // word too many and an unknown word. Searching backwards from position 0 can match only at the
    // start, so the answer must begin with "error: ".
    for (const char* line : {"", "seed", "seed x", "seed -1", "seed 4294967296", "tick 1 2", "tock 1", "seed 1x"})
        EXPECT_EQ(control.Command(line).rfind("error: ", 0), 0u) << "'" << line << "'";
}

}  // namespace
