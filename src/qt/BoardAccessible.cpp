/*
 * Presents the board to assistive tools as a table whose cells are made only when asked for. Every
 * way to a cell, by index, by row and column or by screen point, ends in cell(), which checks the
 * position, makes the interface once and keeps its id. Names, places and focus are read from the
 * game at each question, so a kept cell does not go stale when its look changes. The ids hold for
 * one board size and are dropped when it changes or the board's interface goes.
 */
#include "BoardAccessible.h"

#include "window/MainWindow.h"
#include "window/Phrases.h"

#include <QWidget>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One cell of the board: its look and place as its name, the cursor's cell
// focused while the board's view has the keys, and what a button does to
// it as its actions.
class CellAccessible final : public PartAccessible,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    CellAccessible(QWidget& view, TMainWindow& window, BoardAccessible& board, TCellPos at)
        : PartAccessible(view, &board), game(window), board(board), at(at)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(game.Description().CellName(at)) : QString();
    }
    QRect rect() const override { return onScreen(game.CellPlace(at)); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        const TCellPos cursor = game.Description().Cursor();
        // The view is tested first because it may already be gone.
        s.focused = view && view->hasFocus() && cursor.col == at.col && cursor.row == at.row;
        return s;
    }
    // The casts matter: each base sits at its own address within the object, and a void pointer
    // cannot be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return at.col; }
    int rowIndex() const override { return at.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &board; }

    QStringList actionNames() const override
    {
        return {fromUtf8(Phrases::OpenAction), fromUtf8(Phrases::MarkAction)};
    }
    QString localizedActionName(const QString& name) const override { return name; }
    // Takes the same phrases that actionNames() gives out; any other name does nothing.
    void doAction(const QString& name) override
    {
        if (name == fromUtf8(Phrases::OpenAction))
            game.OpenCell(at);
        else if (name == fromUtf8(Phrases::MarkAction))
            game.MarkCell(at);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TMainWindow& game;
    BoardAccessible& board;
    TCellPos at;
};

}  // namespace

BoardAccessible::BoardAccessible(QWidget& view, TMainWindow& window, QAccessibleInterface* parent)
    : PartAccessible(view, parent), game(window)
{
}

BoardAccessible::~BoardAccessible()
{
    // The cells refer back to this object, so they must go before it does.
    forgetCells();
}

// Deletes the interfaces through Qt, which owns them once they are registered. Pointers handed out
// earlier are dead after this.
void BoardAccessible::forgetCells()
{
    for (const QAccessible::Id id : cells)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    cells.clear();
}

QAccessibleInterface* BoardAccessible::cell(TCellPos at) const
{
    const TGameDescription& description = game.Description();
    if (!view || at.col < 0 || at.col >= description.Cols() || at.row < 0 || at.row >= description.Rows())
        return nullptr;
    // Cells made for a board of another size would be out of place.
    if (madeCols != description.Cols() || madeRows != description.Rows())
        const_cast<BoardAccessible*>(this)->forgetCells();
    madeCols = description.Cols();
    madeRows = description.Rows();
    // Changes nothing while the size stays the same; after forgetCells() it fills the list with
    // zeros, meaning not made yet.
    cells.resize(static_cast<std::size_t>(madeCols * madeRows));
    // Reading order: on a board 9 columns wide, column 3 of row 2 has index 2 * 9 + 3 = 21.
    QAccessible::Id& id = cells[static_cast<std::size_t>(at.row * description.Cols() + at.col)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new CellAccessible(*view, game, const_cast<BoardAccessible&>(*this), at));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const int cols = columnCount();
    // The inverse of the index in cell(): with 9 columns, 21 gives column 3, row 2. An empty board
    // has no children, so the range check also prevents a division by zero.
    return index >= 0 && index < childCount() ? cell({index % cols, index / cols}) : nullptr;
}

int BoardAccessible::childCount() const
{
    return columnCount() * rowCount();
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QAccessibleTableCellInterface* found =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // A cell of another table has a row and column too, so its table must be this one before they
    // count.
    if (!found || found->table() != this)
        return -1;
    return found->rowIndex() * columnCount() + found->columnIndex();
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    if (!view)
        return nullptr;
    const QPoint p = view->mapFromGlobal(QPoint(x, y));
    const TRect corner = game.CellPlace({0, 0});
    // Must come before the division, which rounds towards zero: with cells 16 wide, a point 5
    // pixels left of the board would give column 0. Points past the right or bottom edge are
    // turned away by cell().
    if (p.x() < corner.left || p.y() < corner.top)
        return nullptr;
    return cell({(p.x() - corner.left) / corner.width, (p.y() - corner.top) / corner.height});
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    const TGameDescription& description = game.Description();
    switch (t) {
    case QAccessible::Name: return fromUtf8(Phrases::Board);
    case QAccessible::Description:
        return QString::fromStdString(description.Lost() ? description.LossText() : description.DealtText());
    default: return {};
    }
}

QRect BoardAccessible::rect() const
{
    const int cols = columnCount();
    const int rows = rowCount();
    if (!view || cols == 0 || rows == 0)
        return {};
    // The first and last cells are opposite corners, so together they span the whole board.
    return onScreen(game.CellPlace({0, 0})).united(onScreen(game.CellPlace({cols - 1, rows - 1})));
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    // Qt passes the row first, while TCellPos takes the column first.
    return cell({column, row});
}

int BoardAccessible::columnCount() const
{
    return game.Description().Cols();
}

int BoardAccessible::rowCount() const
{
    return game.Description().Rows();
}
