// The rules of the game, checked against the model alone: no window, no
// pictures, only what the game holds and what it tells its listeners.

#include "board/Game.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes down what the game tells, one word an event:
// "(col,row)look" for a cell (look: # . * X W F ?, or the count of an
// opened cell), "c<n>" the counter, "t<n>" the clock, "on"/"off" its timer,
// "face<n>", and "dealt" for a new board.
class TRecorder : public TGameListener {
public:
    std::vector<std::string> told;

    void BoardDealt(const TLevel&) override { told.push_back("dealt"); }
    void CellChanged(int col, int row, TCellLook look, int count) override
    {
        static constexpr char looks[] = "#.*XWF?";
        std::string shown(1, looks[static_cast<int>(look)]);
        if (look == TCellLook::Opened && count > 0)
            shown = std::to_string(count);
        told.push_back("(" + std::to_string(col) + "," + std::to_string(row) + ")" + shown);
    }
    void CounterChanged(int minesLeft) override { told.push_back("c" + std::to_string(minesLeft)); }
    void ClockChanged(int seconds) override { told.push_back("t" + std::to_string(seconds)); }
    void ClockSwitched(bool on) override { told.push_back(on ? "on" : "off"); }
    void FaceChanged(TFace face) override { told.push_back("face" + std::to_string(face)); }

    std::vector<std::string> Take() { return std::exchange(told, {}); }
};

using Told = std::vector<std::string>;

class GameRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        Rng::SetSeed(1);
        game.Listen(recorder);
        game.NewGame(TLevelId::Beginner);
        recorder.Take();
    }

    // A beginner's board from a map, one string per row: '*' a mine, 'F' a
    // flag, '?' a question mark, 'M' a flagged mine, 'Q' a question-marked
    // mine, anything else an empty cell; rows not given are empty.
    void Lay(const std::vector<std::string>& rows)
    {
        game.NewGame(TLevelId::Beginner);
        TGrid layout(10, 10);
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t col = 0; col < rows[row].size(); ++col) {
                TCell& cell = layout[static_cast<int>(row)][static_cast<int>(col)];
                const char c = rows[row][col];
                cell.mine = c == '*' || c == 'M' || c == 'Q';
                cell.mark = c == 'F' || c == 'M' ? markFlag : c == '?' || c == 'Q' ? markQuestion : markNone;
            }
        ASSERT_TRUE(game.SetLayout(layout));
        recorder.Take();
    }

    void Press(TGameButton button, int col, int row) { game.Press(button, TCellPos{col, row}); }
    void Left(int col, int row) { Press(TGameButton::Left, col, row); }
    void Right(int col, int row) { Press(TGameButton::Right, col, row); }
    bool IsOpened(int col, int row) const { return game.Grid()[row][col].opened != 0; }

    TGame game{Rng::Random};
    TRecorder recorder;
};

// Mines everywhere but a pocket of three by two in the top-left corner.
std::vector<std::string> Pocket()
{
    std::vector<std::string> rows(10, "**********");
    rows[0] = "...*******";
    rows[1] = "...*******";
    return rows;
}

}  // namespace

TEST_F(GameRules, ANewGameDealsTheLevelWithItsMinesAndTheClockStopped)
{
    game.Press(TGameButton::Right, TCellPos{0, 0});
    recorder.Take();
    game.NewGame(TLevelId::Expert);
    EXPECT_EQ(recorder.Take(), (Told{"dealt", "off", "face0", "c99", "t0"}));
    EXPECT_EQ(game.LevelChosen(), TLevelId::Expert);
    EXPECT_EQ(game.State(), TGameState::Playing);
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_EQ(game.Seconds(), 0);
    EXPECT_EQ(game.Flags(), 0);
    EXPECT_EQ(game.MinesLeft(), 99);
    int mines = 0;
    for (int row = 0; row <= 16; ++row)
        for (int col = 0; col <= 30; ++col)
            mines += game.Grid()[row][col].mine;
    EXPECT_EQ(mines, 99);
}

// The counter and the clock of the game before do not carry over: a new
// game tells its own, so whoever shows them needs ask nothing.
TEST_F(GameRules, ANewGameTellsItsCounterAndItsClock)
{
    Lay({"*"});
    Right(3, 3);
    game.Tick();
    game.Tick();
    ASSERT_EQ(game.MinesLeft(), 9);
    ASSERT_EQ(game.Seconds(), 2);
    recorder.Take();
    game.NewGame(TLevelId::Intermediate);
    const Told told = recorder.Take();
    EXPECT_EQ(std::count(told.begin(), told.end(), "c40"), 1);
    EXPECT_EQ(std::count(told.begin(), told.end(), "t0"), 1);
    EXPECT_EQ(told.size(), 5u);
}

// Depth first in neighbour order; the numbered edge is shown, not opened;
// the pressed cell, still closed while the flood runs, is reached again.
TEST_F(GameRules, TheFloodOpensTheEmptyAreaDepthFirstAndShowsItsNumberedEdge)
{
    Lay(Pocket());
    Left(0, 0);
    EXPECT_EQ(recorder.Take(), (Told{"on", "face1", "(0,0).", "(1,0).", "(2,0)2", "(0,1)2", "(1,1)3", "(2,1)5",
                                     "(0,0).", "(0,1)2", "(1,1)3"}));
    EXPECT_TRUE(IsOpened(0, 0));
    EXPECT_TRUE(IsOpened(1, 0));
    for (auto [col, row] : {std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}})
        EXPECT_FALSE(IsOpened(col, row)) << col << "," << row;

    // A numbered edge cell opens on a press of its own, and alone.
    Left(2, 1);
    EXPECT_EQ(recorder.Take(), (Told{"on", "face1", "(2,1)5"}));
    EXPECT_TRUE(IsOpened(2, 1));
}

TEST_F(GameRules, TheFloodStaysOnTheVisibleBoard)
{
    // Numbered cells part the empty right column from the empty area on the
    // left; only the hidden margin row below the board could join the two.
    Lay({".......*..", ".......*..", ".......*..", ".......*..", ".......*..", ".......*..", ".......*..",
         ".......*..", ".......*..", ".........."});
    Left(0, 0);
    EXPECT_TRUE(IsOpened(5, 9));
    for (int row = 0; row < 10; ++row)
        EXPECT_FALSE(IsOpened(9, row)) << row;
    for (int col = 0; col <= 10; ++col)
        EXPECT_FALSE(IsOpened(col, 10)) << "margin " << col;
    for (int row = 0; row <= 10; ++row)
        EXPECT_FALSE(IsOpened(10, row)) << "margin " << row;
}

TEST_F(GameRules, AFlagBlocksAPressAndTheFloodAQuestionMarkNeither)
{
    Lay({"..........", "....F.....", "......?...", "..........", "..........", "..........", "..........",
         "..........", "..........", ".........*"});
    Left(4, 1);
    EXPECT_EQ(recorder.Take(), Told{"on"});
    Left(0, 0);
    EXPECT_FALSE(IsOpened(4, 1));
    EXPECT_TRUE(IsOpened(6, 2));
    EXPECT_EQ(game.Grid()[2][6].mark, markQuestion);
}

TEST_F(GameRules, OpeningAMineLosesAndShowsEveryMineAndEveryWrongFlag)
{
    Lay({"*MQ.F", "....."});
    Left(0, 0);
    EXPECT_EQ(recorder.Take(), (Told{"on", "face1", "(0,0)*", "(2,0)*", "(4,0)W", "(0,0)X"}));
    EXPECT_EQ(game.State(), TGameState::Lost);
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_TRUE(IsOpened(0, 0));

    // The lost game takes no press of any button, anywhere.
    for (TGameButton b : {TGameButton::Left, TGameButton::Right, TGameButton::Middle}) {
        Press(b, 3, 3);
        game.Press(b, std::nullopt);
    }
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(GameRules, TheVeryFirstPressMayFindAMine)
{
    Lay({"*"});
    Left(0, 0);
    EXPECT_EQ(game.State(), TGameState::Lost);
}

// Opening every safe cell ends nothing: the game and its clock go on.
TEST_F(GameRules, ThereIsNoWin)
{
    Lay({"*"});
    Left(9, 9);
    Left(1, 0);
    Left(0, 1);
    Left(1, 1);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            EXPECT_EQ(IsOpened(col, row), col != 0 || row != 0) << col << "," << row;
    EXPECT_EQ(game.State(), TGameState::Playing);
    EXPECT_TRUE(game.ClockRunning());
}

TEST_F(GameRules, RightPressesCycleFlagQuestionMarkAndNothingOnAnyCell)
{
    Lay({"*"});
    Left(1, 0);  // opened, with its count
    recorder.Take();
    struct Step {
        Told told;
        std::uint8_t mark;
        bool opened;
    };
    const Step steps[] = {{{"on", "c9", "(1,0)F"}, markFlag, true},
                          {{"on", "c10", "(1,0)?"}, markQuestion, true},
                          {{"on", "(1,0)#"}, markNone, false}};
    for (const Step& s : steps) {
        Right(1, 0);
        EXPECT_EQ(recorder.Take(), s.told);
        EXPECT_EQ(game.Grid()[0][1].mark, s.mark);
        EXPECT_EQ(IsOpened(1, 0), s.opened);
    }
}

TEST_F(GameRules, AQuestionMarkedCellOpensAndKeepsItsMark)
{
    Lay({"*?", "**"});
    Left(1, 0);
    EXPECT_EQ(recorder.Take(), (Told{"on", "face1", "(1,0)3"}));
    EXPECT_TRUE(IsOpened(1, 0));
    EXPECT_EQ(game.Grid()[0][1].mark, markQuestion);
}

TEST_F(GameRules, TheCounterCountsTheFlagsOnTheBoardAndStopsAtZero)
{
    Lay({});
    for (int col = 0; col < 10; ++col)
        Right(col, 0);
    Right(0, 1);
    EXPECT_EQ(game.Flags(), 11);
    EXPECT_EQ(game.MinesLeft(), 0);
    EXPECT_EQ(recorder.told.back(), "(0,1)F");
    EXPECT_EQ(recorder.told[recorder.told.size() - 2], "c0");
    Right(0, 0);
    Right(1, 0);
    EXPECT_EQ(game.Flags(), 9);
    EXPECT_EQ(game.MinesLeft(), 1);
}

TEST_F(GameRules, TheFaceAtAReleaseFollowsTheCellUnderThePointer)
{
    Lay({"*M.F"});
    struct Case {
        std::optional<TCellPos> at;
        TFace face;
    };
    const Case cases[] = {{TCellPos{0, 0}, FaceSad},   // a covered mine: the game goes on
                          {TCellPos{1, 0}, FaceSmile},  // a flagged mine
                          {TCellPos{2, 0}, FaceSmile}, {TCellPos{3, 0}, FaceSmile},
                          {TCellPos{10, 0}, FaceSmile},  // the margin is no cell
                          {std::nullopt, FaceSmile}};
    for (const Case& c : cases) {
        game.Release(c.at);
        EXPECT_EQ(recorder.Take(), Told{"face" + std::to_string(c.face)});
        EXPECT_EQ(game.State(), TGameState::Playing);
    }
    Left(0, 0);
    recorder.Take();
    for (const Case& c : cases) {
        game.Release(c.at);
        EXPECT_EQ(recorder.Take(), Told{"face2"}) << "lost";
    }
}

TEST_F(GameRules, EveryPressStartsTheClockButOnlyACellTakesItsButton)
{
    Lay({});
    for (std::optional<TCellPos> at : {std::optional<TCellPos>{}, std::optional{TCellPos{10, 3}},
                                       std::optional{TCellPos{-1, 0}}, std::optional{TCellPos{3, 10}}}) {
        for (TGameButton b : {TGameButton::Left, TGameButton::Right, TGameButton::Middle}) {
            game.Press(b, at);
            EXPECT_EQ(recorder.Take(), Told{"on"});
        }
    }
    EXPECT_TRUE(game.ClockRunning());
    Press(TGameButton::Middle, 3, 3);
    EXPECT_EQ(recorder.Take(), Told{"on"});
}

TEST_F(GameRules, TheClockCountsTicksAndStopsAtItsLargestNumber)
{
    Lay({});
    Right(5, 5);
    recorder.Take();
    game.Tick();
    EXPECT_EQ(recorder.Take(), Told{"t1"});
    for (int s = 2; s < TGame::ClockMax; ++s)
        game.Tick();
    recorder.Take();
    game.Tick();
    EXPECT_EQ(recorder.Take(), (Told{"off", "t9999"}));
    game.Tick();
    EXPECT_EQ(recorder.Take(), (Told{"off", "t9999"}));
    EXPECT_TRUE(game.ClockRunning());  // the game goes on
}

TEST_F(GameRules, TheClockTakesOneLastStepAfterALoss)
{
    Lay({"*"});
    Left(5, 5);
    game.Tick();
    Left(0, 0);
    recorder.Take();
    game.Tick();
    EXPECT_EQ(recorder.Take(), (Told{"off", "t2"}));
    EXPECT_EQ(game.Seconds(), 2);
}

TEST_F(GameRules, ALayoutMustBeTheLevelsSize)
{
    EXPECT_FALSE(game.SetLayout(TGrid(16, 16)));
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(game.Grid().Cols(), 10);
    // One side of the level's size is not enough.
    EXPECT_FALSE(game.SetLayout(TGrid(10, 16)));
    EXPECT_FALSE(game.SetLayout(TGrid(16, 10)));
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(game.Grid().Rows(), 10);
}

// Before its first new game a game is a beginner's board without mines, so
// a press then reads no cell that is not there.
TEST(GameBeforeItsFirstDeal, TakesPressesOnAnEmptyBeginnersBoard)
{
    TGame game{Rng::Random};
    game.Press(TGameButton::Left, TCellPos{9, 9});
    game.Press(TGameButton::Right, TCellPos{0, 0});
    EXPECT_EQ(game.Grid().Cols(), 10);
    EXPECT_EQ(game.Grid()[9][9].opened, 1);
    EXPECT_EQ(game.Flags(), 1);
    EXPECT_EQ(game.State(), TGameState::Playing);
}
