#pragma once

#include "HeadlessGame.h"
#include "board/BoardText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The game as it stands after start-up, without a display: the main window
// made through the application object, its timer on a clock the test turns.
class GameTest : public ::testing::Test {
protected:
    TMainWindow& Window() const { return headless.Window(); }
    const TGame& Game() const { return headless.Game(); }
    TBoardView& Board() const { return *headless.Window().Board(); }
    TStatusPanel& Panel() const { return headless.Window().Panel(); }

    // Chooses the level by its menu item, as a player does.
    void ChooseLevel(TLevelId level);
    // Starts a game at the level with mines exactly on the given cells.
    void SetMines(TLevelId level, std::initializer_list<std::pair<int, int>> cells);
    // Starts a game at the level laid out by a map (see BoardText::LayoutOf).
    // Marks get their tiles and flags their count, as marking would have
    // left them.
    void SetBoard(TLevelId level, const std::vector<std::string>& rows);
    // The board picture as a map: '#' covered, '.' opened, '1'..'8' opened with
    // that count, '*' mine, 'X' exploded mine, 'W' wrong flag, 'F' flag,
    // '?' question mark, '!' anything else.
    std::vector<std::string> Shown() const;

    // What the pictures show, read back by comparing them with the sheets.
    // A digit that matches no cell of the digit sheet reads as '?'.
    static std::string Number(const TImage& image, int digits);
    // The counter's and the clock's numbers.
    std::string Counter() const { return Number(Panel().Counter(), 3); }
    std::string ClockShown() const { return Number(Panel().Clock(), 4); }
    std::optional<TFace> Face() const;
    // The tile sheet's tile shown on a cell, or -1 (a numbered cell is -1).
    int Tile(int col, int row) const;

    // Passes idle time step by step: so many milliseconds, then the number
    // the clock must show.
    void ExpectClockAfterIdle(std::initializer_list<std::pair<long, const char*>> steps);
    // The clock stopped: its timer off, and its number kept while time runs.
    void ExpectClockStoppedAt(const std::string& shown);

    void PressAt(TMouseButton button, int col, int row);
    void ReleaseAt(TMouseButton button, int col, int row);

    THeadlessGame headless;
    TManualScheduler& clock = headless.clock;
};
