// What screen readers see of the viewer's grid: the shared grid of cells (cell_grid_accessible.h),
// whose cells say their captions and quick-info texts. Hidden cells stay in the table, reported as not
// showing, so that every row and column keeps its cells. The notification that Enter shows presents
// itself (announcer.cpp).
#include "cell_grid_accessible.h"
#include "cell_navigation.h"
#include "element_grid.h"
#include "records.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabulo {

namespace {

    // The viewer's grid: the cells of the element grid, none selected.
    class GridAccessible : public CellGridAccessible {
    public:
        explicit GridAccessible(ElementGrid* grid)
            : CellGridAccessible(grid)
        {
        }

    protected:
        CellLabel* cell(int index) const override { return static_cast<ElementGrid*>(widget())->cell(index); }
    };

    QAccessibleInterface* cellFactory(const QString&, QObject* object)
    {
        // Only the viewer's cells: the editor's grid holds cells too, and presents them itself.
        if (auto* cell = qobject_cast<CellLabel*>(object); cell && qobject_cast<ElementGrid*>(cell->parentWidget()))
            return new GridCellAccessible(cell);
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
