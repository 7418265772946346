#include "Game.h"

#include <algorithm>

void TGame::Listen(TGameListener& listener)
{
    listeners.push_back(&listener);
}

void TGame::StopListening(TGameListener& listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &listener), listeners.end());
}

void TGame::NewGame(TLevelId newLevel)
{
    level = newLevel;
    state = TGameState::Playing;
    for (TGameListener* l : listeners)
        l->BoardDealt(Level());
    clockRunning = false;
    // A tick left over from the last game must not count on the new one.
    SwitchClock(false);
    seconds = 0;
    flags = 0;
    ShowFace(TFace::Smile);
    ShowCounter();
    ShowClock();

    const int cols = Level().cols;
    const int rows = Level().rows;
    grid = TGrid(cols, rows);
    // Column, then row; a draw onto a mine is drawn again.
    for (int placed = 0; placed < Level().mines;) {
        const int col = draw(cols);
        const int row = draw(rows);
        if (grid[row][col].mine == 0) {
            grid[row][col].mine = 1;
            ++placed;
        }
    }
}

bool TGame::SetLayout(const TGrid& layout)
{
    if (layout.Cols() != grid.Cols() || layout.Rows() != grid.Rows())
        return false;
    grid = layout;
    state = TGameState::Playing;
    flags = 0;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col) {
            const TMark mark = grid[row][col].mark;
            if (mark == TMark::Flag) {
                ++flags;
                ShowCell(col, row, TCellLook::Flag);
            } else if (mark == TMark::Question) {
                ShowCell(col, row, TCellLook::Question);
            }
        }
    ShowCounter();
    return true;
}

int TGame::MinesLeft() const
{
    // Every flag on the board counts, however many there are; the counter
    // stops at 0 rather than go below.
    return std::max(0, Level().mines - flags);
}

int TGame::CountMines(int col, int row) const
{
    int count = 0;
    for (const TOffset& o : NeighbourOffsets) {
        const int c = col + o.dx;
        const int r = row + o.dy;
        if (grid.Contains(c, r) && grid[r][c].mine != 0)
            ++count;
    }
    return count;
}

void TGame::Press(TGameButton button, std::optional<TCellPos> at)
{
    if (state == TGameState::Lost)
        return;
    // Every accepted press keeps the clock going, wherever it lands;
    // switching on a running timer leaves its period as it is.
    clockRunning = true;
    SwitchClock(true);
    // Nobody acts on a cell they cannot see: the margin and anything beyond
    // the board name no cell.
    if (!at || !IsOnBoard(at->col, at->row))
        return;
    const TCell& cell = grid[at->row][at->col];
    if (button == TGameButton::Left && cell.opened == 0 && cell.mark != TMark::Flag)
        Open(at->col, at->row);
    else if (button == TGameButton::Right)
        Mark(at->col, at->row);
}

void TGame::Open(int col, int row)
{
    ShowFace(TFace::Oh);
    TCell& cell = grid[row][col];
    if (cell.mine != 0) {
        Lose(col, row);
        return;
    }
    ShowCell(col, row, TCellLook::Opened, CountMines(col, row));
    OpenArea(col, row);
    // Only now: while the flood ran, the pressed cell was still closed, so an
    // empty one was reached again from its neighbours and its numbered
    // border shown then.
    cell.opened = 1;
}

void TGame::OpenArea(int col, int row)
{
    // Depth first, in the order of NeighbourOffsets. Each deeper call comes
    // right after opening a closed cell of the visible board, so the
    // recursion goes at most as deep as the board has cells (480 at expert).
    for (const TOffset& o : NeighbourOffsets) {
        const int c = col + o.dx;
        const int r = row + o.dy;
        if (!IsOnBoard(c, r))
            continue;
        TCell& cell = grid[r][c];
        if (cell.mine != 0 || cell.opened != 0 || cell.mark == TMark::Flag || CountMines(c, r) != 0)
            continue;
        cell.opened = 1;
        ShowCell(c, r, TCellLook::Opened);
        // The numbered cells around it are shown, not opened: a press of
        // their own opens them.
        for (const TOffset& o2 : NeighbourOffsets) {
            const int c2 = c + o2.dx;
            const int r2 = r + o2.dy;
            if (!IsOnBoard(c2, r2) || grid[r2][c2].mine != 0 || grid[r2][c2].mark == TMark::Flag)
                continue;
            if (const int m = CountMines(c2, r2); m > 0)
                ShowCell(c2, r2, TCellLook::Opened, m);
        }
        OpenArea(c, r);
    }
}

void TGame::Lose(int col, int row)
{
    grid[row][col].opened = 1;
    state = TGameState::Lost;
    // The clock takes its one last step at its next tick.
    clockRunning = false;
    for (int r = 0; r <= grid.Rows(); ++r)
        for (int c = 0; c <= grid.Cols(); ++c) {
            const TCell& cell = grid[r][c];
            if (cell.mine != 0 && cell.mark != TMark::Flag)
                ShowCell(c, r, TCellLook::Mine);
            else if (cell.mine == 0 && cell.mark == TMark::Flag)
                ShowCell(c, r, TCellLook::WrongFlag);
        }
    ShowCell(col, row, TCellLook::Exploded);
}

void TGame::Mark(int col, int row)
{
    // Flag, question mark, nothing, and round again. Any cell takes a mark,
    // opened or not; taking the last one away covers the cell again.
    TCell& cell = grid[row][col];
    switch (cell.mark) {
    case TMark::None:
        cell.mark = TMark::Flag;
        ++flags;
        ShowCounter();
        ShowCell(col, row, TCellLook::Flag);
        break;
    case TMark::Flag:
        cell.mark = TMark::Question;
        --flags;
        ShowCounter();
        ShowCell(col, row, TCellLook::Question);
        break;
    default:
        cell.mark = TMark::None;
        cell.opened = 0;
        ShowCell(col, row, TCellLook::Covered);
        break;
    }
}

void TGame::Release(std::optional<TCellPos> at)
{
    if (at && IsOnBoard(at->col, at->row))
        ShowFace(FaceOver(at->col, at->row));
    else
        ShowFace(state == TGameState::Lost ? TFace::Sad : TFace::Smile);
}

TFace TGame::FaceOver(int col, int row) const
{
    // Sad once lost; otherwise smiling over a flag, sad over a mine (the game
    // goes on all the same), else smiling.
    if (state == TGameState::Lost)
        return TFace::Sad;
    const TCell& cell = grid[row][col];
    if (cell.mark == TMark::Flag)
        return TFace::Smile;
    return cell.mine != 0 ? TFace::Sad : TFace::Smile;
}

void TGame::Tick()
{
    if (!clockRunning)
        SwitchClock(false);
    if (seconds < ClockMax)
        ++seconds;
    // Held at its largest number, the clock would only show the same number
    // again every second. A later press wakes it for one tick, which stops
    // it again.
    if (seconds == ClockMax)
        SwitchClock(false);
    ShowClock();
}

void TGame::ShowCell(int col, int row, TCellLook look, int count)
{
    for (TGameListener* l : listeners)
        l->CellChanged(col, row, look, count);
}

void TGame::ShowCounter()
{
    for (TGameListener* l : listeners)
        l->CounterChanged(MinesLeft());
}

void TGame::ShowClock()
{
    for (TGameListener* l : listeners)
        l->ClockChanged(seconds);
}

void TGame::SwitchClock(bool on)
{
    for (TGameListener* l : listeners)
        l->ClockSwitched(on);
}

void TGame::ShowFace(TFace face)
{
    for (TGameListener* l : listeners)
        l->FaceChanged(face);
}
