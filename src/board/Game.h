#pragma once

#include "Grid.h"
#include "Levels.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Where a new game's mines fall: a uniform integer in 0..range - 1, drawn by
// whoever deals (the program's generator, or a test's own numbers).
using TMineDraw = std::function<int(int range)>;

// What a cell shows; the tile sheet keeps one tile a look, in this order.
enum class TCellLook { Covered, Opened, Mine, Exploded, WrongFlag, Flag, Question };

// What the face shows: a smile, the open mouth of a press that opens a
// cell, or the sad face of a mine.
enum class TFace { Smile, Oh, Sad };

enum class TGameState { Playing, Lost };

// The button of a press: left opens, right marks, middle only wakes the clock.
enum class TGameButton { Left, Right, Middle };

struct TCellPos {
    int col;
    int row;
};

// Whoever shows the game (the main window, a test, the fuzzer) hears of
// every change, in the order the rules make them.
class TGameListener {
public:
    virtual ~TGameListener() = default;
    // A new game's board: the level's cells, all covered.
    virtual void BoardDealt(const TLevel& /*level*/) {}
    // A cell's new look; count is the mines around an opened cell, 0 for none.
    virtual void CellChanged(int /*col*/, int /*row*/, TCellLook /*look*/, int /*count*/) {}
    virtual void CounterChanged(int /*minesLeft*/) {}
    virtual void ClockChanged(int /*seconds*/) {}
    // The clock's timer: on at every accepted press, off once the clock stops.
    virtual void ClockSwitched(bool /*on*/) {}
    virtual void FaceChanged(TFace /*face*/) {}
};

// One game of DreloT and its rules:
// - a press of the left button opens a covered, unflagged cell. A mine loses
//   the game; an empty cell opens the empty area around it, with the
//   numbered cells along its edge shown but left closed;
// - a press of the right button turns a cell's mark from nothing to a flag,
//   to a question mark and back to nothing, opened cells included; the last
//   step covers the cell again;
// - every press of a game that goes on keeps the clock running; it counts a
//   second a tick, takes one last step after a loss and stops at 9999;
// - the counter shows the mines less the flags on the board, never below 0;
// - at the release of a button the face smiles, or turns sad over a covered
//   mine or once the game is lost.
// A game is only lost, never won: it goes on until a mine, "Nowa" or a level.
class TGame final {
public:
    static constexpr int ClockMax = 9999;

    explicit TGame(TMineDraw draw) : draw(std::move(draw)) {}
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void Listen(TGameListener& listener);
    void StopListening(TGameListener& listener);

    // A fresh game at a level: every cell covered, the mines laid
    // where the random generator says, the clock at 0 and stopped, the
    // counter and the clock told afresh. Even the first press may find a mine.
    void NewGame(TLevelId level);
    // Puts a layout set by hand (mines, marks, opened cells) in place of this
    // game's cells, for tests and benchmarks that choose the board; the game
    // goes on with it, its marks shown and its flags counted. False, and
    // nothing changed, when the layout is not the level's size.
    bool SetLayout(const TGrid& layout);

    // A button goes down over a cell, or over no cell (std::nullopt).
    void Press(TGameButton button, std::optional<TCellPos> at);
    // A button comes up over a cell, or over no cell.
    void Release(std::optional<TCellPos> at);
    // One second of the clock's timer.
    void Tick();

    TLevelId LevelChosen() const { return level; }
    const TLevel& Level() const { return LevelOf(level); }
    const TGrid& Grid() const { return grid; }
    TGameState State() const { return state; }
    // Whether the game's clock runs: from a press of a game that goes on
    // until the loss or a new game (at 9999 its timer stops all the same).
    bool ClockRunning() const { return clockRunning; }
    int Seconds() const { return seconds; }
    int Flags() const { return flags; }
    // What the counter shows: the level's mines less the flags on the board.
    int MinesLeft() const;
    // Mines among the eight neighbours of (col, row), the margin included.
    int CountMines(int col, int row) const;
    bool IsOnBoard(int col, int row) const
    {
        return col >= 0 && col < Level().cols && row >= 0 && row < Level().rows;
    }

private:
    void Open(int col, int row);
    void OpenArea(int col, int row);
    void Lose(int col, int row);
    void Mark(int col, int row);
    TFace FaceOver(int col, int row) const;

    void ShowCell(int col, int row, TCellLook look, int count = 0);
    void ShowCounter();
    void ShowClock();
    void SwitchClock(bool on);
    void ShowFace(TFace face);

    TMineDraw draw;
    std::vector<TGameListener*> listeners;
    TLevelId level = TLevelId::Beginner;
    // Until the first NewGame, the beginner's board with no mines.
    TGrid grid{LevelOf(TLevelId::Beginner).cols, LevelOf(TLevelId::Beginner).rows};
    TGameState state = TGameState::Playing;
    bool clockRunning = false;
    int seconds = 0;
    int flags = 0;
};
