#pragma once

#include <functional>

namespace tabulo {

// Where a cell stands on the screen: row 0 is the top row, rows 1 to 11 the grid rows; columns run
// 0 to 17 from the left in every row.
struct CellPlace {
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

inline constexpr int kGridRows = 12; // the top row and eleven grid rows
inline constexpr int kGridColumns = 18;

CellPlace placeOfCell(int index);
// The cell at a place, or 0 when the place lies outside the grid.
int cellAtPlace(CellPlace place);

enum class CellMove { Left, Right, Up, Down, RowStart, RowEnd };

// The cell that a key press moves to from cell `from`, by the cells' places on the screen, or 0 when
// there is none. Left and Right go to the nearest visible cell of the same row and stop at its ends;
// RowStart and RowEnd go to its first and last visible cell. Up and Down go to the nearest row that
// way that has a visible cell (the top row lies above grid row 1), and there to the visible cell whose
// centre is nearest the starting cell's, the left one on a tie. No move wraps round, and `from`
// itself may be hidden. With these rules every visible cell can be reached from every other.
int cellInDirection(int from, CellMove move, const std::function<bool(int)>& visible);

} // namespace tabulo
