// What the window makes of the pointer: which presses and releases reach the
// board, and where.

#include "game/GameFixture.h"

#include <climits>

using PointerTest = GameTest;
using Map = std::vector<std::string>;

namespace {

const char* const blank = "..........";

}  // namespace

TEST_F(PointerTest, ADoubleClickIsTwoPressesAndTheSecondFindsTheCellOpened)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    Window().MouseDown(TMouseButton::mbLeft, 16 + 3, PanelHeight + 3);
    Window().MouseUp(TMouseButton::mbLeft, 16 + 3, PanelHeight + 3);
    const Map once = Shown();
    Panel().ShowFace(TFace::Smile);
    Window().MouseDown(TMouseButton::mbLeft, 16 + 3, PanelHeight + 3);
    EXPECT_EQ(Shown(), once);
    EXPECT_EQ(Face(), TFace::Smile);
}

// The second press of a right double click reaches the board too: the mark
// moves two steps.
TEST_F(PointerTest, ADoubleRightClickMovesTheMarkTwoSteps)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    Window().MouseDown(TMouseButton::mbRight, 3, PanelHeight + 3);
    Window().MouseUp(TMouseButton::mbRight, 3, PanelHeight + 3);
    Window().MouseDown(TMouseButton::mbRight, 3, PanelHeight + 3);
    Window().MouseUp(TMouseButton::mbRight, 3, PanelHeight + 3);
    EXPECT_EQ(Shown()[0], "?#########");
    EXPECT_EQ(Counter(), "010");
}

// Positions off the visible board (they come only while a left press holds
// the pointer) name no cell: the margin, the strip left of and above the
// board, and anything further away.
TEST_F(PointerTest, PositionsOffTheVisibleBoardNameNoCell)
{
    SetBoard(TLevelId::Beginner, {"*.........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    const std::pair<int, int> positions[] = {{-1, 5}, {5, -15}, {-15, -15}, {160, 5}, {175, 175}, {5, 170},
                                             {100000, -100000}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
    const Map shown = Shown();
    for (auto [x, y] : positions) {
        Panel().ShowFace(TFace::Oh);
        for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle})
            Board().OnMouseDown(b, x, y);
        EXPECT_EQ(Shown(), shown) << x << "," << y;
        EXPECT_EQ(Face(), TFace::Oh) << x << "," << y;
        Board().OnMouseUp(TMouseButton::mbLeft, x, y);
        EXPECT_EQ(Face(), TFace::Smile) << x << "," << y;
    }
    for (int row = 0; row <= 10; ++row)
        for (int col = 0; col <= 10; ++col) {
            EXPECT_EQ(Game().Grid()[row][col].opened, 0);
            EXPECT_EQ(Game().Grid()[row][col].mark, TMark::None);
        }
    PressAt(TMouseButton::mbLeft, 0, 0);
    Board().OnMouseUp(TMouseButton::mbLeft, 170, 3);
    EXPECT_EQ(Face(), TFace::Sad);
}

// A left press on the board holds the pointer until the left release; other
// releases reach the board only over it.
TEST_F(PointerTest, ALeftPressHoldsThePointerUntilTheLeftRelease)
{
    SetBoard(TLevelId::Beginner, {"*F........", blank, blank, blank, blank, blank, blank, blank, blank, blank});
    // A right release over a cell is the board's: the face follows the cell.
    Panel().ShowFace(TFace::Sad);
    ReleaseAt(TMouseButton::mbRight, 1, 0);
    EXPECT_EQ(Face(), TFace::Smile) << "over a flag";

    // Left press on a safe cell, pointer dragged up over the panel, released.
    PressAt(TMouseButton::mbLeft, 5, 5);
    ASSERT_EQ(Face(), TFace::Oh);
    Window().MouseUp(TMouseButton::mbLeft, 20, 10);
    EXPECT_EQ(Face(), TFace::Smile) << "the release went to the board";

    // Without the left button held, a right release over the panel is not the
    // board's, nor a middle one off the window.
    Panel().ShowFace(TFace::Oh);
    PressAt(TMouseButton::mbRight, 5, 5);
    Window().MouseUp(TMouseButton::mbRight, 20, 10);
    EXPECT_EQ(Face(), TFace::Oh);
    PressAt(TMouseButton::mbMiddle, 5, 5);
    Window().MouseUp(TMouseButton::mbMiddle, 500, 500);
    EXPECT_EQ(Face(), TFace::Oh);

    // While the left button holds it, a right press and release anywhere are.
    PressAt(TMouseButton::mbLeft, 9, 9);
    Panel().ShowFace(TFace::Oh);
    Window().MouseUp(TMouseButton::mbRight, 20, 10);
    EXPECT_EQ(Face(), TFace::Smile);
    Window().MouseUp(TMouseButton::mbLeft, 20, 10);

    // A left press outside the board holds the pointer elsewhere.
    Window().MouseDown(TMouseButton::mbLeft, 20, 10);
    Panel().ShowFace(TFace::Oh);
    Window().MouseUp(TMouseButton::mbLeft, 5 * 16, PanelHeight + 5 * 16);
    EXPECT_EQ(Face(), TFace::Oh);
}
