// The board's picture and the panel's: what they paint for each thing the
// game tells, and which cell a press lands on.

#include "game/GameFixture.h"
#include "game/RecordingWindow.h"

#include "resources/Sprites.h"
#include "window/BoardView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

namespace {

struct TPress {
    int x, y;
    std::optional<TCellPos> cell;
};

// A cell is 16 pixels a side: its first pixel column and row are its own,
// the 17th pixel is the next cell's. Left of or above the board is no cell.
TEST(BoardViewCells, APressLandsOnTheCellWhosePixelsItHits)
{
    const TPress presses[] = {
        {0, 0, TCellPos{0, 0}},   {15, 15, TCellPos{0, 0}}, {16, 0, TCellPos{1, 0}},
        {0, 16, TCellPos{0, 1}},  {0, 5, TCellPos{0, 0}},   {5, 0, TCellPos{0, 0}},
        {159, 159, TCellPos{9, 9}}, {-1, 0, std::nullopt},  {0, -1, std::nullopt},
    };
    for (const TPress& p : presses) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y);
        const std::optional<TCellPos> cell = TBoardView::CellAt(p.x, p.y);
        ASSERT_EQ(cell.has_value(), p.cell.has_value());
        if (cell) {
            EXPECT_EQ(cell->col, p.cell->col);
            EXPECT_EQ(cell->row, p.cell->row);
        }
    }
}

// The place that everything pressing a cell takes its point from is the
// square CellAt names that cell for, to its last pixel and no further.
TEST(BoardViewCells, ACellsPlaceIsTheSquareOfPixelsThatLandOnIt)
{
    for (const TCellPos cell : {TCellPos{0, 0}, TCellPos{3, 2}, TCellPos{29, 15}}) {
        SCOPED_TRACE(::testing::Message() << "cell " << cell.col << "," << cell.row);
        const TRect place = TBoardView::CellPlace(cell);
        EXPECT_EQ(place.width, CellSize);
        EXPECT_EQ(place.height, CellSize);
        for (const auto& [x, y] : {std::pair{place.left, place.top}, std::pair{place.Right() - 1, place.Bottom() - 1}}) {
            const std::optional<TCellPos> at = TBoardView::CellAt(x, y);
            ASSERT_TRUE(at.has_value());
            EXPECT_EQ(at->col, cell.col);
            EXPECT_EQ(at->row, cell.row);
        }
        const std::optional<TCellPos> past = TBoardView::CellAt(place.Right(), place.Bottom());
        ASSERT_TRUE(past.has_value());
        EXPECT_EQ(past->col, cell.col + 1);
        EXPECT_EQ(past->row, cell.row + 1);
    }
}

}  // namespace

using BoardPictureTest = GameTest;

// What the game tells, and what the pictures then show, read back through
// the sheets: each look as its tile, each count in its colour on the opened
// tile, the counter and the clock as their digits, each face.
TEST_F(BoardPictureTest, ThePicturesShowWhatTheGameTells)
{
    struct Row {
        std::string told;
        std::function<void()> tell;
        std::function<std::string()> read;
        std::string shown;
    };
    const auto tileAt = [this](int col, int row) { return [this, col, row] { return std::to_string(Tile(col, row)); }; };
    std::vector<Row> rows;
    for (int k = 0; k <= static_cast<int>(TCellLook::Question); ++k) {
        const auto look = static_cast<TCellLook>(k);
        rows.push_back({"look " + std::string(1, BoardText::LookChar(look)),
                        [this, look] { Board().ShowCell(2, 3, look, 0); }, tileAt(2, 3), std::to_string(k)});
    }
    for (int n = 1; n <= 8; ++n) {
        rows.push_back({"count " + std::to_string(n), [this, n] { Board().ShowCell(2, 3, TCellLook::Opened, n); },
                        [this] { return std::string(1, Shown()[3][2]); }, std::to_string(n)});
        // An empty cell told after a count shows the bare opened tile.
        rows.push_back({"empty after count " + std::to_string(n),
                        [this] { Board().ShowCell(4, 3, TCellLook::Opened, 0); }, tileAt(4, 3),
                        std::to_string(static_cast<int>(TCellLook::Opened))});
    }
    for (auto [minesLeft, shown] : {std::pair{0, "000"}, {7, "007"}, {9, "009"}, {10, "010"}, {40, "040"},
                                    {99, "099"}, {123, "123"}})
        rows.push_back({"counter " + std::to_string(minesLeft), [this, m = minesLeft] { Panel().ShowCounter(m); },
                        [this] { return Counter(); }, shown});
    for (auto [seconds, shown] : {std::pair{0, "0000"}, {1, "0001"}, {5, "0005"}, {77, "0077"}, {9999, "9999"}})
        rows.push_back({"clock " + std::to_string(seconds), [this, s = seconds] { Panel().ShowClock(s); },
                        [this] { return ClockShown(); }, shown});
    for (TFace face : {TFace::Oh, TFace::Sad, TFace::Smile})
        rows.push_back({"face", [this, face] { Panel().ShowFace(face); },
                        [this] {
                            std::ostringstream shown;
                            shown << Face();
                            return shown.str();
                        },
                        [face] {
                            std::ostringstream shown;
                            shown << face;
                            return shown.str();
                        }()});
    for (const Row& r : rows) {
        r.tell();
        Board().ShowChanges();
        EXPECT_EQ(r.read(), r.shown) << r.told;
    }
}

class NewBoardTest : public GameTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(NewBoardTest, ALevelCoversEveryCellOfAPictureOfItsSize)
{
    const TLevelId level = LevelAt(GetParam());
    const TLevel& l = LevelOf(level);
    // A game played for a while: flags down, the clock at 77, lost.
    SetBoard(TLevelId::Intermediate, {"*FFF"});
    PressAt(TMouseButton::mbLeft, 5, 5);
    clock.Idle(77'000);
    PressAt(TMouseButton::mbLeft, 0, 0);
    ReleaseAt(TMouseButton::mbLeft, 0, 0);
    ASSERT_EQ(Game().Seconds(), 77);
    ASSERT_EQ(Game().Flags(), 3);
    ASSERT_EQ(Game().State(), TGameState::Lost);
    ASSERT_EQ(Face(), TFace::Sad);

    ChooseLevel(level);

    EXPECT_EQ(Board().Picture().Width(), l.cols * 16);
    EXPECT_EQ(Board().Picture().Height(), l.rows * 16);
    EXPECT_EQ(Board().Width(), l.cols * 16);
    EXPECT_EQ(Board().Height(), l.rows * 16);
    for (int row = 0; row < l.rows; ++row)
        for (int col = 0; col < l.cols; ++col)
            ASSERT_EQ(Tile(col, row), static_cast<int>(TCellLook::Covered)) << col << "," << row;
    EXPECT_FALSE(Game().ClockRunning());
    EXPECT_EQ(Game().Seconds(), 0);
    EXPECT_EQ(Game().Flags(), 0);
    EXPECT_EQ(Game().State(), TGameState::Playing);
    EXPECT_EQ(Face(), TFace::Smile);
}

// Each place in Levels.
INSTANTIATE_TEST_SUITE_P(Levels, NewBoardTest, ::testing::Range<std::size_t>(0, Levels.size()));

TEST_F(BoardPictureTest, ShrinkingFromExpertToBeginnerShrinksThePicture)
{
    ChooseLevel(TLevelId::Expert);
    PressAt(TMouseButton::mbRight, 29, 15);
    ASSERT_EQ(Game().Grid()[15][29].mark, TMark::Flag);
    ChooseLevel(TLevelId::Beginner);
    EXPECT_EQ(Board().Picture().Width(), 160);
    EXPECT_EQ(Board().Picture().Height(), 160);
    EXPECT_EQ(Game().Grid().Cols(), 10);
    EXPECT_EQ(Game().Grid().Rows(), 10);
}

TEST_F(BoardPictureTest, TheBoardKeepsItsOwnCopyOfTheTileSheet)
{
    EXPECT_EQ(Board().Tiles(), TileSheet());
    Window().TileSheetPicture().FillRect(TRect{0, 0, 16, 16}, clRed);
    Window().ChooseNewGame();
    EXPECT_EQ(Tile(0, 0), static_cast<int>(TCellLook::Covered));
}

// The board marks only the cells it changed, not its whole picture: a flag
// sends its cell, with the counter that counts it, in one update.
TEST_F(BoardPictureTest, APressSendsTheScreenOnlyWhatItChanged)
{
    TUpdates sent;
    Window().AttachHandle(std::make_unique<TRecordingWindow>(sent));
    PressAt(TMouseButton::mbRight, 3, 2);
    const TRect board = Board().ClientRectOnForm();
    const TRect cell{board.left + 3 * CellSize, board.top + 2 * CellSize, CellSize, CellSize};
    ASSERT_EQ(sent.size(), 1u);
    std::vector<TRect> areas = sent[0];
    std::sort(areas.begin(), areas.end(), [](const TRect& a, const TRect& b) { return a.top < b.top; });
    EXPECT_EQ(areas, (std::vector<TRect>{Panel().Counter().ClientRectOnForm(), cell}));
}
