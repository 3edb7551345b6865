#include "cell_navigation.h"

#include "records.h"

#include <cstdlib>
#include <tuple>

namespace tabulo {

namespace {
    constexpr int kFirstTopRowCell = 199;
} // namespace

CellPlace placeOfCell(int index)
{
    if (index >= kFirstTopRowCell) // the top row runs left to right
        return { 0, index - kFirstTopRowCell };
    // The grid rows run right to left: cell 1 is the rightmost cell of grid row 1.
    return { (index - 1) / kGridColumns + 1, kGridColumns - 1 - (index - 1) % kGridColumns };
}

int cellAtPlace(CellPlace place)
{
    if (place.row < 0 || place.row >= kGridRows || place.column < 0 || place.column >= kGridColumns)
        return 0;
    if (place.row == 0)
        return kFirstTopRowCell + place.column;
    return (place.row - 1) * kGridColumns + (kGridColumns - place.column);
}

int cellInDirection(int from, CellMove move, const std::function<bool(int)>& visible)
{
    if (from < 1 || from > kCellCount)
        return 0;
    const CellPlace start = placeOfCell(from);
    const bool alongRow = move != CellMove::Up && move != CellMove::Down;
    const bool rowEnd = move == CellMove::RowStart || move == CellMove::RowEnd;

    // Candidates are ranked by: off the starting column, distance in the direction of the move,
    // distance across it, then the leftmost, so that every move has one answer.
    using Rank = std::tuple<bool, int, int, int>;
    int best = 0;
    Rank bestRank {};
    for (int i = 1; i <= kCellCount; ++i) {
        // Home and End consider the starting cell too: at the end of its row already, nothing moves.
        if ((i == from && !rowEnd) || !visible(i))
            continue;
        const CellPlace p = placeOfCell(i);
        if (alongRow && p.row != start.row)
            continue; // a row is a line: Left, Right, Home and End never leave it
        int along = 0;
        switch (move) {
        case CellMove::Left:
            along = start.column - p.column;
            break;
        case CellMove::Right:
            along = p.column - start.column;
            break;
        case CellMove::Up:
            along = start.row - p.row;
            break;
        case CellMove::Down:
            along = p.row - start.row;
            break;
        case CellMove::RowStart:
            along = p.column + 1; // the farthest cell is the one wanted: rank it first
            break;
        case CellMove::RowEnd:
            along = kGridColumns - p.column;
            break;
        }
        if (along <= 0)
            continue;
        const int across = alongRow ? 0 : std::abs(p.column - start.column);
        const Rank rank { across != 0, along, across, p.column };
        if (best == 0 || rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best == from ? 0 : best;
}

} // namespace tabulo
