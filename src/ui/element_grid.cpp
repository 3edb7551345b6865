/*
 * Looks a cell up by index among the grid's direct children; an index outside 1..kCellCount
 * returns nullptr without searching.
 */
#include "element_grid.h"

#include "records.h"

namespace tabulo {

CellLabel* ElementGrid::cell(int index) const
{
    if (index < 1 || index > kCellCount)
        return nullptr;
    for (QObject* child : children()) {
        auto* c = qobject_cast<CellLabel*>(child);
        if (c && c->index() == index)
            return c;
    }
    return nullptr;
}

} // namespace tabulo
