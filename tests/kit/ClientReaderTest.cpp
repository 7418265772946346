// The end-to-end tests' reading of the board: a cell under the keys' cursor
// reads as what it shows, whatever it shows, so that a check of the board
// holds whether or not the keys have shown the cursor.

#include "board/BoardText.h"
#include "game/HeadlessGame.h"
#include "reading/ClientReader.h"

#include <gtest/gtest.h>

TEST(ClientReader, ReadsEachCellUnderTheKeysCursorAsWhatItShows)
{
    THeadlessGame game;
    TMainWindow& window = game.Window();
    // Mines, a flag, and an opened area with counts.
    window.PlayLayout(BoardText::LayoutOf(LevelOf(TLevelId::Beginner), {"*F", "", "", "", "", "", "", "", "", "**"}));
    window.OpenCell({5, 5});
    const int cols = window.Description().Cols();
    const int rows = window.Description().Rows();
    const std::vector<std::string> before = ClientReader::Board(window.ClientPicture(), 0, cols, rows);
    ASSERT_EQ(before[0].substr(0, 2), "#F");
    ASSERT_NE(before[8].find_first_of("12"), std::string::npos) << "no count to read under the cursor";

    ASSERT_TRUE(window.KeyDown(TKeyPress{TKey::Home, true}));
    for (int row = 0; row < rows; ++row) {
        if (row > 0) {
            window.KeyDown(TKeyPress{TKey::Down});
            window.KeyDown(TKeyPress{TKey::Home});
        }
        for (int col = 0; col < cols; ++col) {
            if (col > 0)
                window.KeyDown(TKeyPress{TKey::Right});
            ASSERT_EQ(window.Description().Cursor().col, col);
            ASSERT_EQ(window.Description().Cursor().row, row);
            EXPECT_EQ(ClientReader::Board(window.ClientPicture(), 0, cols, rows), before)
                << "under the cursor at " << col << ", " << row;
        }
    }
}
