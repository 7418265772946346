#include "PageDescription.h"

#include "Page.h"
#include "window/MainWindow.h"
#include "window/Phrases.h"

#include <emscripten/emscripten.h>

namespace {

PageDescription* instance = nullptr;

constexpr TStatusPart StatusParts[] = {TStatusPart::Counter, TStatusPart::Clock, TStatusPart::Face};
// The parts that the live region tells of when they change, by TStatusPart:
// not the clock, every second.
constexpr bool Told[] = {true, false, true};

int index(TStatusPart part)
{
    return static_cast<int>(part);
}

}  // namespace

// The board was dealt before the page's events began: it is described at once.
PageDescription::PageDescription(int windowId, TMainWindow& window) : main(window), number(windowId)
{
    instance = this;
    main.Description().Listen(this);
    BoardDealt();
    CursorMoved(main.Description().Cursor());
}

PageDescription::~PageDescription()
{
    main.Description().Listen(nullptr);
    instance = nullptr;
}

PageDescription* PageDescription::current()
{
    return instance;
}

void PageDescription::later()
{
    if (!scheduled)
        drelot_description_later();
    scheduled = true;
}

void PageDescription::BoardDealt()
{
    dealt = true;
    lost = false;
    changed.clear();
    later();
}

void PageDescription::CellChanged(TCellPos cell)
{
    const TGameDescription& d = main.Description();
    const auto at = static_cast<std::size_t>(cell.row * d.Cols() + cell.col);
    if (dealt)
        return;
    if (!changedAt[at])
        changed.push_back(cell);
    changedAt[at] = 1;
    later();
}

void PageDescription::StatusChanged(TStatusPart part)
{
    statusChanged[index(part)] = true;
    later();
}

void PageDescription::GameLost(TCellPos)
{
    lost = true;
    later();
}

void PageDescription::CursorMoved(TCellPos)
{
    cursorMoved = true;
    later();
}

void PageDescription::sendBoard()
{
    const TGameDescription& d = main.Description();
    std::string names;
    for (int row = 0; row < d.Rows(); ++row)
        for (int col = 0; col < d.Cols(); ++col) {
            if (!names.empty())
                names += '\n';
            names += d.CellName({col, row});
        }
    // A level of another size moves the clock. The panel's texts come
    // first on the page, as the panel stands above the board.
    for (TStatusPart part : StatusParts) {
        const TRect r = main.StatusPlace(part);
        drelot_status_place(number, index(part), r.left, r.top, r.width, r.height);
        statusChanged[index(part)] = true;
    }
    const TRect first = main.CellPlace({0, 0});
    // The phrase is a whole string literal, so its view ends where the
    // literal's terminating zero is.
    drelot_board_deal(number, Phrases::Board.data(), d.Cols(), d.Rows(), first.left, first.top, first.width,
                      names.c_str());
}

void PageDescription::flush()
{
    const TGameDescription& d = main.Description();
    if (dealt) {
        sendBoard();
        changedAt.clear();
        changedAt.resize(static_cast<std::size_t>(d.Cols() * d.Rows()));
        drelot_say(number, d.DealtText().c_str());
    } else if (lost) {
        drelot_say(number, d.LossText().c_str());
    }
    for (TCellPos cell : changed) {
        drelot_board_cell(number, cell.col, cell.row, d.CellName(cell).c_str());
        changedAt[static_cast<std::size_t>(cell.row * d.Cols() + cell.col)] = 0;
    }
    // A new game's counter and face are in what it says already.
    for (TStatusPart part : StatusParts)
        if (statusChanged[index(part)])
            drelot_status_text(number, index(part), d.StatusText(part).c_str(), Told[index(part)] && !dealt);
    if (cursorMoved)
        drelot_board_cursor(number, d.Cursor().col, d.Cursor().row);
    changed.clear();
    scheduled = dealt = lost = cursorMoved = false;
    for (bool& part : statusChanged)
        part = false;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void drelot_description_flush()
{
    if (PageDescription* description = PageDescription::current())
        description->flush();
}

// A click on a cell of the grid, which only an assistive tool makes (the
// grid takes no pointer): the cell opens as under a click of the mouse.
EMSCRIPTEN_KEEPALIVE void drelot_board_open(int col, int row)
{
    if (PageDescription* description = PageDescription::current())
        description->window().OpenCell({col, row});
}
}
