#pragma once

// The grid of 216 cells, once: which cell stands at which row and column, its rectangle in the table
// window's client area, and the name of its place. Nothing else numbers the cells.

#include "zoom.h"

#include <QList>
#include <QRect>
#include <QString>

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
// Cells 1 to 198 fill the grid rows, each row from right to left: cell 1 is the rightmost cell of
// grid row 1. Cells 199 to 216 are the top row, from left to right.
inline constexpr int kFirstTopRowCell = 199;

CellPlace placeOfCell(int index);
// The cell at a place, or 0 when the place lies outside the grid.
int cellAtPlace(CellPlace place);
// The cells as a reader meets them on the screen: rows from the top, each from left to right. Cell
// order is not that: it runs right to left in the grid rows.
QList<int> inScreenOrder(QList<int> cells);

// A cell's rectangle in the table window's client area, in pixels at 96 dots per inch, at a zoom.
// Neighbours share their one-pixel border; the top row is shallower than the grid rows.
QRect cellRect(int index, int percent = kActualSize);
// From one column to the next, and from one grid row to the next, at a zoom.
QSize cellPitch(int percent = kActualSize);

// The place as authors read it, columns counted from 1 at the left: "grid row 2, column 11",
// "top row, column 5", in the user's language.
QString placeName(int index);
// The same in English, as the CSV table's Place column holds it whatever the language: a file
// written under one language must read under any other.
QString placeNameInFiles(int index);

} // namespace tabulo
