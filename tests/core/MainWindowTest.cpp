#include "game/GameFixture.h"

namespace {

struct LevelCase {
    void (TMainWindow::*handler)(TObject*);
    TLevelId level;
    int clientWidth;
    int clientHeight;
    const char* mines;
};

const LevelCase levelCases[] = {
    {&TMainWindow::ExpertClick, TLevelId::Expert, 480, 307, "099"},
    {&TMainWindow::IntermediateClick, TLevelId::Intermediate, 256, 307, "040"},
    {&TMainWindow::BeginnerClick, TLevelId::Beginner, 160, 211, "010"},
    {&TMainWindow::ExpertClick, TLevelId::Expert, 480, 307, "099"},  // from the beginner's straight to the expert's
    {&TMainWindow::ExpertClick, TLevelId::Expert, 480, 307, "099"},  // the level already chosen
};

}  // namespace

class MainWindowTest : public GameTest {
protected:
    // Loses the game in play at its level, on a mine laid under (0, 0).
    void LoseTheGame()
    {
        TGrid layout(Game().Level().cols, Game().Level().rows);
        layout[0][0].mine = 1;
        ASSERT_TRUE(Window().PlayLayout(layout));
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
    EXPECT_TRUE(Window().BeginnerItem->Checked());
    EXPECT_FALSE(Window().IntermediateItem->Checked());
    EXPECT_FALSE(Window().ExpertItem->Checked());
    EXPECT_EQ(Game().State(), TGameState::Playing);
    EXPECT_FALSE(Window().ClockTimer->Enabled());
    EXPECT_EQ(Window().Caption.rfind(".:DreloT:.  ", 0), 0u);
}

TEST_F(MainWindowTest, EachLevelItemChecksItselfAloneAndSizesTheWindow)
{
    for (const LevelCase& c : levelCases) {
        LoseTheGame();  // a lost game takes clicks again after a new one
        (Window().*c.handler)(nullptr);
        EXPECT_EQ(Game().LevelChosen(), c.level);
        EXPECT_EQ(Window().BeginnerItem->Checked(), c.level == TLevelId::Beginner);
        EXPECT_EQ(Window().IntermediateItem->Checked(), c.level == TLevelId::Intermediate);
        EXPECT_EQ(Window().ExpertItem->Checked(), c.level == TLevelId::Expert);
        EXPECT_EQ(Window().ClientWidth(), c.clientWidth);
        EXPECT_EQ(Window().ClientHeight(), c.clientHeight);
        EXPECT_EQ(Board().Picture().Width(), c.clientWidth);
        EXPECT_EQ(Game().State(), TGameState::Playing);
        EXPECT_EQ(Counter(), c.mines);
        EXPECT_EQ(ClockShown(), "0000");
        EXPECT_EQ(Face(), FaceSmile);
    }
}

TEST_F(MainWindowTest, NewGameKeepsTheLevelAndItsCheckMark)
{
    Window().IntermediateClick(nullptr);
    SetMines(TLevelId::Intermediate, {{5, 5}});
    PressAt(TMouseButton::mbLeft, 0, 0);
    ASSERT_EQ(Game().Grid()[0][0].opened, 1);
    PressAt(TMouseButton::mbLeft, 5, 5);  // lost
    ReleaseAt(TMouseButton::mbLeft, 5, 5);
    ASSERT_EQ(Game().State(), TGameState::Lost);
    ASSERT_EQ(Face(), FaceSad);
    Window().NewGameItem->Click();
    EXPECT_EQ(Game().LevelChosen(), TLevelId::Intermediate);
    EXPECT_TRUE(Window().IntermediateItem->Checked());
    EXPECT_FALSE(Window().BeginnerItem->Checked());
    EXPECT_EQ(Game().State(), TGameState::Playing);
    EXPECT_EQ(Game().Grid()[0][0].opened, 0);
    EXPECT_EQ(Face(), FaceSmile);
    EXPECT_EQ(Window().ClientWidth(), 256);
}

TEST_F(MainWindowTest, TheMenuHasItsCaptionsAccessKeysAndShortcut)
{
    struct Item {
        const TMenuItem* item;
        const char* caption;
        char accessKey;  // 0 for none
    };
    const Item items[] = {
        {Window().GameMenu, "Gra", 'G'},
        {Window().NewGameItem, "Nowa", 'N'},
        {Window().BeginnerItem, "Początkujacy", 'P'},
        {Window().IntermediateItem, "Średniozaawansowany", 'r'},
        {Window().ExpertItem, "Ekspert", 'E'},
        {Window().QuitSeparator, "-", 0},
        {Window().QuitItem, "Koniec", 'K'},
        {Window().AboutMenu, "O programie", 'O'},
        {Window().AboutItem, "Inormacje", 'I'},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.item->Caption, i.caption);
        const int at = i.item->AccessKeyIndex();
        if (i.accessKey == 0) {
            EXPECT_EQ(at, -1) << i.caption;
        } else {
            ASSERT_GE(at, 0) << i.caption;
            EXPECT_EQ(i.item->Caption[static_cast<std::size_t>(at)], i.accessKey) << i.caption;
        }
    }
    const std::vector<TMenuItem*> bar = Window().MainMenu->Items().Items();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0], Window().GameMenu);
    EXPECT_EQ(bar[1], Window().AboutMenu);
    const std::vector<TMenuItem*> game = {Window().NewGameItem, Window().BeginnerItem, Window().IntermediateItem,
                                          Window().ExpertItem,  Window().QuitSeparator, Window().QuitItem};
    EXPECT_EQ(Window().GameMenu->Items(), game);
    EXPECT_EQ(Window().NewGameItem->ShortCut, VK_F2);
}

TEST_F(MainWindowTest, KoniecClosesTheWindowFreesTheBoardAndEndsTheProgram)
{
    Window().QuitItem->Click();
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
    ASSERT_TRUE(Window().ClockTimer->Enabled());
    Window().QuitItem->Click();
    EXPECT_FALSE(Window().ClockTimer->Enabled());
    EXPECT_FALSE(clock.Running(*Window().ClockTimer));
    clock.Idle(1000);
}
