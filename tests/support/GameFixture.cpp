#include "GameFixture.h"

#include "SheetReader.h"
#include "board/Faces.h"
#include "platform/Random.h"
#include "resources/Sprites.h"


void GameTest::SetUp()
{
    app = std::make_unique<TApplication>();
    app->Initialize();
    app->CreateForm(Form1);
}

void GameTest::TearDown()
{
    app.reset();
    Rng::SetSource({});
}

void GameTest::SetMines(int level, std::initializer_list<std::pair<int, int>> cells)
{
    // Clear the grid after the new game, then lay the mines by hand.
    Board->gameOver = 0;
    Board->SetLevel(static_cast<std::uint8_t>(level));
    CurrentLevel = static_cast<std::uint8_t>(level);
    Form1->ResetCounters();
    Board->grid = TGrid(Levels[level].cols, Levels[level].rows);
    for (auto [col, row] : cells)
        Board->grid[row][col].mine = 1;
}

std::string GameTest::Number(const TImage& image, int digits)
{
    return SheetReader::NumberShown(image.Picture(), 0, 0, digits);
}

int GameTest::Face()
{
    const int k = SheetReader::CellShown(Form1->Image4->Picture(), TRect{0, 0, 17, 17}, Form1->Buzka->Picture());
    return k < 0 ? -1 : 17 * k;
}

int GameTest::Tile(int col, int row)
{
    return SheetReader::CellShown(Board->Picture(), TRect{col * 16, row * 16, 16, 16}, TileSheet());
}

bool GameTest::ShowsCount(int col, int row, int n)
{
    return Board->Picture().Copy(TRect{col * 16, row * 16, 16, 16}) == SheetReader::CountTile(n);
}

void GameTest::PressAt(TMouseButton button, int col, int row)
{
    Form1->MouseDown(button, 0, col * 16 + 5, PanelHeight + row * 16 + 5);
}

void GameTest::ReleaseAt(TMouseButton button, int col, int row)
{
    Form1->MouseUp(button, 0, col * 16 + 5, PanelHeight + row * 16 + 5);
}

void GameTest::SetBoard(int level, const std::vector<std::string>& rows)
{
    SetMines(level, {});
    int row = 0;
    for (const std::string& line : rows) {
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            TCell& cell = Board->grid[row][col];
            const char c = line[static_cast<std::size_t>(col)];
            cell.mine = (c == '*' || c == 'M' || c == 'Q') ? 1 : 0;
            if (c == 'F' || c == 'M') {
                cell.mark = markFlag;
                ++Board->flagsPlaced;
                Board->CopyTile(tileFlag, col, row);
            } else if (c == '?' || c == 'Q') {
                cell.mark = markQuestion;
                Board->CopyTile(tileQuestion, col, row);
            }
        }
        ++row;
    }
    Board->DrawMineCounter();
    Board->Repaint();
}

std::vector<std::string> GameTest::Shown()
{
    static constexpr char tileChars[] = "#.*XWF?";
    std::vector<std::string> map;
    for (int row = 0; row < Board->grid.Rows(); ++row) {
        std::string line;
        for (int col = 0; col < Board->grid.Cols(); ++col) {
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

std::vector<std::string> GameTest::Opened()
{
    std::vector<std::string> map;
    for (int row = 0; row < Board->grid.Rows(); ++row) {
        std::string line;
        for (int col = 0; col < Board->grid.Cols(); ++col)
            line += Board->grid[row][col].opened ? 'o' : '-';
        map.push_back(line);
    }
    return map;
}
