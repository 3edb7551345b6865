// The one numbering of the grid: places, rectangles and names agree with each other and with the
// screen, cell by cell.
#include "grid_geometry.h"
#include "qt_printing.h"
#include "records.h"

#include <QSet>
#include <gtest/gtest.h>

namespace tabulo {
namespace {

    // Grid rows 1 to 11 are numbered right to left, so cell 1 is at column 17. Top row 0 holds
    // cells 199 to 216, left to right. Columns lie 32 pixels apart from x = 8 and are 33 wide, so
    // neighbours share one pixel. Grid rows lie 24 apart from y = 40; the top row is at y = 8 and
    // is 17 high. For example, cell 26 is at column 10, so x = 8 + 10 × 32 = 328, and row 2 gives
    // y = 40 + 24 = 64.
    TEST(GridGeometry, PlacesNamesAndRectanglesOfLandmarkCells)
    {
        struct Case {
            int cell;
            CellPlace place;
            const char* name;
            QRect rect;
        };
        const Case cases[] = {
            { 1, { 1, 17 }, "grid row 1, column 18", { 552, 40, 33, 25 } }, // rows run right to left
            { 2, { 1, 16 }, "grid row 1, column 17", { 520, 40, 33, 25 } },
            { 18, { 1, 0 }, "grid row 1, column 1", { 8, 40, 33, 25 } },
            { 19, { 2, 17 }, "grid row 2, column 18", { 552, 64, 33, 25 } },
            { 26, { 2, 10 }, "grid row 2, column 11", { 328, 64, 33, 25 } },
            { 198, { 11, 0 }, "grid row 11, column 1", { 8, 280, 33, 25 } },
            { 199, { 0, 0 }, "top row, column 1", { 8, 8, 33, 17 } }, // the top row runs left to right
            { 203, { 0, 4 }, "top row, column 5", { 136, 8, 33, 17 } },
            { 216, { 0, 17 }, "top row, column 18", { 552, 8, 33, 17 } },
        };
        // Each landmark is checked both ways, from cell to place and from place back to cell, as
        // well as by its name and its rectangle.
        for (const Case& c : cases) {
            EXPECT_EQ(placeOfCell(c.cell), c.place) << c.cell;
            EXPECT_EQ(cellAtPlace(c.place), c.cell) << c.cell;
            // Names give row and column counted from 1, and "top row" for row 0.
            EXPECT_EQ(placeName(c.cell), QString::fromLatin1(c.name)) << c.cell;
            EXPECT_EQ(cellRect(c.cell), c.rect) << c.cell;
        }
    }

    TEST(GridGeometry, EveryPlaceHoldsOneCellAndEveryCellOnePlace)
    {
        QSet<int> seen;
        for (int row = 0; row < kGridRows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                const int cell = cellAtPlace({ row, column });
                ASSERT_GE(cell, 1);
                ASSERT_LE(cell, kCellCount);
                EXPECT_EQ(placeOfCell(cell), (CellPlace { row, column }));
                seen.insert(cell);
            }
        }
        // With every place mapping back to itself, kCellCount distinct cells means no two places
        // share a cell.
        EXPECT_EQ(seen.size(), kCellCount);
        // Places one step outside each edge give 0, which is no cell.
        for (const CellPlace outside :
            { CellPlace { -1, 0 }, CellPlace { 12, 0 }, CellPlace { 0, -1 }, CellPlace { 0, 18 } })
            EXPECT_EQ(cellAtPlace(outside), 0) << outside.row << "," << outside.column;
    }

} // namespace
} // namespace tabulo
