#include "cell_navigation.h"

#include "records.h"

#include <cstdlib>

namespace tabulo {

namespace {
    // Up and Down: the nearest row that way with a visible cell, and there the cell whose centre is
    // nearest the starting cell's. Every row has the same column pitch, so that is the nearest column;
    // a tie goes to the left. Visiting rows in turn, and never skipping a row for a column, is what
    // makes every visible cell reachable.
    int cellInNextRow(CellPlace start, int step, const std::function<bool(int)>& visible)
    {
        for (int row = start.row + step; row >= 0 && row < kGridRows; row += step) {
            int best = 0;
            int bestDistance = kGridColumns;
            for (int column = 0; column < kGridColumns; ++column) {
                const int cell = cellAtPlace({ row, column });
                const int distance = std::abs(column - start.column);
                if (visible(cell) && distance < bestDistance) {
                    best = cell;
                    bestDistance = distance;
                }
            }
            if (best != 0)
                return best;
        }
        return 0;
    }

    // Left, Right, Home and End stay in the row: a row is a line, and they never wrap.
    int cellInRow(CellPlace start, CellMove move, const std::function<bool(int)>& visible)
    {
        const auto visibleAt = [&](int column) { return visible(cellAtPlace({ start.row, column })); };
        switch (move) {
        case CellMove::Left:
            for (int column = start.column - 1; column >= 0; --column)
                if (visibleAt(column))
                    return cellAtPlace({ start.row, column });
            return 0;
        case CellMove::Right:
            for (int column = start.column + 1; column < kGridColumns; ++column)
                if (visibleAt(column))
                    return cellAtPlace({ start.row, column });
            return 0;
        case CellMove::RowStart: // the first visible cell of the row, wherever the move starts
            for (int column = 0; column < kGridColumns; ++column)
                if (visibleAt(column))
                    return column == start.column ? 0 : cellAtPlace({ start.row, column });
            return 0;
        case CellMove::RowEnd:
            for (int column = kGridColumns - 1; column >= 0; --column)
                if (visibleAt(column))
                    return column == start.column ? 0 : cellAtPlace({ start.row, column });
            return 0;
        case CellMove::Up:
        case CellMove::Down:
            break;
        }
        return 0;
    }
} // namespace

int cellInDirection(int from, CellMove move, const std::function<bool(int)>& visible)
{
    if (from < 1 || from > kCellCount)
        return 0;
    const CellPlace start = placeOfCell(from);
    if (move == CellMove::Up)
        return cellInNextRow(start, -1, visible);
    if (move == CellMove::Down)
        return cellInNextRow(start, +1, visible);
    return cellInRow(start, move, visible);
}

} // namespace tabulo
