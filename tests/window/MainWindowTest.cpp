/*
 * Runs the main window through its commands (choosing a level, starting a new game, laying out a
 * board, quitting) and checks that game, board, panel, check marks and clock agree afterwards. The
 * level and new-game tests first lose on a known mine, so the playing state and the smile they
 * then read must come from the command itself. Quitting leaves the window's game and board
 * pointers null, so a test may not read either through them after that.
 */
#include "game/GameFixture.h"

namespace {

struct LevelCase {
    TLevelId level;
    // Pixels: 16 for each cell, with the panel's 51 added to the height. Beginner's 10 by 10 gives
    // 160 and 160 + 51 = 211; Expert's 30 by 16 gives 480 and 256 + 51 = 307.
    int clientWidth, clientHeight;
    const char* mines;  // what the counter reads
};

// Order matters: the rows run in one window that starts at Beginner, so each row is also a change
// from the level before it.
const LevelCase levelCases[] = {
    {TLevelId::Expert, 480, 307, "099"},
    {TLevelId::Intermediate, 256, 307, "040"},
    {TLevelId::Beginner, 160, 211, "010"},
    {TLevelId::Expert, 480, 307, "099"},  // from the beginner's straight to the expert's
    {TLevelId::Expert, 480, 307, "099"},  // the level already chosen
};

}  // namespace

class MainWindowTest : public GameTest {
protected:
    // Loses the game in play at its level, on a mine laid under (0, 0).
    void LoseTheGame()
    {
        // PlayLayout refuses any other size, so the grid is built from the level in play.
        TGrid layout(Game().Level().cols, Game().Level().rows);
        layout[0][0].mine = 1;
        ASSERT_TRUE(Window().PlayLayout(layout));
        // The press alone loses the game. A failed ASSERT in this helper leaves only the helper,
        // and the calling test runs on.
        PressAt(TMouseButton::mbLeft, 0, 0);
        ASSERT_EQ(Game().State(), TGameState::Lost);
    }
};

TEST_F(MainWindowTest, StartUpLeavesTheBeginnerGameReady)
{
    EXPECT_EQ(Game().LevelChosen(), TLevelId::Beginner);
    EXPECT_EQ(Window().ClientWidth(), 160);
    EXPECT_EQ(Window().ClientHeight(), 211);
    EXPECT_EQ(Board().Top(), PanelHeight);
    EXPECT_EQ(Board().Left(), 0);
    EXPECT_EQ(Board().Owner(), &Window());
    EXPECT_EQ(Board().Parent(), &Window());
    EXPECT_TRUE(Window().Checked(TLevelId::Beginner));
    EXPECT_FALSE(Window().Checked(TLevelId::Intermediate));
    EXPECT_FALSE(Window().Checked(TLevelId::Expert));
    EXPECT_EQ(Game().State(), TGameState::Playing);
    EXPECT_FALSE(Window().Clock().Enabled());
    // Searching back from position 0 can match only at the start, so this tests the caption's
    // prefix and leaves the rest free.
    EXPECT_EQ(Window().Caption.rfind(".:DreloT:.  ", 0), 0u);
}

TEST_F(MainWindowTest, EachLevelItemChecksItselfAloneAndSizesTheWindow)
{
    for (const LevelCase& c : levelCases) {
        // Played at the previous row's level, before the choice below.
        LoseTheGame();  // a lost game takes clicks again after a new one
        Window().ChooseLevel(c.level);
        EXPECT_EQ(Game().LevelChosen(), c.level);
        EXPECT_EQ(Window().Checked(TLevelId::Beginner), c.level == TLevelId::Beginner);
        EXPECT_EQ(Window().Checked(TLevelId::Intermediate), c.level == TLevelId::Intermediate);
        EXPECT_EQ(Window().Checked(TLevelId::Expert), c.level == TLevelId::Expert);
        EXPECT_EQ(Window().ClientWidth(), c.clientWidth);
        EXPECT_EQ(Window().ClientHeight(), c.clientHeight);
        EXPECT_EQ(Board().Picture().Width(), c.clientWidth);
        EXPECT_EQ(Game().State(), TGameState::Playing);
        EXPECT_EQ(Counter(), c.mines);
        EXPECT_EQ(ClockShown(), "0000");
        EXPECT_EQ(Face(), TFace::Smile);
    }
}

TEST_F(MainWindowTest, NewGameKeepsTheLevelAndItsCheckMark)
{
    Window().ChooseLevel(TLevelId::Intermediate);
    SetMines(TLevelId::Intermediate, {{5, 5}});
    PressAt(TMouseButton::mbLeft, 0, 0);
    ASSERT_EQ(Game().Grid()[0][0].opened, 1);
    PressAt(TMouseButton::mbLeft, 5, 5);  // lost
    // The face is read after the release, because a left press held down shows its own face.
    ReleaseAt(TMouseButton::mbLeft, 5, 5);
    ASSERT_EQ(Game().State(), TGameState::Lost);
    ASSERT_EQ(Face(), TFace::Sad);
    Window().ChooseNewGame();
    EXPECT_EQ(Game().LevelChosen(), TLevelId::Intermediate);
    EXPECT_TRUE(Window().Checked(TLevelId::Intermediate));
    EXPECT_FALSE(Window().Checked(TLevelId::Beginner));
    EXPECT_EQ(Game().State(), TGameState::Playing);
    EXPECT_EQ(Game().Grid()[0][0].opened, 0);
    EXPECT_EQ(Face(), TFace::Smile);
    EXPECT_EQ(Window().ClientWidth(), 256);
}

TEST_F(MainWindowTest, TheMenuHasItsCaptionsAccessKeysAndShortcut)
{
    struct Item {
        const TMenuItem* item;
        const char* caption;
        char accessKey;  // 0 for none
    };
    const std::vector<TMenuItem*>& bar = Window().MenuBar().Items().Items();
    ASSERT_EQ(bar.size(), 2u);
    const std::vector<TMenuItem*>& game = bar[0]->Items();
    const std::vector<TMenuItem*>& about = bar[1]->Items();
    ASSERT_EQ(game.size(), 6u);
    ASSERT_EQ(about.size(), 1u);
    const Item items[] = {
        {bar[0], "Gra", 'G'},
        {game[0], "Nowa", 'N'},
        {game[1], "Początkujacy", 'P'},
        {game[2], "Średniozaawansowany", 'r'},
        {game[3], "Ekspert", 'E'},
        {game[4], "-", 0},
        {game[5], "Koniec", 'K'},
        {bar[1], "O programie", 'O'},
        {about[0], "Inormacje", 'I'},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.item->Caption, i.caption);
        // A byte index into the caption, -1 when there is no key. In UTF-8 the first letter of
        // "Średniozaawansowany" takes two bytes, so its 'r' is at 2, not 1.
        const int at = i.item->AccessKeyIndex();
        if (i.accessKey == 0) {
            EXPECT_EQ(at, -1) << i.caption;
        } else {
            ASSERT_GE(at, 0) << i.caption;
            EXPECT_EQ(i.item->Caption[static_cast<std::size_t>(at)], i.accessKey) << i.caption;
        }
    }
    EXPECT_EQ(game[0]->ShortCut, VK_F2);
}

// A board set by hand is the level's size, and needs a game to go into.
TEST_F(MainWindowTest, PlayLayoutTakesOnlyABoardOfTheLevelsSize)
{
    EXPECT_FALSE(Window().PlayLayout(TGrid(16, 16)));
    EXPECT_EQ(Game().Grid().Cols(), 10);
    TGrid layout(10, 10);
    layout[0][0].mark = TMark::Flag;
    EXPECT_TRUE(Window().PlayLayout(layout));
    // Reads the picture, so the layout must have been painted as well as stored.
    EXPECT_EQ(Shown()[0][0], 'F');
    Window().Quit();
    // The same layout was accepted above; only the missing game makes the difference.
    EXPECT_FALSE(Window().PlayLayout(layout));
}

TEST_F(MainWindowTest, KoniecClosesTheWindowFreesTheBoardAndEndsTheProgram)
{
    Window().Quit();
    EXPECT_EQ(Window().Board(), nullptr);
    EXPECT_EQ(Window().Game(), nullptr);
    EXPECT_TRUE(Application->Terminated());
    // The board left the window with its picture.
    for (TControl* c : Window().Controls())
        EXPECT_EQ(dynamic_cast<TBoardView*>(c), nullptr);
}

// The clock's ticks read the game, which "Koniec" frees: none may come after.
TEST_F(MainWindowTest, NoTickComesOnceKoniecHasFreedTheBoard)
{
    PressAt(TMouseButton::mbRight, 0, 0);
    // Without this, the checks after Quit would also pass for a clock that never started.
    ASSERT_TRUE(Window().Clock().Enabled());
    Window().Quit();
    EXPECT_FALSE(Window().Clock().Enabled());
    EXPECT_FALSE(clock.Running(Window().Clock()));
    // One full tick period; a tick arriving here would read the freed game.
    clock.Idle(1000);
}
