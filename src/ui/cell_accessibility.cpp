// What screen readers see of the grid: a grouping with the table interface, 12 rows and 18 columns,
// whose cells say their captions and quick-info texts (CellLabel::accessibleText). Hidden cells stay
// in the table, reported as not showing, so that every row and column keeps its cells. The
// notification that Enter shows presents itself (announcer.cpp).
#include "cell_grid_accessible.h"
#include "cell_navigation.h"
#include "element_grid.h"
#include "records.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabulo {

namespace {

    // A table cell rather than a label or a button: screen readers announce it with its row and
    // column and move through it as through a grid, which is what the periodic table is.
    class CellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
    public:
        explicit CellAccessible(CellLabel* cell)
            : QAccessibleWidget(cell, QAccessible::Cell)
        {
        }

        QString text(QAccessible::Text t) const override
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

        QAccessible::State state() const override
        {
            QAccessible::State s = QAccessibleWidget::state();
            s.focusable = cell()->isEnabled();
            s.focused = cell()->hasAccessibleFocus();
            return s;
        }

        void* interface_cast(QAccessible::InterfaceType t) override
        {
            if (t == QAccessible::TableCellInterface)
                return static_cast<QAccessibleTableCellInterface*>(this);
            return QAccessibleWidget::interface_cast(t);
        }

        bool isSelected() const override { return false; }
        QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
        QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
        int columnIndex() const override { return placeOfCell(cell()->index()).column; }
        int rowIndex() const override { return placeOfCell(cell()->index()).row; }
        int columnExtent() const override { return 1; }
        int rowExtent() const override { return 1; }
        QAccessibleInterface* table() const override { return parent(); }

    private:
        CellLabel* cell() const { return static_cast<CellLabel*>(widget()); }
    };

    // A grouping that offers the table interface, not a table: screen readers read a whole table row
    // aloud each time the row changes, and here a move is meant to say one element.
    class GridAccessible : public CellGridAccessible {
    public:
        explicit GridAccessible(ElementGrid* grid)
            : CellGridAccessible(grid, QAccessible::Grouping)
        {
        }

        QAccessibleInterface* focusChild() const override
        {
            CellLabel* c = grid()->focusCell();
            return c ? QAccessible::queryAccessibleInterface(c) : QAccessibleWidget::focusChild();
        }

    protected:
        CellLabel* cell(int index) const override { return grid()->cell(index); }

    private:
        ElementGrid* grid() const { return static_cast<ElementGrid*>(widget()); }
    };

    QAccessibleInterface* cellFactory(const QString&, QObject* object)
    {
        // Only the viewer's cells: the editor's grid holds cells too, and presents them itself.
        if (auto* cell = qobject_cast<CellLabel*>(object); cell && qobject_cast<ElementGrid*>(cell->parentWidget()))
            return new CellAccessible(cell);
        if (auto* grid = qobject_cast<ElementGrid*>(object))
            return new GridAccessible(grid);
        return nullptr;
    }

} // namespace

void installCellAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(cellFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tabulo
