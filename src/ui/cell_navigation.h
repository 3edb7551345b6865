#pragma once

#include "grid_geometry.h"

#include <functional>

namespace tabulo {

enum class CellMove { Left, Right, Up, Down, RowStart, RowEnd };

// The cell that a key press moves to from cell `from`, by the cells' places on the screen, or 0 when
// there is none. Left and Right go to the nearest visible cell of the same row and stop at its ends;
// RowStart and RowEnd go to its first and last visible cell. Up and Down go to the nearest row that
// way that has a visible cell (the top row lies above grid row 1), and there to the visible cell whose
// centre is nearest the starting cell's, the left one on a tie. No move wraps round, and `from`
// itself may be hidden. With these rules every visible cell can be reached from every other.
int cellInDirection(int from, CellMove move, const std::function<bool(int)>& visible);

} // namespace tabulo
