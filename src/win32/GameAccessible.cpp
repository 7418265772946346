/*
 * Turns the game's description into numbered accessible parts, and the description's callbacks
 * into window events carrying the same numbers. Id 0 is the client itself, 1 to 3 are the status
 * parts, and the cells follow from 4, row by row. Texts and places are read afresh at each query,
 * so an event needs to carry only an id.
 */
#include "GameAccessible.h"

#include "window/MainWindow.h"
#include "window/Phrases.h"

namespace {

// The panel's parts in the order they stand, left to right.
constexpr TStatusPart StatusParts[] = {TStatusPart::Counter, TStatusPart::Face, TStatusPart::Clock};
constexpr long StatusCount = std::size(StatusParts);
// Status ids index the table as id - 1, so the cells must begin right after its last entry; a part
// added without moving FirstCell stops the build.
static_assert(GameAccessible::FirstCell == StatusCount + 1);

}  // namespace

GameAccessible::GameAccessible(HWND window, TMainWindow& game, const TScreenScale& screen)
    : AccessibleClient(window), game(game), screen(screen)
{
    game.Description().Listen(this);
}

void GameAccessible::disconnecting()
{
    game.Description().Listen(nullptr);
}

long GameAccessible::partCount() const
{
    const TGameDescription& description = game.Description();
    return StatusCount + description.Cols() * description.Rows();
}

TCellPos GameAccessible::cellOf(long id) const
{
    // With 9 columns, id 15 gives index 11, so column 2 of row 1; idOf leads back with 4 + 1 * 9 +
    // 2 = 15.
    const int index = static_cast<int>(id - FirstCell);
    const int cols = game.Description().Cols();
    return TCellPos{index % cols, index / cols};
}

long GameAccessible::idOf(TCellPos cell) const
{
    return FirstCell + cell.row * game.Description().Cols() + cell.col;
}

// The client is the game's window: the system names it by its caption. It
// says what the game last said of itself: the deal, or the loss.
AccessibleClient::Part GameAccessible::part(long id) const
{
    const TGameDescription& description = game.Description();
    if (id == 0)
        return Part{0, {}, description.Lost() ? description.LossText() : description.DealtText(), 0, {}};
    if (id < FirstCell)
        return Part{ROLE_SYSTEM_STATICTEXT, description.StatusText(StatusParts[id - 1]), {}, STATE_SYSTEM_READONLY, {}};
    return Part{ROLE_SYSTEM_CELL, description.CellName(cellOf(id)), {}, STATE_SYSTEM_FOCUSABLE,
                std::string(Phrases::OpenAction)};
}

RECT GameAccessible::partRect(long id) const
{
    // Needs an id from 1 up, since 0 would index before the table.
    const TRect inClient = id < FirstCell ? game.StatusPlace(StatusParts[id - 1]) : game.CellPlace(cellOf(id));
    const TRect place = screen.ToDevice(inClient);
    // RECT holds edges rather than a size: left 10 and width 16 give right 26.
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

bool GameAccessible::act(long id)
{
    if (id < FirstCell)
        return false;
    game.OpenCell(cellOf(id));
    return true;
}

long GameAccessible::focusedPart() const
{
    return idOf(game.Description().Cursor());
}

void GameAccessible::notify(DWORD event, long id) const
{
    NotifyWinEvent(event, window, OBJID_CLIENT, id);
}

void GameAccessible::BoardDealt()
{
    // A deal can change the number of cells, so clients are told that the children as a whole
    // changed.
    notify(EVENT_OBJECT_REORDER, CHILDID_SELF);
    notify(EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF);
}

void GameAccessible::CellChanged(TCellPos cell)
{
    notify(EVENT_OBJECT_NAMECHANGE, idOf(cell));
}

void GameAccessible::StatusChanged(TStatusPart changed)
{
    for (long id = 1; id < FirstCell; ++id)
        if (StatusParts[id - 1] == changed)
            notify(EVENT_OBJECT_NAMECHANGE, id);
}

void GameAccessible::GameLost(TCellPos)
{
    notify(EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF);
}

// Only the window with the keyboard's focus moves a screen reader's focus.
void GameAccessible::CursorMoved(TCellPos cell)
{
    if (GetFocus() == window)
        notify(EVENT_OBJECT_FOCUS, idOf(cell));
}
