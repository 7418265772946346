#include "GameFixture.h"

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
    const TBitmap& sheet = Form1->cyfry->Picture();
    std::string text;
    for (int i = 0; i < digits; ++i) {
        const TBitmap shown = image.Picture().Copy(TRect{14 * i, 0, 14, 19});
        char c = '?';
        for (int d = 0; d < 10; ++d)
            if (shown == sheet.Copy(TRect{14 * d, 0, 14, 19}))
                c = static_cast<char>('0' + d);
        text += c;
    }
    return text;
}

int GameTest::Face()
{
    const TBitmap shown = Form1->Image4->Picture().Copy(TRect{0, 0, 17, 17});
    for (int face : {FaceSmile, FaceOh, FaceSad})
        if (shown == Form1->Buzka->Picture().Copy(TRect{face, 0, 17, 17}))
            return face;
    return -1;
}

int GameTest::Tile(int col, int row)
{
    const TBitmap shown = Board->Picture().Copy(TRect{col * 16, row * 16, 16, 16});
    const TBitmap sheet = TileSheet();
    for (int k = 0; k < 7; ++k)
        if (shown == sheet.Copy(TRect{16 * k, 0, 16, 16}))
            return k;
    return -1;
}

bool GameTest::ShowsCount(int col, int row, int n)
{
    // The expected look: the opened tile, the digit written on it in the
    // colour of its count on the board's silver.
    TBitmap expected = TileSheet().Copy(TRect{16 * tileOpened, 0, 16, 16});
    TCanvas canvas(expected);
    static constexpr TColor colours[] = {clBlack, clBlue, clGreen, clRed, clAqua, clMaroon, clLime, clYellow,
                                         clFuchsia};
    canvas.Brush.Color = clSilver;
    canvas.Font.Bold = true;
    canvas.Font.Color = colours[n];
    canvas.TextOut(0, 0, std::to_string(n));
    return Board->Picture().Copy(TRect{col * 16, row * 16, 16, 16}) == expected;
}

void GameTest::PressAt(TMouseButton button, int col, int row)
{
    Form1->MouseDown(button, 0, col * 16 + 5, PanelHeight + row * 16 + 5);
}

void GameTest::ReleaseAt(TMouseButton button, int col, int row)
{
    Form1->MouseUp(button, 0, col * 16 + 5, PanelHeight + row * 16 + 5);
}

void GameTest::SetBoard(int level, std::initializer_list<const char*> rows)
{
    SetMines(level, {});
    int row = 0;
    for (const char* line : rows) {
        for (int col = 0; line[col] != '\0'; ++col) {
            TCell& cell = Board->grid[row][col];
            const char c = line[col];
            cell.mine = (c == '*' || c == 'M' || c == 'Q') ? 1 : 0;
            if (c == 'F' || c == 'M') {
                cell.mark = markFlag;
                Board->CopyTile(tileFlag, col, row);
            } else if (c == '?' || c == 'Q') {
                cell.mark = markQuestion;
                Board->CopyTile(tileQuestion, col, row);
            }
        }
        ++row;
    }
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
