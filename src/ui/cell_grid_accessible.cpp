#include "cell_grid_accessible.h"

#include "cell_label.h"
#include "grid_geometry.h"

namespace tabulo {

CellGridAccessible::CellGridAccessible(QWidget* grid, QAccessible::Role role)
    : QAccessibleWidget(grid, role)
{
}

void* CellGridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* CellGridAccessible::cellAt(int row, int column) const
{
    CellLabel* c = cell(cellAtPlace({ row, column }));
    return c ? QAccessible::queryAccessibleInterface(c) : nullptr;
}

QList<QAccessibleInterface*> CellGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (const int i : selection())
        cells << QAccessible::queryAccessibleInterface(cell(i));
    return cells;
}

int CellGridAccessible::columnCount() const { return kGridColumns; }

int CellGridAccessible::rowCount() const { return kGridRows; }

} // namespace tabulo
