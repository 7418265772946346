/*
 * Keeps a copy of the game's visible state and turns it into phrases on request. Each change is
 * stored first and then passed to the listener, if there is one, so a listener that asks back at
 * once reads the new state. The text methods only read what is stored and take their words from
 * Phrases.
 */
#include "GameDescription.h"

#include "Phrases.h"

#include <string_view>
#include <utility>

namespace {

std::string Joined(std::string_view name, const std::string& value)
{
    return std::string(name) + ": " + value;
}

}  // namespace

void TGameDescription::Dealt(const TLevel& level)
{
    cols = level.cols;
    rows = level.rows;
    mines = level.mines;
    // Replaces every entry, so no look from the last board survives. The size has to match cols
    // and rows, as cells are found at row * cols + col.
    cells.assign(static_cast<std::size_t>(cols * rows), TCellShown{});
    lost = false;
    if (listener)
        listener->BoardDealt();
}

void TGameDescription::TellCell(TCellPos cell, bool exploded)
{
    // The listener is not tested here because CellChanged has done so. On a loss it hears of the
    // cell first, then of the end.
    listener->CellChanged(cell);
    if (exploded)
        listener->GameLost(cell);
}

void TGameDescription::CounterChanged(int value)
{
    minesLeft = value;
    TellStatus(TStatusPart::Counter);
}

void TGameDescription::ClockChanged(int value)
{
    seconds = value;
    TellStatus(TStatusPart::Clock);
}

void TGameDescription::FaceChanged(TFace value)
{
    face = value;
    TellStatus(TStatusPart::Face);
}

void TGameDescription::TellStatus(TStatusPart part)
{
    if (listener)
        listener->StatusChanged(part);
}

void TGameDescription::CursorMoved(TCellPos cell)
{
    cursor = cell;
    if (listener)
        listener->CursorMoved(cell);
}

TCellShown TGameDescription::Cell(TCellPos cell) const
{
    // On a board 10 wide, column 3 of row 2 is entry 23. A place off the board reads as a covered
    // cell instead of indexing the vector.
    return OnBoard(cell) ? cells[static_cast<std::size_t>(cell.row * cols + cell.col)] : TCellShown{};
}

std::string TGameDescription::CellLookText(TCellPos cell) const
{
    const TCellShown shown = Cell(cell);
    if (shown.look == TCellLook::Opened && shown.count > 0)
        return std::to_string(shown.count);
    // An opened cell with no mines around it gets a phrase too, not "0". The enumerator is the
    // index, so the phrases must keep the order of TCellLook.
    return std::string(Phrases::CellLooks[static_cast<std::size_t>(shown.look)]);
}

std::string TGameDescription::CellName(TCellPos cell) const
{
    std::string name = CellLookText(cell);
    // Only the first element names std::pair; the second takes its type from it. Column 4 and row
    // 1, counted from 0, are spoken as row 2 and column 5.
    for (const auto& [word, number] : {std::pair{Phrases::Row, cell.row}, {Phrases::Column, cell.col}}) {
        name += ", ";
        name += word;
        name += ' ';
        name += std::to_string(number + 1);
    }
    return name;
}

std::string TGameDescription::StatusText(TStatusPart part) const
{
    switch (part) {
    case TStatusPart::Counter: return Joined(Phrases::Counter, std::to_string(minesLeft));
    case TStatusPart::Clock: return Joined(Phrases::Clock, std::to_string(seconds));
    case TStatusPart::Face: return Joined(Phrases::Face, std::string(Phrases::Faces[static_cast<std::size_t>(face)]));
    }
    return {};
}

std::string TGameDescription::LossText() const
{
    return std::string(Phrases::Lost);
}

std::string TGameDescription::DealtText() const
{
    return std::string(Phrases::NewGame) + ", " + std::to_string(cols) + " " + std::string(Phrases::By) + " " +
           std::to_string(rows) + ", " + Joined(Phrases::Mines, std::to_string(mines));
}
