#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace tabulo {

class CellLabel;

// The table interface of a grid of the 216 cells, for screen readers: 12 rows of 18 columns, each
// cell at its place (grid_geometry.h). The viewer's grid and the editor's share it; each names its
// role, finds its cells, and the editor's says which cells are selected.
class CellGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    CellGridAccessible(QWidget* grid, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType t) override;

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
