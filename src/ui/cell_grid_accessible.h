#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace tabulo {

class CellLabel;

// One cell of a grid, for screen readers: a table cell at its row and column that says its caption
// and quick-info text (CellLabel::accessibleText) and holds the focus while the cell holds the
// accessibility focus (CellLabel::setAccessibleFocus). The viewer's cells are this; the editor's add
// what an editor's cell says besides (its selection, whether it is hidden).
class GridCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit GridCellAccessible(CellLabel* cell);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    CellLabel* cell() const;
};

// The grid of the 216 cells, for screen readers: a grouping that offers the table interface, 12 rows
// of 18 columns, each cell at its place (grid_geometry.h). Not a table: screen readers read a whole
// table row aloud each time the row changes, and here a move is meant to say one element. Its focus
// child is the cell that holds the accessibility focus. The viewer's grid and the editor's share it;
// each finds its cells, and the editor's says which cells are selected.
class CellGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CellGridAccessible(QWidget* grid);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return static_cast<int>(selection().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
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
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

protected:
    virtual CellLabel* cell(int index) const = 0; // nullptr outside 1..216
    virtual QList<int> selection() const { return {}; } // the selected cells, in cell order
};

} // namespace tabulo
