/*
 * Presents a grid of cells to screen readers as a table: GridCellAccessible reports one CellLabel
 * as a cell whose row and column come from placeOfCell, and CellGridAccessible answers table
 * queries by turning places into indexes with cellAtPlace and then asking the subclass's cell().
 * Each answers interface_cast with its table interface and leaves everything else to
 * QAccessibleWidget.
 */
#include "cell_grid_accessible.h"

#include "cell_label.h"
#include "grid_geometry.h"
#include "records.h"

namespace tabulo {

GridCellAccessible::GridCellAccessible(CellLabel* cell)
    : QAccessibleWidget(cell, QAccessible::Cell)
{
}

CellLabel* GridCellAccessible::cell() const { return static_cast<CellLabel*>(widget()); }

QString GridCellAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return cell()->accessibleText();
    case QAccessible::Description:
        return cell()->accessibleDetail();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Focused follows the accessibility focus, not the widget's keyboard focus, so a cell can be
    // reported focused while it shows no keyboard frame.
    s.focusable = cell()->isEnabled();
    s.focused = cell()->hasAccessibleFocus();
    return s;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int GridCellAccessible::columnIndex() const { return placeOfCell(cell()->index()).column; }

int GridCellAccessible::rowIndex() const { return placeOfCell(cell()->index()).row; }

CellGridAccessible::CellGridAccessible(QWidget* grid)
    : QAccessibleWidget(grid, QAccessible::Grouping)
{
}

void* CellGridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* CellGridAccessible::focusChild() const
{
    // Indexes run from 1 to kCellCount; the first cell found holding the accessibility focus wins,
    // and with none the widget's own focus child is returned.
    for (int i = 1; i <= kCellCount; ++i)
        if (CellLabel* c = cell(i); c && c->hasAccessibleFocus())
            return QAccessible::queryAccessibleInterface(c);
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* CellGridAccessible::cellAt(int row, int column) const
{
    // When cell() gives no widget for the place's index, the answer is nullptr rather than an
    // interface.
    CellLabel* c = cell(cellAtPlace({ row, column }));
    return c ? QAccessible::queryAccessibleInterface(c) : nullptr;
}

QList<QAccessibleInterface*> CellGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    // selection() lists indexes in cell order, so the interfaces come out in that order; the
    // default selection is empty.
    for (const int i : selection())
        cells << QAccessible::queryAccessibleInterface(cell(i));
    return cells;
}

int CellGridAccessible::columnCount() const { return kGridColumns; }

int CellGridAccessible::rowCount() const { return kGridRows; }

} // namespace tabulo
