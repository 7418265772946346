// A play's text: each kind of line read, bad lines told by their number,
// and written back into the same play.

#include "play/PlayText.h"
#include "play/RandomPlay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TPlayReading Read(const std::string& steps)
{
    return ReadPlay("seed 1\n" + steps + "\n");
}

}  // namespace

// Each text is read as a play of its own, so a case can't lean on the one before it. A case passes
// when there are no errors and exactly one step, equal to the expected one in kind and in fields.
TEST(PlayTextTest, EachKindOfLineReadsAsItsStep)
{
    struct TCase {
        const char* line;
        TStepAction step;
    };
    // Some cases pin down spacing: runs of blanks and tabs part words as one space does, and
    // blanks at the end are dropped, yet the blank inside the caption "O programie" stays. A place
    // may be negative, as in -3 200. Numbers expected of the counter and clock stay text, so "009"
    // keeps its zeros. In a key step the character is 0 unless the key is a letter or digit, and
    // the last two flags are Alt and Ctrl.
    const TCase cases[] = {
        {"press main left 24 60", TPointerStep{TPointerAction::Press, TPlayWindow::Main, TPlayButton::Left, 24, 60}},
        {"release about middle -3 200",
         TPointerStep{TPointerAction::Release, TPlayWindow::About, TPlayButton::Middle, -3, 200}},
        {"press  main\tright 0 0 ", TPointerStep{TPointerAction::Press, TPlayWindow::Main, TPlayButton::Right, 0, 0}},
        {"move about 7 8", TMoveStep{TPlayWindow::About, 7, 8}},
        {"key F2", TKeyStep{TKeyName::F2, 0, false}},
        {"key Escape", TKeyStep{TKeyName::Escape, 0, false}},
        {"key Enter", TKeyStep{TKeyName::Enter, 0, false}},
        {"key Alt+G", TKeyStep{TKeyName::Letter, 'G', true}},
        {"key N", TKeyStep{TKeyName::Letter, 'N', false}},
        {"key 7", TKeyStep{TKeyName::Letter, '7', false}},
        {"key Left", TKeyStep{TKeyName::Left, 0, false}},
        {"key PageDown", TKeyStep{TKeyName::PageDown, 0, false}},
        {"key Space", TKeyStep{TKeyName::Space, 0, false}},
        {"key Menu", TKeyStep{TKeyName::Menu, 0, false}},
        {"key End", TKeyStep{TKeyName::End, 0, false, false}},
        {"key Ctrl+Home", TKeyStep{TKeyName::Home, 0, false, true}},
        {"menu Gra/Średniozaawansowany", TMenuStep{"Gra/Średniozaawansowany"}},
        {"menu O programie/Inormacje  ", TMenuStep{"O programie/Inormacje"}},
        {"tick", TTickStep{1}},
        {"tick 60", TTickStep{60}},
        {"about link", TAboutStep{TAboutPart::Link}},
        {"about ok", TAboutStep{TAboutPart::Ok}},
        {"about close", TAboutStep{TAboutPart::Close}},
        {"expect counter 009", TExpectStep{TCheck::Counter, 0, "009"}},
        {"expect clock 0001", TExpectStep{TCheck::Clock, 0, "0001"}},
        {"expect face sad", TExpectStep{TCheck::Face, 0, "sad"}},
        {"expect row 15 #1.X*WF?8!", TExpectStep{TCheck::Row, 15, "#1.X*WF?8!"}},
        {"expect level Początkujacy", TExpectStep{TCheck::Level, 0, "Początkujacy"}},
        {"expect windows main   about", TExpectStep{TCheck::Windows, 0, "main about"}},
        {"expect windows none", TExpectStep{TCheck::Windows, 0, "none"}},
    };
    for (const TCase& c : cases) {
        const TPlayReading reading = Read(c.line);
        EXPECT_EQ(reading.errors, std::vector<std::string>{}) << c.line;
        // Must be an ASSERT, since the next lines index the first step; with an empty list they
        // would read past its end. It ends the whole test, so later cases aren't tried after such
        // a failure.
        ASSERT_EQ(reading.play.steps.size(), 1u) << c.line;
        EXPECT_TRUE(reading.play.steps[0].action == c.step) << c.line;
        // The step remembers its place in the text, not its index among the steps: the seed line
        // counts too, so the first step says 2.
        EXPECT_EQ(reading.play.steps[0].line, 2) << c.line;
    }
}

// The wording is compared in full, so a changed message in the reader has to be changed here as
// well. A refused line must leave no step behind, not even a half-read one.
TEST(PlayTextTest, ABadLineIsToldByItsNumberAndWhatIsWrong)
{
    struct TCase {
        const char* line;
        const char* error;  // what the error says after "line 2: "
    };
    // Near misses show which complaint wins. "release main left 1" lacks a word and gets the usage
    // line, while "press main left 1 y" has enough words and is told about its place. "key
    // Ctrl+Left" names a real board key that takes no Ctrl, so its message differs from that for
    // "key Ctrl+M". In "expect row 0 ## ##" the whole rest of the line is the row, which makes the
    // blank a wrong character.
    const TCase cases[] = {
        {"jump 1 2", "no step begins with 'jump'"},
        {"press main lft 1 2", "the button is left, right or middle, not 'lft'"},
        {"press side left 1 2", "the window is main or about, not 'side'"},
        {"release main left 1", "release takes a window, a button and a place: release main left 24 60"},
        {"press main left 1 y", "the place is two whole numbers, x and y, not '1 y'"},
        {"press main left 1.5 2", "the place is two whole numbers, x and y, not '1.5 2'"},
        {"move main 1", "move takes a window and a place: move main 24 60"},
        {"key F3", "the key is F2, Escape, Enter, a board key (Left, Right, Up, Down, Home, End, Ctrl+Home, "
         "Ctrl+End, PageUp, PageDown, Space, Menu), or a capital letter or digit with Alt+ or alone, not 'F3'"},
        {"key Alt+", "the key is F2, Escape, Enter, a board key (Left, Right, Up, Down, Home, End, Ctrl+Home, "
         "Ctrl+End, PageUp, PageDown, Space, Menu), or a capital letter or digit with Alt+ or alone, not 'Alt+'"},
        {"key alt+g", "the key is F2, Escape, Enter, a board key (Left, Right, Up, Down, Home, End, Ctrl+Home, "
         "Ctrl+End, PageUp, PageDown, Space, Menu), or a capital letter or digit with Alt+ or alone, not 'alt+g'"},
        {"key Alt+G N", "key takes one key: F2, Escape, Enter, Alt+G, a letter or a board key such as Left"},
        {"key Ctrl+Left", "only Home and End take Ctrl+, not 'Ctrl+Left'"},
        {"key Ctrl+M", "the key is F2, Escape, Enter, a board key (Left, Right, Up, Down, Home, End, Ctrl+Home, "
         "Ctrl+End, PageUp, PageDown, Space, Menu), or a capital letter or digit with Alt+ or alone, not 'Ctrl+M'"},
        {"menu Gra", "menu takes the captions down to an item: menu Gra/Nowa"},
        {"menu Gra/", "menu takes the captions down to an item: menu Gra/Nowa"},
        {"tick 0", "tick takes a number of periods from 1 up, or none for one"},
        {"tick many", "tick takes a number of periods from 1 up, or none for one"},
        {"about cancel", "about takes link, ok or close"},
        {"expect", "expect takes counter, clock, face, row, level or windows and what it shows"},
        {"expect counter 9", "the counter shows 3 digits, not '9'"},
        {"expect clock 00a1", "the clock shows 4 digits, not '00a1'"},
        {"expect face happy", "the face is smile, oh or sad, not 'happy'"},
        {"expect row x ##", "expect row takes the row's number from 0 and what it shows"},
        {"expect row 0 ##Z#", "a row is written in #.12345678*XWF?!, not '##Z#'"},
        {"expect row 0 ## ##", "a row is written in #.12345678*XWF?!, not '## ##'"},
        {"expect windows main dialog", "the windows are main and about, or none, not 'dialog'"},
        {"expect level", "expect level needs what it shows"},
    };
    for (const TCase& c : cases) {
        const TPlayReading reading = Read(c.line);
        // Comparing the whole list also catches a second error told for the same line.
        EXPECT_EQ(reading.errors, std::vector<std::string>{std::string("line 2: ") + c.error}) << c.line;
        EXPECT_TRUE(reading.play.steps.empty()) << c.line;
    }
}

TEST(PlayTextTest, CommentsAndBlankLinesAreSkippedAndTheLinesStillCounted)
{
    // Counted by line: 1 comment, 2 blank, 3 indented comment, 4 seed, 5 blank, 6 tick, 7 blanks
    // only, 8 press. Some lines end in \r\n, and the \r must not stick to the number in "seed 42"
    // or "tick 2".
    const TPlayReading reading = ReadPlay("# a play\n\n  # indented\r\nseed 42\r\n\ntick 2\r\n   \npress main left 1 2\n");
    EXPECT_EQ(reading.errors, std::vector<std::string>{});
    EXPECT_EQ(reading.play.seed, 42u);
    ASSERT_EQ(reading.play.steps.size(), 2u);
    EXPECT_EQ(reading.play.steps[0].line, 6);
    EXPECT_EQ(reading.play.steps[1].line, 8);
}

// Covers the largest seed that fits, a play with no seed, one with two, and seed lines that can't
// be read.
TEST(PlayTextTest, TheSeedComesOnceAsA32BitNumber)
{
    // 4294967295 is 2^32 - 1; one more, the first bad seed below, no longer fits in 32 bits.
    EXPECT_EQ(ReadPlay("seed 4294967295\n").play.seed, 4294967295u);
    EXPECT_EQ(ReadPlay("tick\n").errors, std::vector<std::string>{"the play has no seed line (seed 1)"});
    EXPECT_EQ(ReadPlay("seed 1\ntick\nseed 2\n").errors,
              std::vector<std::string>{"line 3: a second seed (the first is on line 1)"});
    for (const char* bad : {"seed 4294967296", "seed -1", "seed", "seed 1 2", "seed x"})
        EXPECT_EQ(ReadPlay(std::string("tick\n") + bad + "\n").errors,
                  (std::vector<std::string>{"line 2: seed takes a number from 0 to 4294967295",
                                            "the play has no seed line (seed 1)"}))
            << bad;
}

TEST(PlayTextTest, EveryBadLineIsTold)
{
    const TPlayReading reading = Read("tick\nkey F9\ntick\nabout\n");
    ASSERT_EQ(reading.errors.size(), 2u);
    EXPECT_EQ(reading.errors[0].substr(0, 8), "line 3: ");
    EXPECT_EQ(reading.errors[1].substr(0, 8), "line 5: ");
}

// The writer's expected text is spelled out by hand, so a mistake that the writer and the reader
// share can't hide as it could in a round trip.
TEST(PlayTextTest, APlayIsWrittenOneStepALine)
{
    TPlay play;
    play.seed = 7;
    // The vector's element type turns the different step structs into one variant type, which lets
    // a single loop append them. Their line is 0 because they come from no text.
    for (TStepAction action : std::vector<TStepAction>{
             TPointerStep{TPointerAction::Press, TPlayWindow::Main, TPlayButton::Right, 3, 54},
             TMoveStep{TPlayWindow::About, 1, 2},
             TKeyStep{TKeyName::Letter, 'G', true},
             TMenuStep{"O programie/Inormacje"},
             TTickStep{1},
             TTickStep{5},
             TAboutStep{TAboutPart::Close},
             TExpectStep{TCheck::Row, 3, "##1"},
         })
        play.steps.push_back(TStep{action, 0});
    // A tick of one period is written as the bare word, a tick of 5 with its number. The reader
    // takes the bare word as 1, so nothing is lost.
    EXPECT_EQ(WritePlay(play), "seed 7\n"
                               "press main right 3 54\n"
                               "move about 1 2\n"
                               "key Alt+G\n"
                               "menu O programie/Inormacje\n"
                               "tick\n"
                               "tick 5\n"
                               "about close\n"
                               "expect row 3 ##1\n");
}

// Made-up plays bring combinations the hand-written tables don't list, and each must survive being
// written and read again.
TEST(PlayTextTest, AMadeUpPlayReadsBackFromItsText)
{
    for (std::uint32_t seed : {1u, 2u, 99u}) {
        const TPlay play = RandomPlay(seed, 500);
        // 500 is a lower bound: a play may hold more steps than were asked for. The check also
        // keeps the comparison below from passing on two empty plays.
        ASSERT_GE(play.steps.size(), 500u);
        const TPlayReading reading = ReadPlay(WritePlay(play));
        // Checked before the plays are compared, so that a line the reader refuses is shown with
        // its message and not just as two unequal plays.
        EXPECT_EQ(reading.errors, std::vector<std::string>{}) << seed;
        EXPECT_TRUE(reading.play == play) << seed;
    }
}
