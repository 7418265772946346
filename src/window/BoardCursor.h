#pragma once

#include "board/Game.h"
#include "platform/Keys.h"

#include <optional>

// What a key on the board does: moves the cell cursor, or acts on the cell
// under it as a button would. A key held down acts once, as a held button
// presses once: its repeats are taken and do nothing.
enum class TBoardAction { Moved, Open, Mark, Held };

// The keyboard's cell cursor on the board. It stays on the board whatever
// the keys say, and keeps its place across new games, pulled in to fit a
// smaller level.
class TBoardCursor final {
public:
    TCellPos Cell() const { return cell; }
    // What a key does here; a move has already been made. Keys the board
    // does not take give nothing.
    std::optional<TBoardAction> Take(const TKeyPress& press, const TLevel& level);
    void MoveTo(TCellPos to, const TLevel& level);
    void Fit(const TLevel& level) { MoveTo(cell, level); }

private:
    TCellPos cell{0, 0};
};
