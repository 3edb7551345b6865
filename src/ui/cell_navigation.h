#pragma once

#include "grid_geometry.h"

#include <QString>

#include <functional>
#include <optional>

namespace tabulo {

enum class CellMove { Left, Right, Up, Down, RowStart, RowEnd };

// The cell that a key press moves to from cell `from`, by the cells' places on the screen, or 0 when
// there is none. Left and Right go to the nearest visible cell of the same row and stop at its ends;
// RowStart and RowEnd go to its first and last visible cell. Up and Down go to the nearest row that
// way that has a visible cell (the top row lies above grid row 1), and there to the visible cell whose
// centre is nearest the starting cell's, the left one on a tie. No move wraps round, and `from`
// itself may be hidden. With these rules every visible cell can be reached from every other.
int cellInDirection(int from, CellMove move, const std::function<bool(int)>& visible);

// What type-to-find matches in a visible cell.
struct CellTexts {
    QString caption;
    QString quickInfo;
};

// Type-to-find: the first visible cell in reading order (the top row, then each grid row, each from
// left to right) that matches `text`, searching from the cell after `from` (from `from` itself when
// `includeFrom`) and wrapping round; 0 when none does. A caption that starts with the text wins over
// a quick-info text that starts with it, which wins over a quick-info text that has it as a word;
// case is ignored. `shown` gives a cell's texts, or nothing for a hidden cell.
int cellMatching(
    int from, const QString& text, bool includeFrom, const std::function<std::optional<CellTexts>(int)>& shown);

} // namespace tabulo
