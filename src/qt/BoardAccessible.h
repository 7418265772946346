#pragma once

#include "PartAccessible.h"
#include "board/Game.h"

#include <vector>

class TMainWindow;

// The board as a table of cells, as many rows and columns as the level's,
// each cell named by its look and place. Its description is what the game
// last said of itself: a fresh deal, or the loss.
class BoardAccessible final : public PartAccessible, public QAccessibleTableInterface {
public:
    BoardAccessible(QWidget& view, TMainWindow& window, QAccessibleInterface* parent);
    ~BoardAccessible() override;

    // A cell's interface, made on the first asking; those of a board of
    // another size go once the board has a new one.
    QAccessibleInterface* cell(TCellPos at) const;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    void forgetCells();

    TMainWindow& game;
    // The cells' interfaces by index in reading order; 0 where none is made.
    mutable std::vector<QAccessible::Id> cells;
    mutable int madeCols = 0;
    mutable int madeRows = 0;
};
