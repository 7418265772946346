#pragma once

#include "ManualScheduler.h"
#include "board/Plansza.h"
#include "platform/Application.h"
#include "window/MainForm.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include <utility>

// The game as it stands after start-up, without a display: the main window
// made through the application object, its timer on a clock the test turns.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a game at the level with mines exactly on the given cells.
    void SetMines(int level, std::initializer_list<std::pair<int, int>> cells);

    // Starts a game at the level laid out by a map, one string per row:
    // '*' a mine, 'F' a flag, '?' a question mark ('M' a flagged mine, 'Q' a
    // question-marked mine), anything else an empty cell. Marks get their
    // tiles and flags their count, as marking would have left them.
    void SetBoard(int level, const std::vector<std::string>& rows);
    // The board picture as a map: '#' covered, '.' opened, '1'..'8' opened with
    // that count, '*' mine, 'X' exploded mine, 'W' wrong flag, 'F' flag,
    // '?' question mark, '!' anything else.
    static std::vector<std::string> Shown();
    // Which cells count as opened: 'o' opened, '-' not.
    static std::vector<std::string> Opened();

    // What the pictures show, read back by comparing them with the sheets.
    // A digit that matches no cell of the digit sheet reads as '?'.
    static std::string Number(const TImage& image, int digits);
    // The face sheet's x of the face shown, or -1.
    static int Face();
    // The tile sheet's tile shown on a cell, or -1 (a numbered cell is -1).
    static int Tile(int col, int row);
    // Whether the cell shows the opened tile with n written on it.
    static bool ShowsCount(int col, int row, int n);

    void PressAt(TMouseButton button, int col, int row);
    void ReleaseAt(TMouseButton button, int col, int row);

    TManualScheduler clock;
    std::unique_ptr<TApplication> app;
};
