#include "GameFixture.h"

#include "reading/SheetReader.h"
#include "platform/Random.h"
#include "resources/Sprites.h"

void GameTest::TearDown()
{
    Rng::SetSource({});
}

void GameTest::ChooseLevel(TLevelId level)
{
    Window().ChooseLevel(level);
}

void GameTest::SetMines(TLevelId level, std::initializer_list<std::pair<int, int>> cells)
{
    ChooseLevel(level);
    TGrid layout(LevelOf(level).cols, LevelOf(level).rows);
    for (auto [col, row] : cells)
        layout[row][col].mine = 1;
    ASSERT_TRUE(Window().PlayLayout(layout));
}

void GameTest::SetBoard(TLevelId level, const std::vector<std::string>& rows)
{
    ChooseLevel(level);
    TGrid layout(LevelOf(level).cols, LevelOf(level).rows);
    int row = 0;
    for (const std::string& line : rows) {
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            TCell& cell = layout[row][col];
            const char c = line[static_cast<std::size_t>(col)];
            cell.mine = (c == '*' || c == 'M' || c == 'Q') ? 1 : 0;
            if (c == 'F' || c == 'M')
                cell.mark = markFlag;
            else if (c == '?' || c == 'Q')
                cell.mark = markQuestion;
        }
        ++row;
    }
    ASSERT_TRUE(Window().PlayLayout(layout));
}

std::string GameTest::Number(const TImage& image, int digits)
{
    return SheetReader::NumberShown(image.Picture(), 0, 0, digits);
}

int GameTest::Face() const
{
    return SheetReader::CellShown(Panel().Face().Picture(), TRect{0, 0, FaceSize, FaceSize},
                                  FaceSheet());
}

int GameTest::Tile(int col, int row) const
{
    return SheetReader::CellShown(Board().Picture(), TRect{col * CellSize, row * CellSize, CellSize, CellSize},
                                  TileSheet());
}

bool GameTest::ShowsCount(int col, int row, int n) const
{
    return Board().Picture().Copy(TRect{col * CellSize, row * CellSize, CellSize, CellSize}) ==
           SheetReader::CountTile(n);
}

void GameTest::ExpectClockAfterIdle(std::initializer_list<std::pair<long, const char*>> steps)
{
    long passed = 0;
    for (const auto& [ms, shown] : steps) {
        clock.Idle(ms);
        passed += ms;
        EXPECT_EQ(ClockShown(), shown) << "after " << passed << " ms";
    }
}

void GameTest::ExpectClockStoppedAt(const std::string& shown)
{
    EXPECT_FALSE(Window().Clock().Enabled());
    clock.Idle(5000);
    EXPECT_EQ(ClockShown(), shown) << "5 s after the clock stopped";
}

void GameTest::ExpectCell(int col, int row, char shown, bool opened) const
{
    EXPECT_EQ(Shown()[row][col], shown) << col << "," << row;
    EXPECT_EQ(Game().Grid()[row][col].opened, opened ? 1 : 0) << col << "," << row;
}

void GameTest::PressAt(TMouseButton button, int col, int row)
{
    Window().MouseDown(button, 0, col * CellSize + 5, PanelHeight + row * CellSize + 5);
}

void GameTest::ReleaseAt(TMouseButton button, int col, int row)
{
    Window().MouseUp(button, 0, col * CellSize + 5, PanelHeight + row * CellSize + 5);
}

std::vector<std::string> GameTest::Shown() const
{
    static constexpr char tileChars[] = "#.*XWF?";
    std::vector<std::string> map;
    for (int row = 0; row < Game().Grid().Rows(); ++row) {
        std::string line;
        for (int col = 0; col < Game().Grid().Cols(); ++col) {
            const int k = Tile(col, row);
            char c = k >= 0 ? tileChars[k] : '!';
            for (int n = 1; n <= 8 && c == '!'; ++n)
                if (ShowsCount(col, row, n))
                    c = static_cast<char>('0' + n);
            line += c;
        }
        map.push_back(line);
    }
    return map;
}

std::vector<std::string> GameTest::Opened() const
{
    std::vector<std::string> map;
    for (int row = 0; row < Game().Grid().Rows(); ++row) {
        std::string line;
        for (int col = 0; col < Game().Grid().Cols(); ++col)
            line += Game().Grid()[row][col].opened ? 'o' : '-';
        map.push_back(line);
    }
    return map;
}
