// What screen readers see of the grid: the shared grid of cells (cell_grid_accessible.h), and the
// notification that Enter shows (the Announcer, which the editor uses too). Hidden cells stay in the
// table, reported as not showing, so that every row and column keeps its cells.
#include "announcer.h"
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

    class AnnouncerAccessible : public QAccessibleWidget {
    public:
        explicit AnnouncerAccessible(Announcer* announcer)
            : QAccessibleWidget(announcer, QAccessible::Notification)
        {
        }
        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name ? static_cast<Announcer*>(widget())->text() : QString();
        }
    };

    QAccessibleInterface* cellFactory(const QString&, QObject* object)
    {
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new AnnouncerAccessible(announcer);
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
