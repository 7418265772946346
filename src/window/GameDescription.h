#pragma once

#include "board/Game.h"

#include <string>
#include <vector>

// The parts of the status panel, as a screen reader names them.
enum class TStatusPart { Counter, Clock, Face };

// What a host's accessibility bridge hears: which part of the description
// changed, once the game has said so.
class TDescriptionListener {
public:
    virtual ~TDescriptionListener() = default;
    // A new game's board, every cell covered, perhaps of another size.
    virtual void BoardDealt() {}
    virtual void CellChanged(TCellPos /*cell*/) {}
    virtual void StatusChanged(TStatusPart /*part*/) {}
    // A mine went off under this cell.
    virtual void GameLost(TCellPos /*cell*/) {}
    virtual void CursorMoved(TCellPos /*cell*/) {}
};

// What a cell shows, as the board's picture shows it.
struct TCellShown {
    TCellLook look = TCellLook::Covered;
    int count = 0;
};

// What a player of the main window would see, in words: the board as a grid
// of cells named by their place and look, the counter, the clock and the
// face by their values, and the keyboard's cursor. It is told what the
// views are told and keeps only that; it tells one listener, the host's
// bridge to its platform's accessibility, and builds no text until asked.
class TGameDescription final {
public:
    // One listener at a time; nullptr while no assistive tool asks.
    void Listen(TDescriptionListener* newListener) { listener = newListener; }
    // Who listens now, if anyone: a host's tests see whether it listens
    // only while a tool asks.
    const TDescriptionListener* Listener() const { return listener; }

    // What the game told the views, and where the keys' cursor went.
    void Dealt(const TLevel& level);
    // Inline: a flood or a loss tells hundreds of cells in one press.
    void CellChanged(int col, int row, TCellLook look, int count)
    {
        // The game paints the margin beyond the board too; nobody sees it.
        if (!OnBoard(TCellPos{col, row}))
            return;
        cells[static_cast<std::size_t>(row * cols + col)] = TCellShown{look, count};
        lost = lost || look == TCellLook::Exploded;
        if (listener)
            TellCell(TCellPos{col, row}, look == TCellLook::Exploded);
    }
    void CounterChanged(int minesLeft);
    void ClockChanged(int seconds);
    void FaceChanged(TFace face);
    void CursorMoved(TCellPos cell);

    int Cols() const { return cols; }
    int Rows() const { return rows; }
    TCellShown Cell(TCellPos cell) const;
    TCellPos Cursor() const { return cursor; }
    bool Lost() const { return lost; }

    // "flaga, wiersz 2, kolumna 5": rows and columns counted from 1.
    std::string CellName(TCellPos cell) const;
    // "mina", "3", "zakryte": what the cell shows alone.
    std::string CellLookText(TCellPos cell) const;
    // "Miny: 10", "Czas: 0", "Buźka: uśmiech".
    std::string StatusText(TStatusPart part) const;
    // What the game's end and a new game say: "Nowa gra, 10 na 10, miny: 10".
    std::string LossText() const;
    std::string DealtText() const;

private:
    void TellCell(TCellPos cell, bool exploded);
    void TellStatus(TStatusPart part);
    bool OnBoard(TCellPos cell) const { return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows; }

    TDescriptionListener* listener = nullptr;
    int cols = 0;
    int rows = 0;
    int mines = 0;
    std::vector<TCellShown> cells;
    int minesLeft = 0;
    int seconds = 0;
    TFace face = TFace::Smile;
    bool lost = false;
    TCellPos cursor{0, 0};
};
