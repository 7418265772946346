#include "support/GameFixture.h"

#include "board/Faces.h"

using MainFormTest = GameTest;

namespace {

struct LevelCase {
    void (TForm1::*handler)(TObject*);
    int level;
    int clientWidth;
    int clientHeight;
    const char* mines;
};

const LevelCase levelCases[] = {
    {&TForm1::Ekspert1Click, 2, 480, 307, "099"},
    {&TForm1::redniozaawansowany1Click, 1, 256, 307, "040"},
    {&TForm1::Pocztkujacy1Click, 0, 160, 211, "010"},
    {&TForm1::Ekspert1Click, 2, 480, 307, "099"},  // from level 0 straight to 2
    {&TForm1::Ekspert1Click, 2, 480, 307, "099"},  // the level already chosen
};

}  // namespace

TEST_F(MainFormTest, StartUpLeavesTheBeginnerGameReady)
{
    EXPECT_EQ(CurrentLevel, 0);
    EXPECT_EQ(Form1->ClientWidth(), 160);
    EXPECT_EQ(Form1->ClientHeight(), 211);
    EXPECT_EQ(Board->Top(), PanelHeight);
    EXPECT_EQ(Board->Left(), 0);
    EXPECT_EQ(Board->Owner(), Form1);
    EXPECT_EQ(Board->Parent(), Form1);
    EXPECT_TRUE(Form1->Pocztkujacy1->Checked());
    EXPECT_FALSE(Form1->redniozaawansowany1->Checked());
    EXPECT_FALSE(Form1->Ekspert1->Checked());
    EXPECT_EQ(Board->gameOver, 0);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Caption.rfind(".:DreloT:.  ", 0), 0u);
}

TEST_F(MainFormTest, EachLevelItemChecksItselfAloneAndSizesTheWindow)
{
    for (const LevelCase& c : levelCases) {
        Board->gameOver = 1;  // a lost game takes clicks again after a new one
        (Form1->*c.handler)(nullptr);
        EXPECT_EQ(CurrentLevel, c.level);
        EXPECT_EQ(Form1->Pocztkujacy1->Checked(), c.level == 0);
        EXPECT_EQ(Form1->redniozaawansowany1->Checked(), c.level == 1);
        EXPECT_EQ(Form1->Ekspert1->Checked(), c.level == 2);
        EXPECT_EQ(Form1->ClientWidth(), c.clientWidth);
        EXPECT_EQ(Form1->ClientHeight(), c.clientHeight);
        EXPECT_EQ(Board->level, c.level);
        EXPECT_EQ(Board->gameOver, 0);
        EXPECT_EQ(Number(*Form1->Image1, 3), c.mines);
        EXPECT_EQ(Number(*Form1->Image2, 4), "0000");
        EXPECT_EQ(Face(), FaceSmile);
    }
}

TEST_F(MainFormTest, NewGameKeepsTheLevelAndItsCheckMark)
{
    Form1->redniozaawansowany1Click(nullptr);
    Board->gameOver = 1;
    Board->grid[0][0].opened = 1;
    ShowFace(*Form1->Image4, FaceSad);
    Form1->Nowa1->Click();
    EXPECT_EQ(CurrentLevel, 1);
    EXPECT_TRUE(Form1->redniozaawansowany1->Checked());
    EXPECT_FALSE(Form1->Pocztkujacy1->Checked());
    EXPECT_EQ(Board->gameOver, 0);
    EXPECT_EQ(Board->grid[0][0].opened, 0);
    EXPECT_EQ(Face(), FaceSmile);
    EXPECT_EQ(Form1->ClientWidth(), 256);
}

TEST_F(MainFormTest, TheMenuHasItsCaptionsAccessKeysAndShortcut)
{
    struct Item {
        const TMenuItem* item;
        const char* caption;
        char accessKey;  // 0 for none
    };
    const Item items[] = {
        {Form1->Gra1, "Gra", 'G'},
        {Form1->Nowa1, "Nowa", 'N'},
        {Form1->Pocztkujacy1, "Początkujacy", 'P'},
        {Form1->redniozaawansowany1, "Średniozaawansowany", 'r'},
        {Form1->Ekspert1, "Ekspert", 'E'},
        {Form1->N1, "-", 0},
        {Form1->Koniec1, "Koniec", 'K'},
        {Form1->Oprogramie1, "O programie", 'O'},
        {Form1->Inormacje1, "Inormacje", 'I'},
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
    const std::vector<TMenuItem*> bar = Form1->MainMenu1->Items().Items();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0], Form1->Gra1);
    EXPECT_EQ(bar[1], Form1->Oprogramie1);
    const std::vector<TMenuItem*> game = {Form1->Nowa1, Form1->Pocztkujacy1, Form1->redniozaawansowany1,
                                          Form1->Ekspert1, Form1->N1, Form1->Koniec1};
    EXPECT_EQ(Form1->Gra1->Items(), game);
    EXPECT_EQ(Form1->Nowa1->ShortCut, VK_F2);
}

TEST_F(MainFormTest, KoniecClosesTheWindowFreesTheBoardAndEndsTheProgram)
{
    Form1->Koniec1->Click();
    EXPECT_EQ(Board, nullptr);
    EXPECT_TRUE(Application->Terminated());
    // The board left the window with its picture.
    for (TControl* c : Form1->Controls())
        EXPECT_EQ(dynamic_cast<TPlansza*>(c), nullptr);
}

// The clock's ticks read the board, which "Koniec" frees: none may come after.
TEST_F(MainFormTest, NoTickComesOnceKoniecHasFreedTheBoard)
{
    PressAt(TMouseButton::mbRight, 0, 0);
    ASSERT_TRUE(Form1->Timer1->Enabled());
    Form1->Koniec1->Click();
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_FALSE(clock.Running(*Form1->Timer1));
    clock.Idle(1000);
}
