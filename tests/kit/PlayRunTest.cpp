// A play on the core: a frame a step, the about box standing while the
// play goes on, the keys in the menu bar, and the checks it makes.

#include "play/Frame.h"
#include "play/PlayRunner.h"
#include "play/PlayText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests write a play as text, run it through Played, and look at what was gathered here. The
// runner hands over one frame for the start and one for each step it makes, so steps[i] always
// tells what led to frames[i]. The seed line and the checks add no frame; a check that fails adds
// to errors instead. A frame's index is therefore found by counting the steps alone, while the
// line numbers in errors count every line of the text from 1.
struct TPlayed {
    std::vector<std::string> steps;  // "start", then each step's text
    std::vector<TFrame> frames;
    std::vector<std::string> errors;
};

// Reads the play, then runs it, gathering from the callback, which gets a null step for the start.
// A reading error fails the test but does not stop it here, so whatever was read is still run.
TPlayed Played(const std::string& text)
{
    const TPlayReading reading = ReadPlay(text);
    EXPECT_EQ(reading.errors, std::vector<std::string>{});
    TPlayed played;
    played.errors = RunPlay(reading.play, [&](const TStep* step, const TFrame& frame) {
        played.steps.push_back(step ? StepText(*step) : "start");
        played.frames.push_back(frame);
    });
    return played;
}

// The reference points into the given frame, which must outlive its use. Without a main window the
// test fails, and the empty static picture stands in so that the caller has something to compare.
const TBitmap& Main(const TFrame& frame)
{
    static const TBitmap none;
    const TBitmap* picture = frame.Picture("main");
    EXPECT_NE(picture, nullptr);
    return picture ? *picture : none;
}

}  // namespace

TEST(PlayRunTest, TheStartAndEveryStepButACheckMakeAFrame)
{
    const TPlayed played = Played("seed 1\n"
                                  "expect counter 010\n"
                                  "press main right 3 54\n"
                                  "expect counter 009\n"
                                  "release main right 3 54\n"
                                  "tick\n");
    // Six lines give four frames: the start, the press, the release and the tick. The seed and the
    // two checks give none.
    EXPECT_EQ(played.errors, std::vector<std::string>{});
    EXPECT_EQ(played.steps, (std::vector<std::string>{"start", "press main right 3 54", "release main right 3 54", "tick"}));
    ASSERT_EQ(played.frames.size(), 4u);
    EXPECT_EQ(played.frames[0].WindowsShown(), "main");
    EXPECT_EQ(played.frames[0].level, "Początkujacy");
    EXPECT_EQ(played.frames[0].menu, "-");
    EXPECT_EQ(Main(played.frames[0]).Width(), 160);
    EXPECT_EQ(Main(played.frames[0]).Height(), 211);
    // The flag goes on at the press; the tick moves the clock on.
    EXPECT_TRUE(FirstDifference(played.frames[0], played.frames[1]));
    // A flag is set by the press alone, so the release of the right button leaves the frame as it
    // was.
    EXPECT_FALSE(FirstDifference(played.frames[1], played.frames[2]));
    EXPECT_TRUE(FirstDifference(played.frames[2], played.frames[3]));
}

TEST(PlayRunTest, AFailedCheckIsToldWithItsLineAndWhatTheFrameShows)
{
    const TPlayed played = Played("seed 1\n"
                                  "expect counter 011\n"
                                  "expect face sad\n"
                                  "expect row 10 ##########\n"
                                  "expect windows main about\n"
                                  "expect level Ekspert\n"
                                  "expect clock 0000\n"
                                  "menu Gra/Nowy\n");
    EXPECT_EQ(played.errors, (std::vector<std::string>{
                                 "line 2: expect counter 011: it shows 010",
                                 "line 3: expect face sad: it shows smile",
                                 "line 4: expect row 10 ##########: the board has 10 rows",
                                 "line 5: expect windows main about: it shows main",
                                 "line 6: expect level Ekspert: it shows Początkujacy",
                                 "line 8: menu Gra/Nowy: no menu item is at Gra/Nowy",
                             }));
}

TEST(PlayRunTest, TheSameSeedLaysTheSameMinesAndAnotherSeedOthers)
{
    const std::string steps = "press main left 150 55\nrelease main left 150 55\n";
    const TPlayed first = Played("seed 5\n" + steps);
    const TPlayed again = Played("seed 5\n" + steps);
    const TPlayed other = Played("seed 6\n" + steps);
    ASSERT_EQ(first.frames.size(), 3u);
    ASSERT_EQ(again.frames.size(), 3u);
    ASSERT_EQ(other.frames.size(), 3u);
    for (std::size_t i = 0; i < first.frames.size(); ++i)
        EXPECT_FALSE(FirstDifference(first.frames[i], again.frames[i])) << i;
    // The other seed is compared after the release only, when the click has taken effect.
    EXPECT_TRUE(FirstDifference(first.frames[2], other.frames[2]));
}

TEST(PlayRunTest, TheAboutBoxStandsWhileThePlayGoesOnAndTakesTheInput)
{
    const TPlayed played = Played("seed 1\n"
                                  "press main right 3 54\n"
                                  "release main right 3 54\n"
                                  "menu O programie/Inormacje\n"
                                  "press main right 20 54\n"  // the box holds the main window's input
                                  "release main right 20 54\n"
                                  "key F2\n"
                                  "key Alt+G\n"
                                  "menu Gra/Nowa\n"
                                  "tick 2\n"  // the clock counts meanwhile
                                  "expect clock 0002\n"
                                  "expect counter 009\n"
                                  "about link\n"
                                  "key Escape\n"
                                  "about ok\n"
                                  "expect windows main\n"
                                  "about link\n"  // gone with the box
                                  "menu O programie/Inormacje\n"
                                  "about close\n"
                                  "key Alt+O\n"
                                  "key Enter\n"
                                  "key Enter\n"
                                  "key Enter\n");
    EXPECT_EQ(played.errors, std::vector<std::string>{});
    // The start and nineteen steps. The indices below skip the checks, so "tick 2" is frame 9 and
    // the first "about link" frame 10.
    ASSERT_EQ(played.frames.size(), 20u);
    const std::vector<TFrame>& f = played.frames;
    EXPECT_EQ(f[2].WindowsShown(), "main");
    EXPECT_EQ(f[3].WindowsShown(), "main about");  // "Inormacje"
    // Frames 4 to 8 are the press, the release, F2, Alt+G and Gra/Nowa, all sent while the box
    // stands. They are dropped without an error, and each frame equals the one that opened the
    // box. The counter still at 009 afterwards shows that neither F2 nor Gra/Nowa dealt a new
    // game.
    for (std::size_t i = 4; i <= 8; ++i) {
        EXPECT_EQ(f[i].WindowsShown(), "main about") << played.steps[i];
        EXPECT_EQ(f[i].menu, "-") << played.steps[i];
    }
    for (std::size_t i = 4; i <= 8; ++i)
        EXPECT_FALSE(FirstDifference(f[3], f[i])) << played.steps[i];
    // Two ticks in one step make one frame.
    EXPECT_TRUE(f[9].Picture("main") && !(*f[9].Picture("main") == Main(f[8])));  // "tick 2"
    ASSERT_EQ(f[10].opened.size(), 1u);  // "about link"
    EXPECT_EQ(f[10].opened[0].substr(0, 8), "https://");
    // The addresses belong to the step that opened them and do not carry over to the next frame.
    // Escape also leaves the box standing.
    EXPECT_TRUE(f[11].opened.empty());
    EXPECT_EQ(f[11].WindowsShown(), "main about");  // "key Escape"
    EXPECT_EQ(f[12].WindowsShown(), "main");        // "about ok"
    // With the box closed, following its link opens nothing and is no error.
    EXPECT_TRUE(f[13].opened.empty());
    EXPECT_EQ(f[14].WindowsShown(), "main about");
    EXPECT_EQ(f[15].WindowsShown(), "main");  // "about close"
    EXPECT_EQ(f[16].menu, "O programie/Inormacje");
    EXPECT_EQ(f[17].WindowsShown(), "main about");  // Enter on "Inormacje"
    EXPECT_EQ(f[17].menu, "-");
    EXPECT_EQ(f[18].WindowsShown(), "main");  // Enter presses OK
    EXPECT_EQ(f[19].WindowsShown(), "main");  // Enter on nothing
}

TEST(PlayRunTest, TheKeysWalkTheMenuBarAsTheirAccessKeysSay)
{
    const TPlayed played = Played("seed 1\n"
                                  "press main right 3 54\n"
                                  "key Alt+G\n"
                                  "key F2\n"  // no shortcut in an open menu
                                  "key X\n"   // no entry has it
                                  "key Alt+O\n"
                                  "key Alt+G\n"
                                  "key Escape\n"
                                  "key F2\n"  // nor on a menu's name
                                  "expect counter 009\n"
                                  "key Escape\n"
                                  "key N\n"  // out of the bar a letter does nothing
                                  "key Alt+Q\n"
                                  "expect counter 009\n"
                                  "key F2\n"
                                  "expect counter 010\n"
                                  "key Alt+G\n"
                                  "key R\n"
                                  "expect level Średniozaawansowany\n"
                                  "expect counter 040\n"
                                  "key Alt+G\n"
                                  "key Escape\n"
                                  "key O\n"
                                  "key Escape\n"
                                  "key Enter\n"
                                  "key Enter\n"
                                  "expect windows main about\n");
    EXPECT_EQ(played.errors, std::vector<std::string>{});
    std::vector<std::string> menu;
    for (const TFrame& frame : played.frames)
        menu.push_back(frame.menu);
    // The menu reads "-" out of the bar, "Gra" on a menu's name and "Gra/Nowa" on an entry of an
    // open menu. Escape goes back one stage at a time: from Gra/Nowa to Gra, then to "-". Alt with
    // a letter opens a menu at its first entry, and so does the plain letter, or Enter, on a name.
    // The flag set at the start is the witness for F2: the counter stays 009 while the keys are in
    // the bar and returns to 010 once F2 is pressed outside it.
    EXPECT_EQ(menu, (std::vector<std::string>{"-", "-", "Gra/Nowa", "Gra/Nowa", "Gra/Nowa", "O programie/Inormacje",
                                              "Gra/Nowa", "Gra", "Gra", "-", "-", "-", "-", "Gra/Nowa", "-",
                                              "Gra/Nowa", "Gra", "O programie/Inormacje", "O programie", "O programie/Inormacje",
                                              "-"}));
}

TEST(PlayRunTest, KoniecEndsTheProgramAndNothingAfterReachesIt)
{
    const TPlayed played = Played("seed 1\n"
                                  "menu Gra/Koniec\n"
                                  "press main left 150 55\n"
                                  "release main left 150 55\n"
                                  "key F2\n"
                                  "menu Gra/Nowa\n"
                                  "tick 3\n"
                                  "expect windows none\n"
                                  "expect counter 010\n");
    // Steps sent after the end still make a frame each and raise no error, even the menu path.
    // Only the check that needs the main window's picture fails.
    EXPECT_EQ(played.errors, std::vector<std::string>{"line 9: expect counter 010: the main window is not shown"});
    ASSERT_EQ(played.frames.size(), 7u);
    // Frame 0 is left out, being taken before the program ends.
    for (std::size_t i = 1; i < played.frames.size(); ++i)
        EXPECT_EQ(played.frames[i].WindowsShown(), "none") << played.steps[i];
}

// Out of the menu bar the board takes its keys; in the bar Enter and the
// letters are the menu's, and a key that only the board knows fails the
// play, as it does in the about box: no host is held to what it does there.
TEST(PlayRunTest, TheBoardsKeysReachTheBoardOutOfTheBarAlone)
{
    const TPlayed played = Played("seed 1\n"
                                  "key M\n"
                                  "expect counter 009\n"
                                  "key Alt+G\n"
                                  "key M\n"  // no entry has it
                                  "key Escape\n"
                                  "key Left\n"
                                  "key Escape\n"
                                  "key Right\n"
                                  "expect row 0 F!########\n"
                                  "key Alt+O\n"
                                  "key Enter\n"
                                  "key Space\n"
                                  "key Enter\n"
                                  "expect windows main\n"
                                  "expect counter 009\n");
    EXPECT_EQ(played.errors,
              (std::vector<std::string>{"line 7: key Left: a play presses this key on the board alone, not in the menu bar",
                                        "line 13: key Space: a play presses this key on the board alone, not in the "
                                        "about box"}));
}
