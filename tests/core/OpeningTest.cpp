#include "game/GameFixture.h"

#include <climits>

using OpeningTest = GameTest;
using Map = std::vector<std::string>;

namespace {

const char* const blank = "..........";
const char* const covered = "##########";
const char* const closed = "----------";
const char* const allOpen = "oooooooooo";

// A beginner's ten rows: the given ones, then rest.
Map Rows(Map top, const char* rest)
{
    top.resize(10, rest);
    return top;
}

}  // namespace

// One left press on a hand-set board (rows not given are empty): what the
// board shows afterwards and which cells count as opened. The numbered edge
// of a flood is painted but not opened.
TEST_F(OpeningTest, APressOpensTheCellAndFloodsItsEmptyArea)
{
    struct Case {
        const char* rule;
        Map board;
        int col, row;
        Map shown;
        Map opened;
    };
    const Case cases[] = {
        {"an empty cell floods its area and paints the numbered edge",
         {"....*.....", "....*.....", "....*.....", "*****....."}, 0, 0,
         Rows({"...2######", "...3######", "2335######"}, covered), Rows({"ooo-------", "ooo-------"}, closed)},
        {"a numbered cell floods every empty neighbour",
         {"*........."}, 1, 1,
         Rows({"#1........", "11........"}, blank), Rows({"--oooooooo", "-ooooooooo"}, allOpen)},
        // (3, 1) borders no empty cell but the pressed one, so only the
        // flood's way back into the pressed cell paints its count.
        {"the pressed cell's numbered neighbours are painted when the flood comes back",
         {"..***.....", "....*....."}, 2, 2,
         Rows({".1###2....", ".124#2....", "...111...."}, blank), Rows({"o-----oooo", "o-----oooo", "ooo---oooo"}, allOpen)},
        {"an empty cell with no empty neighbour opens alone",
         {blank, blank, blank, "...*.*.*..", blank, "...*...*..", blank, "...*.*.*.."}, 5, 5,
         Rows({covered, covered, covered, covered, covered, "#####.####"}, covered),
         Rows({closed, closed, closed, closed, closed, "-----o----"}, closed)},
        {"a question-marked safe cell opens",
         {"*?........", "**........"}, 1, 0,
         Rows({"#3########"}, covered), Rows({"-o--------"}, closed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        SetBoard(TLevelId::Beginner, c.board);
        PressAt(TMouseButton::mbLeft, c.col, c.row);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Opened(), c.opened);
    }
}

// A numbered edge cell left unopened by a flood takes a press of its own.
TEST_F(OpeningTest, ANumberedEdgeCellOpensOnAPressOfItsOwn)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 1, 1);
    const Map shown = Shown();
    ASSERT_EQ(shown[0], "#1........");
    ASSERT_EQ(Game().Grid()[0][1].opened, 0);
    ReleaseAt(TMouseButton::mbLeft, 1, 1);
    PressAt(TMouseButton::mbLeft, 1, 0);
    EXPECT_EQ(Face(), FaceOh);
    EXPECT_EQ(Game().Grid()[0][1].opened, 1);
    EXPECT_EQ(Shown(), shown);
}

// No bound on depth may cut a flood short, at any level.
TEST_F(OpeningTest, AFloodOpensTheWholeConnectedAreaAtEveryLevel)
{
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const int cols = Levels[i].cols;
        const int rows = Levels[i].rows;
        SetMines(LevelAt(i), {{cols - 1, rows - 1}});
        PressAt(TMouseButton::mbLeft, 0, 0);
        int opened = 0;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                opened += Game().Grid()[row][col].opened;
        // All but the mine and its three numbered neighbours.
        EXPECT_EQ(opened, cols * rows - 4) << "level " << i;
        EXPECT_EQ(Shown()[rows - 2][cols - 2], '1');
    }
}

// Two empty areas that numbered cells part on the board stay apart: the
// flood does not go round through the hidden margin.
TEST_F(OpeningTest, TheFloodNeverPassesThroughTheHiddenMargin)
{
    ChooseLevel(TLevelId::Expert);
    TGrid layout(30, 16);
    for (int col = 0; col <= 28; ++col)
        layout[8][col].mine = 1;
    ASSERT_TRUE(Window().PlayLayout(layout));
    PressAt(TMouseButton::mbLeft, 0, 0);
    const Map shown = Shown();
    for (int row = 0; row <= 6; ++row)
        EXPECT_EQ(shown[row], std::string(30, '.')) << row;
    EXPECT_EQ(shown[7], "2" + std::string(27, '3') + "21");
    for (int row = 8; row < 16; ++row)
        EXPECT_EQ(shown[row], std::string(30, '#')) << row;
    for (int row = 0; row <= 16; ++row)
        EXPECT_EQ(Game().Grid()[row][30].opened, 0);
    for (int col = 0; col <= 30; ++col)
        EXPECT_EQ(Game().Grid()[16][col].opened, 0);
}

TEST_F(OpeningTest, OpeningAMineShowsEveryMineAndEveryWrongFlag)
{
    SetBoard(TLevelId::Beginner, {"*M?Q......", "F*........", "......F...", blank, blank, blank, blank, blank, "?.......M.",
                 "........*."});
    PressAt(TMouseButton::mbLeft, 5, 5);  // open some of the board first
    ReleaseAt(TMouseButton::mbLeft, 5, 5);
    const Map before = Shown();
    PressAt(TMouseButton::mbLeft, 0, 0);

    Map expected = before;
    expected[0][0] = 'X';  // the detonated mine alone
    expected[0][3] = '*';  // a question-marked mine shows as a mine
    expected[1][0] = 'W';
    expected[1][1] = '*';
    expected[2][6] = 'W';
    expected[9][8] = '*';
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(expected[0][1], 'F');  // a flag on a mine stays
    EXPECT_EQ(expected[0][2], '?');  // a question mark on a safe cell stays
    EXPECT_EQ(Game().State(), TGameState::Lost);
    EXPECT_FALSE(Game().ClockRunning());
    EXPECT_EQ(Game().Grid()[0][0].opened, 1);
    ReleaseAt(TMouseButton::mbLeft, 4, 4);
    EXPECT_EQ(Face(), FaceSad);
}

TEST_F(OpeningTest, ALostBoardTakesNoPressAndShowsTheSadFaceOnEveryRelease)
{
    SetBoard(TLevelId::Beginner, {"*F........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 0, 0);
    clock.Idle(1000);
    ASSERT_FALSE(Window().Clock().Enabled());
    const Map lost = Shown();
    const std::string clockShown = ClockShown();
    for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle})
        for (auto [col, row] : {std::pair{5, 5}, std::pair{1, 0}, std::pair{0, 0}}) {
            PressAt(b, col, row);
            EXPECT_EQ(Shown(), lost);
            EXPECT_FALSE(Window().Clock().Enabled());
            EXPECT_FALSE(Game().ClockRunning());
            ReleaseAt(b, col, row);
            EXPECT_EQ(Face(), FaceSad);
        }
    clock.Idle(3000);
    EXPECT_EQ(ClockShown(), clockShown);

    // A new game takes clicks again.
    Window().ChooseNewGame();
    ASSERT_TRUE(Window().PlayLayout(TGrid(10, 10)));
    PressAt(TMouseButton::mbLeft, 5, 5);
    EXPECT_EQ(Game().Grid()[5][5].opened, 1);
}

TEST_F(OpeningTest, TheFaceAtAReleaseFollowsTheCellUnderThePointer)
{
    SetBoard(TLevelId::Beginner, {"*MF.......", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    struct Case {
        int col;
        int face;
    };
    const Case cases[] = {{0, FaceSad}, {1, FaceSmile}, {2, FaceSmile}, {3, FaceSmile}};
    for (const Case& c : cases) {
        // The left button held from a press on (5, 5), let go over the cell.
        PressAt(TMouseButton::mbLeft, 5, 5);
        Panel().ShowFace(FaceOh);
        ReleaseAt(TMouseButton::mbLeft, c.col, 0);
        EXPECT_EQ(Face(), c.face) << c.col;
        EXPECT_EQ(Game().State(), TGameState::Playing);
        // Right releases follow the same rule.
        ReleaseAt(TMouseButton::mbRight, c.col, 0);
        EXPECT_EQ(Face(), c.face) << c.col;
    }
}

TEST_F(OpeningTest, PressesThatOpenNothingLeaveTheFaceAlone)
{
    SetBoard(TLevelId::Beginner, {"F.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 5, 5);
    ReleaseAt(TMouseButton::mbLeft, 5, 5);
    Panel().ShowFace(FaceSad);
    const Map shown = Shown();
    PressAt(TMouseButton::mbLeft, 0, 0);    // flagged
    PressAt(TMouseButton::mbLeft, 5, 5);    // opened
    PressAt(TMouseButton::mbMiddle, 0, 0);  // middle button
    EXPECT_EQ(Face(), FaceSad);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Game().Grid()[0][0].opened, 0);
}

TEST_F(OpeningTest, TheFirstPressStartsTheClockAndALossStopsItAfterItsNextStep)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 0, 0);  // the very first press finds a mine
    EXPECT_TRUE(Window().Clock().Enabled());
    ExpectClockAfterIdle({{999, "0000"}, {1, "0001"}});
    ExpectClockStoppedAt("0001");
}

// The loss mid-game: the clock's last step comes on the running timer's
// next tick, not a full second after the losing press, and then it stays.
TEST_F(OpeningTest, ALossInARunningGameTakesTheClocksOneLastStepOnItsNextTick)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 9, 0);  // a safe first press at 0 ms starts the clock
    clock.Idle(2600);
    EXPECT_EQ(ClockShown(), "0002");
    PressAt(TMouseButton::mbLeft, 0, 0);  // the mine, at 2600 ms
    ASSERT_EQ(Game().State(), TGameState::Lost);
    EXPECT_EQ(ClockShown(), "0002");
    clock.Idle(399);
    EXPECT_EQ(ClockShown(), "0002");
    clock.Idle(1);
    EXPECT_EQ(ClockShown(), "0003") << "no last step at 3000 ms";
    EXPECT_FALSE(Window().Clock().Enabled());
    // Presses on the lost board neither count nor wake the clock.
    PressAt(TMouseButton::mbRight, 5, 5);
    clock.Idle(10'000);
    EXPECT_EQ(ClockShown(), "0003");
    EXPECT_FALSE(Window().Clock().Enabled());
}

TEST_F(OpeningTest, EveryAcceptedPressStartsTheClock)
{
    for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        SetBoard(TLevelId::Beginner, {"F.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
        PressAt(b, 0, 0);
        EXPECT_TRUE(Window().Clock().Enabled());
        EXPECT_TRUE(Game().ClockRunning());
        clock.Idle(1000);
        EXPECT_EQ(ClockShown(), "0001");
        Window().ChooseNewGame();
    }
}

TEST_F(OpeningTest, ADoubleClickIsTwoPressesAndTheSecondFindsTheCellOpened)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    Window().MouseDown(TMouseButton::mbLeft, 0, 16 + 3, PanelHeight + 3);
    Window().MouseUp(TMouseButton::mbLeft, 0, 16 + 3, PanelHeight + 3);
    const Map once = Shown();
    Panel().ShowFace(FaceSmile);
    Window().MouseDown(TMouseButton::mbLeft, ssDouble, 16 + 3, PanelHeight + 3);
    EXPECT_EQ(Shown(), once);
    EXPECT_EQ(Face(), FaceSmile);
}

// Positions off the visible board (they come only while a left press holds
// the pointer) name no cell: the margin, the strip left of and above the
// board, and anything further away.
TEST_F(OpeningTest, PositionsOffTheVisibleBoardNameNoCell)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    const std::pair<int, int> positions[] = {{-1, 5}, {5, -15}, {-15, -15}, {160, 5}, {175, 175}, {5, 170},
                                             {100000, -100000}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
    const Map shown = Shown();
    for (auto [x, y] : positions) {
        Panel().ShowFace(FaceOh);
        for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle})
            Board().OnMouseDown(&Board(), b, 0, x, y);
        EXPECT_EQ(Shown(), shown) << x << "," << y;
        EXPECT_EQ(Face(), FaceOh) << x << "," << y;
        Board().OnMouseUp(&Board(), TMouseButton::mbLeft, 0, x, y);
        EXPECT_EQ(Face(), FaceSmile) << x << "," << y;
    }
    for (int row = 0; row <= 10; ++row)
        for (int col = 0; col <= 10; ++col) {
            EXPECT_EQ(Game().Grid()[row][col].opened, 0);
            EXPECT_EQ(Game().Grid()[row][col].mark, 0);
        }
    PressAt(TMouseButton::mbLeft, 0, 0);
    Board().OnMouseUp(&Board(), TMouseButton::mbLeft, 0, 170, 3);
    EXPECT_EQ(Face(), FaceSad);
}

// The pointer rules of the window: a left press on the board holds the
// pointer until the left release; other releases reach the board only over it.
TEST_F(OpeningTest, ALeftPressHoldsThePointerUntilTheLeftRelease)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    // Left press on a safe cell, pointer dragged up over the panel, released.
    PressAt(TMouseButton::mbLeft, 5, 5);
    ASSERT_EQ(Face(), FaceOh);
    Window().MouseUp(TMouseButton::mbLeft, 0, 20, 10);
    EXPECT_EQ(Face(), FaceSmile) << "the release went to the board";

    // Without the left button held, a right release over the panel is not the board's.
    Panel().ShowFace(FaceOh);
    PressAt(TMouseButton::mbRight, 5, 5);
    Window().MouseUp(TMouseButton::mbRight, 0, 20, 10);
    EXPECT_EQ(Face(), FaceOh);

    // While the left button holds it, a right press and release anywhere are.
    PressAt(TMouseButton::mbLeft, 9, 9);
    Panel().ShowFace(FaceOh);
    Window().MouseUp(TMouseButton::mbRight, 0, 20, 10);
    EXPECT_EQ(Face(), FaceSmile);
    Window().MouseUp(TMouseButton::mbLeft, 0, 20, 10);

    // A left press outside the board holds the pointer elsewhere.
    Window().MouseDown(TMouseButton::mbLeft, 0, 20, 10);
    Panel().ShowFace(FaceOh);
    Window().MouseUp(TMouseButton::mbLeft, 0, 5 * 16, PanelHeight + 5 * 16);
    EXPECT_EQ(Face(), FaceOh);
}
