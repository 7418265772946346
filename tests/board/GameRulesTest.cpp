// The rules of the game, checked against the model alone: no window, no
// pictures, only what the game holds and what it tells its listeners.

#include "board/BoardText.h"
#include "board/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Map = std::vector<std::string>;

// Writes down what the game tells, one word an event:
// "(col,row)look" for a cell (look: # . * X W F ?, or the count of an
// opened cell), "c<n>" the counter, "t<n>" the clock, "on"/"off" its timer,
// "face<n>" (0 smile, 1 oh, 2 sad), and "dealt" for a new board. It keeps
// the board as told, one character a cell, as whoever shows it would.
class TRecorder : public TGameListener {
public:
    std::vector<std::string> told;
    Map looks;

    void BoardDealt(const TLevel& level) override
    {
        told.push_back("dealt");
        looks.assign(level.rows, std::string(level.cols, '#'));
    }
    void CellChanged(int col, int row, TCellLook look, int count) override
    {
        const char shown = BoardText::LookChar(look, count);
        told.push_back("(" + std::to_string(col) + "," + std::to_string(row) + ")" + shown);
        looks.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = shown;
    }
    void CounterChanged(int minesLeft) override { told.push_back("c" + std::to_string(minesLeft)); }
    void ClockChanged(int seconds) override { told.push_back("t" + std::to_string(seconds)); }
    void ClockSwitched(bool on) override { told.push_back(on ? "on" : "off"); }
    void FaceChanged(TFace face) override { told.push_back("face" + std::to_string(static_cast<int>(face))); }

    std::vector<std::string> Take() { return std::exchange(told, {}); }
};

using Told = std::vector<std::string>;

// A beginner's ten rows: the given ones, then rest.
Map Rows(Map top, const char* rest)
{
    top.resize(10, rest);
    return top;
}

const char* const blank = "..........";
const char* const covered = "##########";
const char* const closed = "----------";
const char* const allOpen = "oooooooooo";

class GameRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.Listen(recorder);
        game.NewGame(TLevelId::Beginner);
        recorder.Take();
    }

    // A new game at the level laid out by a map (see BoardText::LayoutOf).
    void Lay(const Map& rows, TLevelId level = TLevelId::Beginner)
    {
        game.NewGame(level);
        ASSERT_TRUE(game.SetLayout(BoardText::LayoutOf(LevelOf(level), rows)));
        recorder.Take();
    }

    void Press(TGameButton button, int col, int row) { game.Press(button, TCellPos{col, row}); }
    void Left(int col, int row) { Press(TGameButton::Left, col, row); }
    void Right(int col, int row) { Press(TGameButton::Right, col, row); }
    bool IsOpened(int col, int row) const { return game.Grid()[row][col].opened != 0; }
    Map Opened() const { return BoardText::OpenedMap(game.Grid()); }

    TGame game{BoardText::SeededDraw(1)};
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

// One left press on a hand-set board (rows not given are empty): the board
// as told afterwards and which cells count as opened.
TEST_F(GameRules, APressOpensTheCellAndFloodsItsEmptyArea)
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
        // flood's way back into the pressed cell tells its count.
        {"the pressed cell's numbered neighbours are told when the flood comes back",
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
        Lay(c.board);
        Left(c.col, c.row);
        EXPECT_EQ(recorder.looks, c.shown);
        EXPECT_EQ(Opened(), c.opened);
    }
}

// No bound on depth may cut a flood short, at any level.
TEST_F(GameRules, AFloodOpensTheWholeConnectedAreaAtEveryLevel)
{
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const int cols = Levels[i].cols;
        const int rows = Levels[i].rows;
        Map board(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
        board.back().back() = '*';
        Lay(board, LevelAt(i));
        Left(0, 0);
        int opened = 0;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                opened += game.Grid()[row][col].opened;
        // All but the mine and its three numbered neighbours.
        EXPECT_EQ(opened, cols * rows - 4) << "level " << i;
        EXPECT_EQ(recorder.looks[rows - 2][cols - 2], '1') << "level " << i;
    }
}

// Numbered cells part two empty areas on the board; only the hidden margin
// could join them, and the flood never goes through it.
TEST_F(GameRules, TheFloodStaysOnTheVisibleBoard)
{
    Map expert(16, std::string(30, '.'));
    expert[8] = std::string(29, '*') + '.';
    struct Case {
        TLevelId level;
        Map board;
        Map shown;
    };
    const Case cases[] = {
        // The empty right column, and the empty bottom-right corner.
        {TLevelId::Beginner,
         Rows({".......*..", ".......*..", ".......*..", ".......*..", ".......*..", ".......*..", ".......*..",
               ".......*..", ".......*.."}, blank),
         {"......2###", "......3###", "......3###", "......3###", "......3###", "......3###", "......3###",
          "......3###", "......2###", "......1###"}},
        {TLevelId::Expert, expert,
         [] {
             Map shown(7, std::string(30, '.'));
             shown.push_back("2" + std::string(27, '3') + "21");
             shown.resize(16, std::string(30, '#'));
             return shown;
         }()},
    };
    for (const Case& c : cases) {
        const TLevel& level = LevelOf(c.level);
        Lay(c.board, c.level);
        Left(0, 0);
        EXPECT_EQ(recorder.looks, c.shown);
        for (int col = 0; col <= level.cols; ++col)
            EXPECT_FALSE(IsOpened(col, level.rows)) << "margin " << col;
        for (int row = 0; row <= level.rows; ++row)
            EXPECT_FALSE(IsOpened(level.cols, row)) << "margin " << row;
    }
}

TEST_F(GameRules, AFlagBlocksAPressAndTheFloodAQuestionMarkNeither)
{
    Lay({"..........", "....F.....", "......?...", "..........", "..........", "..........", "..........",
         "..........", "..........", ".........*"});
    Left(4, 1);
    EXPECT_EQ(recorder.Take(), Told{"on"});
    Left(0, 0);
    EXPECT_FALSE(IsOpened(4, 1));
    EXPECT_EQ(recorder.looks[1][4], 'F');
    EXPECT_TRUE(IsOpened(6, 2));
    EXPECT_EQ(recorder.looks[2][6], '.');
    EXPECT_EQ(game.Grid()[2][6].mark, TMark::Question);
    recorder.Take();

    // A press on an opened cell opens nothing and leaves the face alone.
    Left(0, 0);
    EXPECT_EQ(recorder.Take(), Told{"on"});
}

TEST_F(GameRules, OpeningAMineLosesAndShowsEveryMineAndEveryWrongFlag)
{
    Lay({"*MQ?F", "....."});
    Left(0, 0);
    EXPECT_EQ(recorder.Take(), (Told{"on", "face1", "(0,0)*", "(2,0)*", "(4,0)W", "(0,0)X"}));
    EXPECT_EQ(game.State(), TGameState::Lost);
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_TRUE(IsOpened(0, 0));

    // The lost game takes no press of any button, anywhere: the marks stay
    // as the loss left them.
    for (TGameButton b : {TGameButton::Left, TGameButton::Right, TGameButton::Middle})
        for (auto [col, row] : {std::pair{3, 3}, std::pair{1, 0}, std::pair{3, 0}, std::pair{4, 0}}) {
            Press(b, col, row);
            game.Press(b, std::nullopt);
        }
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_EQ(game.Grid()[0][1].mark, TMark::Flag);
    EXPECT_EQ(game.Grid()[0][3].mark, TMark::Question);
    EXPECT_EQ(game.Grid()[0][4].mark, TMark::Flag);
}

// Only the mine pressed explodes; a flag on a mine and a question mark on a
// safe cell stay, and what was opened before stays as it was.
TEST_F(GameRules, ALossChangesOnlyTheMinesAndTheWrongFlags)
{
    Lay(Rows({"*M?Q......", "F*........", "......F...", blank, blank, blank, blank, blank, "?.......M.",
              "........*."}, blank));
    Left(5, 5);  // open some of the board first
    const Map before = recorder.looks;
    Left(0, 0);
    Map expected = before;
    expected[0][0] = 'X';
    expected[0][3] = '*';  // a question-marked mine shows as a mine
    expected[1][0] = 'W';
    expected[1][1] = '*';
    expected[2][6] = 'W';
    expected[9][8] = '*';
    EXPECT_EQ(recorder.looks, expected);
    EXPECT_EQ(before[0][1], 'F');
    EXPECT_EQ(before[0][2], '?');
    EXPECT_EQ(game.State(), TGameState::Lost);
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

// On a covered mine, a covered empty cell and an opened count alike; the
// last step covers an opened cell again. Marking tells no face.
TEST_F(GameRules, RightPressesCycleFlagQuestionMarkAndNothingOnAnyCell)
{
    struct Step {
        const char* look;
        int counter;  // -1: not told
        TMark mark;
    };
    const Step steps[] = {{"F", 9, TMark::Flag}, {"?", 10, TMark::Question}, {"#", -1, TMark::None},
                          {"F", 9, TMark::Flag}};
    struct Case {
        const char* cell;
        int col, row;
        bool openFirst;
    };
    for (const Case& c : {Case{"a covered mine", 0, 0, false}, Case{"a covered empty cell", 6, 6, false},
                          Case{"an opened count", 1, 0, true}}) {
        SCOPED_TRACE(c.cell);
        Lay({"*"});
        if (c.openFirst)
            Left(c.col, c.row);
        recorder.Take();
        const std::string at = "(" + std::to_string(c.col) + "," + std::to_string(c.row) + ")";
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            const Step& s = steps[i];
            Right(c.col, c.row);
            Told told{"on"};
            if (s.counter >= 0)
                told.push_back("c" + std::to_string(s.counter));
            told.push_back(at + s.look);
            EXPECT_EQ(recorder.Take(), told) << "step " << i;
            EXPECT_EQ(game.Grid()[c.row][c.col].mark, s.mark) << "step " << i;
            // An opened cell stays opened under its marks until the cycle covers it.
            EXPECT_EQ(IsOpened(c.col, c.row), c.openFirst && i < 2) << "step " << i;
        }
    }
}

// A count covered again by the marking cycle opens anew on a left press,
// and the board is as it was before.
TEST_F(GameRules, ACountCoveredAgainByMarkingOpensAnew)
{
    Lay({"*"});
    Left(1, 0);  // shows 1 and floods the board beyond it
    const Map opened = recorder.looks;
    ASSERT_EQ(opened[0][1], '1');
    for (int i = 0; i < 3; ++i)
        Right(1, 0);
    ASSERT_EQ(recorder.looks[0][1], '#');
    ASSERT_FALSE(IsOpened(1, 0));
    recorder.Take();
    Left(1, 0);
    const Told told = recorder.Take();
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(Told(told.begin(), told.begin() + 3), (Told{"on", "face1", "(1,0)1"}));
    EXPECT_TRUE(IsOpened(1, 0));
    EXPECT_EQ(recorder.looks, opened);
}

TEST_F(GameRules, AQuestionMarkedCellOpensAndKeepsItsMark)
{
    Lay({"*?", "**"});
    Left(1, 0);
    EXPECT_EQ(recorder.Take(), (Told{"on", "face1", "(1,0)3"}));
    EXPECT_TRUE(IsOpened(1, 0));
    EXPECT_EQ(game.Grid()[0][1].mark, TMark::Question);

    // The mark it kept is the cycle's last: the next right press covers it.
    Right(1, 0);
    EXPECT_EQ(recorder.Take(), (Told{"on", "(1,0)#"}));
    EXPECT_FALSE(IsOpened(1, 0));
    EXPECT_EQ(game.Grid()[0][1].mark, TMark::None);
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
    Right(0, 0);  // a flag turned question mark: ten flags left
    EXPECT_EQ(game.Flags(), 10);
    EXPECT_EQ(game.MinesLeft(), 0);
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
    const Case cases[] = {{TCellPos{0, 0}, TFace::Sad},   // a covered mine: the game goes on
                          {TCellPos{1, 0}, TFace::Smile},  // a flagged mine
                          {TCellPos{2, 0}, TFace::Smile}, {TCellPos{3, 0}, TFace::Smile},
                          {TCellPos{10, 0}, TFace::Smile},  // the margin is no cell
                          {std::nullopt, TFace::Smile}};
    for (const Case& c : cases) {
        game.Release(c.at);
        EXPECT_EQ(recorder.Take(), Told{"face" + std::to_string(static_cast<int>(c.face))});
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

    // A press wakes it for one tick, which shows 9999 again and stops it.
    Press(TGameButton::Middle, 3, 3);
    EXPECT_EQ(recorder.Take(), Told{"on"});
    game.Tick();
    EXPECT_EQ(recorder.Take(), (Told{"off", "t9999"}));
    EXPECT_EQ(game.Seconds(), TGame::ClockMax);
}

// Its last step even reaches the largest number from the one before.
TEST_F(GameRules, TheClockTakesOneLastStepAfterALoss)
{
    struct Case {
        int ticks;  // before the loss; -1: the losing press is the game's first
        Told told;  // at the next tick
    };
    const Case cases[] = {{-1, {"off", "t1"}}, {1, {"off", "t2"}}, {TGame::ClockMax - 1, {"off", "off", "t9999"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        Lay({"*"});
        if (c.ticks >= 0)
            Left(5, 5);
        for (int i = 0; i < c.ticks; ++i)
            game.Tick();
        Left(0, 0);
        recorder.Take();
        game.Tick();
        EXPECT_EQ(recorder.Take(), c.told);
        EXPECT_EQ(game.Seconds(), std::max(c.ticks, 0) + 1);
        EXPECT_FALSE(game.ClockRunning());
    }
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
    TGame game{[](int) { return 0; }};
    game.Press(TGameButton::Left, TCellPos{9, 9});
    game.Press(TGameButton::Right, TCellPos{0, 0});
    EXPECT_EQ(game.Grid().Cols(), 10);
    EXPECT_EQ(game.Grid()[9][9].opened, 1);
    EXPECT_EQ(game.Flags(), 1);
    EXPECT_EQ(game.State(), TGameState::Playing);
}
