// The keys on the board: a cell cursor that they move and draw, and the
// press and release they give the game on the cell under it.

#include "game/GameFixture.h"

#include <vector>

namespace {

TKeyPress Key(TKey key, bool ctrl = false) { return TKeyPress{key, ctrl, false}; }

struct MoveCase {
    const char* name;
    TCellPos from;
    TKeyPress press;
    TCellPos to;
};

// On the beginner's 10 × 10 board.
const MoveCase moveCases[] = {
    {"right", {4, 4}, Key(TKey::Right), {5, 4}},
    {"left", {4, 4}, Key(TKey::Left), {3, 4}},
    {"up", {4, 4}, Key(TKey::Up), {4, 3}},
    {"down", {4, 4}, Key(TKey::Down), {4, 5}},
    {"left at the left edge", {0, 4}, Key(TKey::Left), {0, 4}},
    {"right at the right edge", {9, 4}, Key(TKey::Right), {9, 4}},
    {"up at the top", {4, 0}, Key(TKey::Up), {4, 0}},
    {"down at the bottom", {4, 9}, Key(TKey::Down), {4, 9}},
    {"Home keeps the row", {4, 6}, Key(TKey::Home), {0, 6}},
    {"End keeps the row", {4, 6}, Key(TKey::End), {9, 6}},
    {"Ctrl+Home", {4, 6}, Key(TKey::Home, true), {0, 0}},
    {"Ctrl+End", {4, 6}, Key(TKey::End, true), {9, 9}},
    {"PageUp keeps the column", {4, 6}, Key(TKey::PageUp), {4, 0}},
    {"PageDown keeps the column", {4, 6}, Key(TKey::PageDown), {4, 9}},
};

}  // namespace

class BoardKeysTest : public GameTest {
protected:
    bool Press(TKey key, bool ctrl = false) { return Window().KeyDown(Key(key, ctrl)); }
    TCellPos Cursor() const { return Window().Description().Cursor(); }
    // The board's pixels of one cell.
    TBitmap CellPixels(TCellPos cell) const
    {
        return Board().Picture().Copy(TRect{cell.col * CellSize, cell.row * CellSize, CellSize, CellSize});
    }
};

TEST_F(BoardKeysTest, TheKeysMoveTheCursorAndKeepItOnTheBoard)
{
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        Window().OpenCell(c.from);  // puts the cursor there without a key
        ASSERT_EQ(Cursor().col, c.from.col);
        ASSERT_EQ(Cursor().row, c.from.row);
        EXPECT_TRUE(Window().KeyDown(c.press));
        EXPECT_EQ(Cursor().col, c.to.col);
        EXPECT_EQ(Cursor().row, c.to.row);
    }
}

// Enter and Space open as the left button does, M and the context-menu key
// mark as the right one does: the face, the counter and the loss follow.
TEST_F(BoardKeysTest, TheKeysPressAndReleaseOnTheCursorsCell)
{
    SetMines(TLevelId::Beginner, {{2, 0}, {1, 1}});
    EXPECT_TRUE(Press(TKey::Enter));  // the cursor starts on the first cell
    EXPECT_EQ(Shown()[0].substr(0, 3), "1##");
    EXPECT_TRUE(Window().Clock().Enabled());
    EXPECT_EQ(Face(), TFace::Smile);

    Press(TKey::Right);
    Press(TKey::Right);
    Press(TKey::Mark);
    EXPECT_EQ(Game().Grid()[0][2].mark, TMark::Flag);
    EXPECT_EQ(Counter(), "009");
    Press(TKey::ContextMenu);
    EXPECT_EQ(Game().Grid()[0][2].mark, TMark::Question);
    EXPECT_EQ(Counter(), "010");

    Press(TKey::Down);
    Press(TKey::Space);
    EXPECT_EQ(Game().Grid()[1][2].opened, 1);
    Press(TKey::Left);
    Press(TKey::Enter);
    EXPECT_EQ(Game().State(), TGameState::Lost);
    EXPECT_EQ(Face(), TFace::Sad);
}

// A held key repeats its move, but opens or marks once.
TEST_F(BoardKeysTest, AHeldKeyActsOnce)
{
    SetMines(TLevelId::Beginner, {{9, 9}});
    Press(TKey::Mark);
    EXPECT_TRUE(Window().KeyDown(TKeyPress{TKey::Mark, false, true}));
    EXPECT_EQ(Game().Grid()[0][0].mark, TMark::Flag);
    EXPECT_TRUE(Window().KeyDown(TKeyPress{TKey::Right, false, true}));
    EXPECT_EQ(Cursor().col, 1);
    EXPECT_TRUE(Window().KeyDown(TKeyPress{TKey::Enter, false, true}));
    EXPECT_EQ(Game().Grid()[0][1].opened, 0);
}

TEST_F(BoardKeysTest, TheCursorShowsOnlyOnceTheKeysMoveIt)
{
    SetMines(TLevelId::Beginner, {{9, 9}});
    const TBitmap untouched = Window().ClientPicture();
    Press(TKey::Mark);  // acts where the cursor is, but does not show it
    Press(TKey::Mark);
    Press(TKey::Mark);
    EXPECT_EQ(Window().ClientPicture(), untouched);
    EXPECT_FALSE(Board().CursorCell());

    const TBitmap covered = CellPixels({1, 0});
    Press(TKey::Right);
    EXPECT_NE(CellPixels({1, 0}), covered);
    EXPECT_EQ(Shown()[0], "#!########");
    Press(TKey::Left);
    EXPECT_EQ(CellPixels({1, 0}), covered);  // taken off without a trace
    EXPECT_EQ(Shown()[0], "!#########");
}

// The cursor is a band two pixels wide around its cell, black and white by
// turns, over the cell's own tile, whose inside stays as the sheet has it.
TEST_F(BoardKeysTest, TheCursorIsABlackAndWhiteBandOverTheTile)
{
    SetMines(TLevelId::Beginner, {{9, 9}});
    Press(TKey::Right);
    Press(TKey::Down);
    const TBitmap shown = CellPixels({1, 1});
    const TBitmap& tiles = Board().Tiles();
    const int covered = static_cast<int>(TCellLook::Covered) * CellSize;
    for (int y = 0; y < CellSize; ++y)
        for (int x = 0; x < CellSize; ++x) {
            SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
            const bool band = x < 2 || y < 2 || x >= CellSize - 2 || y >= CellSize - 2;
            if (band)
                EXPECT_EQ(shown.Pixel(x, y), (x + y) % 2 ? clWhite : clBlack);
            else
                EXPECT_EQ(shown.Pixel(x, y), tiles.Pixel(covered + x, y));
        }
}

// Under the cursor a cell still changes, and shows its new look once the
// cursor leaves; a press of the mouse takes the cursor away.
TEST_F(BoardKeysTest, TheCursorFollowsItsCellsChangesAndAPressHidesIt)
{
    SetMines(TLevelId::Beginner, {{9, 9}});
    Press(TKey::Right);
    Press(TKey::Left);
    Press(TKey::Mark);
    EXPECT_EQ(Shown()[0][0], '!');
    Press(TKey::Right);
    EXPECT_EQ(Shown()[0].substr(0, 2), "F!");

    PressAt(TMouseButton::mbLeft, 5, 5);
    ReleaseAt(TMouseButton::mbLeft, 5, 5);
    EXPECT_FALSE(Board().CursorCell());
    EXPECT_EQ(Shown()[0].substr(0, 2), "F.");
    // The keys go on from the pressed cell, and show the cursor again.
    Press(TKey::Down);
    EXPECT_EQ(Cursor().col, 5);
    EXPECT_EQ(Cursor().row, 6);
    EXPECT_EQ(Shown()[6][5], '!');
}

// In a lost game a press changes nothing else, and still takes the cursor off the screen.
TEST_F(BoardKeysTest, APressThatChangesNothingStillTakesTheCursorAway)
{
    SetMines(TLevelId::Beginner, {{0, 0}});
    Press(TKey::Enter);
    ASSERT_EQ(Game().State(), TGameState::Lost);
    Press(TKey::Right);
    ASSERT_EQ(Shown()[0][1], '!');
    PressAt(TMouseButton::mbLeft, 5, 5);
    EXPECT_EQ(Shown()[0][1], '#');
}

// A new game covers the board, cursor and all, and keeps the cursor's
// place, pulled in to a smaller level, for the next key.
TEST_F(BoardKeysTest, ANewGameHidesTheCursorAndKeepsItsPlace)
{
    ChooseLevel(TLevelId::Expert);
    Press(TKey::End, true);
    EXPECT_EQ(Cursor().col, 29);
    ChooseLevel(TLevelId::Beginner);
    EXPECT_EQ(Cursor().col, 9);
    EXPECT_EQ(Cursor().row, 9);
    EXPECT_FALSE(Board().CursorCell());
    EXPECT_EQ(Shown()[9], "##########");
    Press(TKey::Left);
    EXPECT_EQ(Shown()[9], "########!#");
    Window().ChooseNewGame();
    EXPECT_EQ(Shown()[9], "##########");
}

// An assistive tool's actions are the mouse's click, and show no cursor.
TEST_F(BoardKeysTest, AnAssistiveToolsActionsAreClicks)
{
    SetMines(TLevelId::Beginner, {{3, 3}});
    Window().MarkCell({3, 3});
    Window().OpenCell({0, 9});
    EXPECT_EQ(Game().Grid()[3][3].mark, TMark::Flag);
    EXPECT_EQ(Game().Grid()[9][0].opened, 1);
    EXPECT_FALSE(Board().CursorCell());
    EXPECT_EQ(Cursor().col, 0);
    EXPECT_EQ(Cursor().row, 9);
}
