#include "BoardCursor.h"

#include <algorithm>

std::optional<TBoardAction> TBoardCursor::Take(const TKeyPress& press, const TLevel& level)
{
    const int lastCol = level.cols - 1;
    const int lastRow = level.rows - 1;
    TCellPos to = cell;
    switch (press.key) {
    case TKey::Left: --to.col; break;
    case TKey::Right: ++to.col; break;
    case TKey::Up: --to.row; break;
    case TKey::Down: ++to.row; break;
    // Home and End keep to the row, and with Ctrl go to the board's corners,
    // as in a table; the page keys go to the column's ends.
    case TKey::Home: to = {0, press.ctrl ? 0 : cell.row}; break;
    case TKey::End: to = {lastCol, press.ctrl ? lastRow : cell.row}; break;
    case TKey::PageUp: to.row = 0; break;
    case TKey::PageDown: to.row = lastRow; break;
    case TKey::Enter:
    case TKey::Space: return press.repeat ? TBoardAction::Held : TBoardAction::Open;
    case TKey::Mark:
    case TKey::ContextMenu: return press.repeat ? TBoardAction::Held : TBoardAction::Mark;
    }
    MoveTo(to, level);
    return TBoardAction::Moved;
}

void TBoardCursor::MoveTo(TCellPos to, const TLevel& level)
{
    cell = {std::clamp(to.col, 0, level.cols - 1), std::clamp(to.row, 0, level.rows - 1)};
}
