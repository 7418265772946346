#include "game/GameFixture.h"

using MarkingTest = GameTest;
using Map = std::vector<std::string>;

namespace {

const char* const blank = "..........";

}  // namespace

TEST_F(MarkingTest, RightPressesCycleFlagQuestionMarkAndNothing)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    struct Step {
        int mark;
        char shown;
        const char* counter;
    };
    const Step steps[] = {{markFlag, 'F', "009"}, {markQuestion, '?', "010"}, {markNone, '#', "010"},
                          {markFlag, 'F', "009"}};
    for (auto [col, row] : {std::pair{0, 0}, std::pair{6, 6}}) {
        for (const Step& s : steps) {
            PressAt(TMouseButton::mbRight, col, row);
            EXPECT_EQ(Game().Grid()[row][col].mark, s.mark);
            EXPECT_EQ(Shown()[row][col], s.shown);
            EXPECT_EQ(Counter(), s.counter);
            EXPECT_EQ(Game().Grid()[row][col].opened, 0);
        }
        PressAt(TMouseButton::mbRight, col, row);
        PressAt(TMouseButton::mbRight, col, row);
    }
}

// The counter shows the level's mines less the flags really on the board,
// and never less than 000.
TEST_F(MarkingTest, TheCounterFollowsTheFlagsOnTheBoard)
{
    SetMines(TLevelId::Beginner, {});
    for (int col = 0; col < 10; ++col)
        PressAt(TMouseButton::mbRight, col, 0);
    EXPECT_EQ(Counter(), "000");
    PressAt(TMouseButton::mbRight, 0, 1);
    EXPECT_EQ(Counter(), "000");
    EXPECT_EQ(Game().Flags(), 11);
    PressAt(TMouseButton::mbRight, 0, 0);  // a flag turned question mark: ten left
    EXPECT_EQ(Counter(), "000");
    PressAt(TMouseButton::mbRight, 1, 0);
    EXPECT_EQ(Counter(), "001");
    EXPECT_EQ(Game().Flags(), 9);
}

TEST_F(MarkingTest, AFlagBlocksAPressAndTheFloodWhileAQuestionMarkDoesNot)
{
    // The flagged empty cell (4, 4) and the question-marked empty cell (6, 6)
    // both lie inside the area opened from (0, 0).
    SetBoard(TLevelId::Beginner, {blank, blank, blank, blank, "....F.....", blank, "......?...", blank, blank, ".........*"});
    PressAt(TMouseButton::mbLeft, 4, 4);
    ExpectCell(4, 4, 'F', false);
    PressAt(TMouseButton::mbLeft, 0, 0);
    ExpectCell(4, 4, 'F', false);
    ExpectCell(6, 6, '.', true);
    EXPECT_EQ(Game().Grid()[6][6].mark, markQuestion);
}

TEST_F(MarkingTest, AFlaggedNumberUnmarkedAgainIsCoveredAndOpensAnew)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 1, 0);  // shows 1 and floods the board beyond it
    ASSERT_EQ(Shown()[0][1], '1');
    ASSERT_EQ(Game().Grid()[0][1].opened, 1);
    const Map opened = Shown();

    PressAt(TMouseButton::mbRight, 1, 0);
    EXPECT_EQ(Shown()[0][1], 'F');
    PressAt(TMouseButton::mbRight, 1, 0);
    ExpectCell(1, 0, '?', true);
    PressAt(TMouseButton::mbRight, 1, 0);
    ExpectCell(1, 0, '#', false);

    PressAt(TMouseButton::mbLeft, 1, 0);
    EXPECT_EQ(Face(), FaceOh);
    EXPECT_EQ(Game().Grid()[0][1].opened, 1);
    EXPECT_EQ(Shown(), opened);
}

TEST_F(MarkingTest, AQuestionMarkedCellOpenedByAPressIsCoveredByTheNextRightPress)
{
    SetBoard(TLevelId::Beginner, {"*?........", "**........", blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 1, 0);
    ASSERT_EQ(Shown()[0][1], '3');
    EXPECT_EQ(Game().Grid()[0][1].opened, 1);
    EXPECT_EQ(Game().Grid()[0][1].mark, markQuestion);  // opening keeps the mark
    PressAt(TMouseButton::mbRight, 1, 0);
    EXPECT_EQ(Shown()[0][1], '#');
    EXPECT_EQ(Game().Grid()[0][1].opened, 0);
    EXPECT_EQ(Game().Grid()[0][1].mark, markNone);
}

TEST_F(MarkingTest, MarksStayAsTheLossLeftThem)
{
    SetBoard(TLevelId::Beginner, {"*M?Q......", "F.........", blank, blank, blank, blank, blank, blank, blank, blank});
    PressAt(TMouseButton::mbLeft, 0, 0);
    const Map lost = Shown();
    EXPECT_EQ(lost[0].substr(0, 4), "XF?*");
    EXPECT_EQ(lost[1][0], 'W');
    const std::string counter = Counter();
    for (auto [col, row] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{5, 5}})
        PressAt(TMouseButton::mbRight, col, row);
    EXPECT_EQ(Shown(), lost);
    EXPECT_EQ(Counter(), counter);
    EXPECT_EQ(Game().Grid()[0][1].mark, markFlag);
}

TEST_F(MarkingTest, MarkingLeavesTheFaceToTheRelease)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    Panel().ShowFace(FaceSad);
    PressAt(TMouseButton::mbRight, 0, 0);
    EXPECT_EQ(Face(), FaceSad);
    ReleaseAt(TMouseButton::mbRight, 0, 0);
    EXPECT_EQ(Face(), FaceSmile);  // over a flag
}
