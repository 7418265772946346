// What a screen reader reads of the main window: each cell by its place and
// look, the counter, the clock and the face by their values, and what it
// hears when they change.

#include "game/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every change a bridge hears, as a line.
class TRecordingListener : public TDescriptionListener {
public:
    std::vector<std::string> heard;

    void BoardDealt() override { heard.push_back("dealt"); }
    void CellChanged(TCellPos cell) override { heard.push_back("cell " + Place(cell)); }
    void StatusChanged(TStatusPart part) override
    {
        const char* names[] = {"counter", "clock", "face"};
        heard.push_back(names[static_cast<int>(part)]);
    }
    void GameLost(TCellPos cell) override { heard.push_back("lost " + Place(cell)); }
    void CursorMoved(TCellPos cell) override { heard.push_back("cursor " + Place(cell)); }

private:
    static std::string Place(TCellPos cell) { return std::to_string(cell.col) + "," + std::to_string(cell.row); }
};

}  // namespace

class GameDescriptionTest : public GameTest {
protected:
    const TGameDescription& Description() const { return Window().Description(); }
    std::string Name(int col, int row) const { return Description().CellName({col, row}); }
    void Click(TMouseButton button, int col, int row)
    {
        PressAt(button, col, row);
        ReleaseAt(button, col, row);
    }
};

// Every look a cell can show, each read with its place, rows and columns
// counted from one.
TEST_F(GameDescriptionTest, EachCellIsNamedByWhatItShowsAndWhereItIs)
{
    SetMines(TLevelId::Beginner, {{1, 1}, {8, 8}, {9, 9}});
    EXPECT_EQ(Name(0, 0), "zakryte, wiersz 1, kolumna 1");
    Click(TMouseButton::mbLeft, 0, 0);
    Click(TMouseButton::mbRight, 9, 9);
    Click(TMouseButton::mbRight, 5, 5);
    Click(TMouseButton::mbLeft, 4, 0);
    Click(TMouseButton::mbRight, 7, 0);
    Click(TMouseButton::mbRight, 7, 0);
    EXPECT_EQ(Name(0, 0), "1, wiersz 1, kolumna 1");
    EXPECT_EQ(Name(4, 0), "puste, wiersz 1, kolumna 5");
    EXPECT_EQ(Name(9, 9), "flaga, wiersz 10, kolumna 10");
    EXPECT_EQ(Name(7, 0), "znak zapytania, wiersz 1, kolumna 8");
    EXPECT_EQ(Description().CellLookText({5, 5}), "flaga");

    Click(TMouseButton::mbLeft, 1, 1);
    EXPECT_TRUE(Description().Lost());
    EXPECT_EQ(Name(1, 1), "wybuchła mina, wiersz 2, kolumna 2");
    EXPECT_EQ(Name(8, 8), "mina, wiersz 9, kolumna 9");
    EXPECT_EQ(Name(9, 9), "flaga, wiersz 10, kolumna 10");
    EXPECT_EQ(Name(5, 5), "błędna flaga, wiersz 6, kolumna 6");
}

TEST_F(GameDescriptionTest, TheCounterTheClockAndTheFaceAreReadByTheirValues)
{
    SetMines(TLevelId::Beginner, {{1, 1}});
    EXPECT_EQ(Description().StatusText(TStatusPart::Counter), "Miny: 10");
    EXPECT_EQ(Description().StatusText(TStatusPart::Clock), "Czas: 0");
    EXPECT_EQ(Description().StatusText(TStatusPart::Face), "Buźka: uśmiech");
    Click(TMouseButton::mbRight, 1, 1);
    EXPECT_EQ(Description().StatusText(TStatusPart::Counter), "Miny: 9");
    PressAt(TMouseButton::mbLeft, 0, 0);
    EXPECT_EQ(Description().StatusText(TStatusPart::Face), "Buźka: zdziwienie");
    ReleaseAt(TMouseButton::mbLeft, 0, 0);
    clock.Idle(2000);
    EXPECT_EQ(Description().StatusText(TStatusPart::Clock), "Czas: 2");
    Click(TMouseButton::mbLeft, 0, 1);
    Click(TMouseButton::mbRight, 1, 1);
    Click(TMouseButton::mbRight, 1, 1);
    Click(TMouseButton::mbLeft, 1, 1);
    EXPECT_EQ(Description().StatusText(TStatusPart::Face), "Buźka: smutek");
    EXPECT_EQ(Description().LossText(), "Trafiona mina. Przegrana.");
}

TEST_F(GameDescriptionTest, ANewGameIsReadWithItsSize)
{
    EXPECT_EQ(Description().DealtText(), "Nowa gra, 10 na 10, miny: 10");
    ChooseLevel(TLevelId::Expert);
    EXPECT_EQ(Description().Cols(), 30);
    EXPECT_EQ(Description().Rows(), 16);
    EXPECT_EQ(Description().DealtText(), "Nowa gra, 30 na 16, miny: 99");
    EXPECT_EQ(Name(29, 15), "zakryte, wiersz 16, kolumna 30");
}

// The bridge hears each change once, in the game's order, and the loss
// once, on the cell that went off; a new game's board covers what came before.
TEST_F(GameDescriptionTest, TheListenerHearsEachChangeOnce)
{
    SetMines(TLevelId::Beginner, {{1, 1}, {2, 2}});
    TRecordingListener listener;
    Window().Description().Listen(&listener);
    Click(TMouseButton::mbRight, 2, 2);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"cursor 2,2", "counter", "cell 2,2", "face"}));

    listener.heard.clear();
    Click(TMouseButton::mbLeft, 1, 1);
    const std::vector<std::string> lossHeard = listener.heard;
    ASSERT_GE(lossHeard.size(), 3u);
    EXPECT_EQ(std::count(lossHeard.begin(), lossHeard.end(), "lost 1,1"), 1);
    EXPECT_EQ(lossHeard.back(), "face");

    listener.heard.clear();
    Window().ChooseNewGame();
    EXPECT_EQ(listener.heard.front(), "dealt");
    EXPECT_EQ(Description().CellLookText({1, 1}), "zakryte");
    EXPECT_FALSE(Description().Lost());

    // Once the bridge goes, nobody is told.
    Window().Description().Listen(nullptr);
    listener.heard.clear();
    Click(TMouseButton::mbRight, 0, 0);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(Description().CellLookText({0, 0}), "flaga");
}
