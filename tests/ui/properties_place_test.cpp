// Where the properties window goes while the table window is zoomed: the geometry alone, no windows.
#include "properties_place.h"

#include "qt_printing.h"
#include "records.h"
#include "screen_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace tabulo::test {
namespace {

    // The cells that show, by place: a row per line, the top row first, columns from the left.
    using Layout = std::array<const char*, kGridRows>;

    // The bundled table: group numbers above, the f-block two rows under the main table with an empty
    // row between, and a legend below them.
    constexpr Layout kBundled {
        "XXXXXXXXXXXXXXXXXX",
        "X................X",
        "XX..........XXXXXX",
        "XX..........XXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "..................",
        "...XXXXXXXXXXXXXXX",
        "...XXXXXXXXXXXXXXX",
        "....XXXXXXXXXX....",
    };
    constexpr Layout kFull {
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXXXX",
    };

    // The desktop's sizes, as openbox draws them: a title bar of 20 pixels and a border of 1; the
    // table window's menu bar is 19 pixels high.
    constexpr QMargins kFrame { 1, 20, 1, 1 };
    constexpr int kMenuHeight = 19;
    constexpr QPoint kTableHome { 215, 55 };
    constexpr QRect kPropertiesHome { 285, 430, 439, 275 };
    constexpr QSize kTableClient { 593, 337 };
    constexpr QRect kQuickInfo { 8, 312, 577, 17 };

    bool shows(const Layout& layout, int index)
    {
        const CellPlace place = placeOfCell(index);
        return layout.at(static_cast<std::size_t>(place.row))[place.column] == 'X';
    }

    // The table window at a zoom where the program puts it: its home, moved in onto the screen.
    PropertiesSurroundings around(
        QSize screen, int zoom, const Layout& layout, int current = 0, std::optional<QPoint> moved = {})
    {
        PropertiesSurroundings s;
        s.available = QRect(QPoint(0, 0), screen);
        const QSize client = scaledSize(kTableClient, zoom);
        const QRect inner(kTableHome - QPoint(0, kMenuHeight), client + QSize(0, kMenuHeight));
        s.table = inner.marginsAdded(kFrame).translated(shiftOnto(inner.marginsAdded(kFrame), s.available));
        s.client = QRect(s.table.topLeft() + QPoint(kFrame.left(), kFrame.top() + kMenuHeight), client);
        for (int i = 1; i <= kCellCount; ++i) {
            if (shows(layout, i))
                s.cells.push_back(cellRect(i, zoom).translated(s.client.topLeft()));
        }
        s.quickInfo = scaledRect(kQuickInfo, zoom).translated(s.client.topLeft());
        if (current != 0)
            s.current = cellRect(current, zoom).translated(s.client.topLeft());
        s.pitch = cellPitch(zoom);
        s.zoom = zoom;
        s.size = [](int percent) { return scaledSize(kPropertiesHome.size(), percent); };
        s.frame = kFrame;
        s.home = kPropertiesHome.topLeft();
        s.tableHome = kTableHome;
        s.moved = moved;
        return s;
    }

} // namespace
} // namespace tabulo::test

namespace tabulo {
void PrintTo(const PropertiesPlace& place, std::ostream* os)
{
    *os << place.zoom << " % at (" << place.topLeft.x() << ", " << place.topLeft.y() << "), covering " << place.covered
        << " cells";
}
} // namespace tabulo

namespace tabulo::test {
namespace {

    struct PlaceCase {
        const char* name;
        QSize screen;
        int zoom;
        const Layout* layout;
        int current; // 0: none
        std::optional<QPoint> moved;
        PropertiesPlace expected;
    };

    class PropertiesPlaceTest : public testing::TestWithParam<PlaceCase> { };

    TEST_P(PropertiesPlaceTest, KeepsTheTableReadable)
    {
        const PlaceCase& c = GetParam();
        const PropertiesSurroundings s = around(c.screen, c.zoom, *c.layout, c.current, c.moved);
        const PropertiesPlace place = placeProperties(s);
        EXPECT_EQ(place, c.expected);
        // Wholly on the screen, covering what it says it covers, and, unless the user put it there,
        // clear of the quick-info line and the current cell.
        const QRect outer = QRect(place.topLeft, s.size(place.zoom)).marginsAdded(kFrame);
        EXPECT_TRUE(s.available.contains(outer)) << testing::PrintToString(outer);
        EXPECT_EQ(coveredCells(outer, s.cells), place.covered);
        if (!c.moved) {
            EXPECT_FALSE(outer.intersects(s.quickInfo));
            EXPECT_FALSE(outer.intersects(s.current));
        }
    }

    // Places worked out by hand from the layout (cells at 8 + 32 c, 40 + 24 (r - 1), the quick-info
    // line at 312, all scaled), the table window moved in onto the screen, and the frame above.
    INSTANTIATE_TEST_SUITE_P(Cases, PropertiesPlaceTest,
        testing::Values(
            // Actual size: its own place, below the table window.
            PlaceCase { "Desk100", { 1280, 1024 }, 100, &kBundled, 1, {}, { 100, { 285, 430 }, 0 } },
            // Right below the table window (bottom frame line 560), at the table's zoom, at the
            // home's column scaled (215 + 1.5 x 70).
            PlaceCase { "Desk150", { 1280, 1024 }, 150, &kBundled, 1, {}, { 150, { 320, 581 }, 0 } },
            // Below the table window it would end one pixel off the screen; under the quick-info line
            // (which ends at 711) it fits at actual size, the frame on a column line of the table moved
            // in to 94.
            PlaceCase { "Desk200", { 1280, 1024 }, 200, &kBundled, 1, {}, { 100, { 240, 732 }, 0 } },
            // There even 125 % fits, down to the screen's last line.
            PlaceCase { "Projector200", { 1920, 1080 }, 200, &kBundled, 1, {}, { 125, { 361, 732 }, 0 } },
            // No room beside the table window and none free enough over it: actual size, over groups
            // 16 to 18 of period 7, the f-block and the free end of the legend row (3 + 2 x 3 cells).
            PlaceCase { "Projector250", { 1920, 1080 }, 250, &kBundled, 1, {}, { 100, { 1437, 539 }, 9 } },
            // Under groups 1 and 2 beside the f-block, reaching into its first two columns and the
            // legend's first cell.
            PlaceCase { "Projector300", { 1920, 1080 }, 300, &kBundled, 1, {}, { 100, { 206, 700 }, 5 } },
            // The current cell, lanthanum, lies under that place: the window goes between groups 2 and
            // 13 instead, over five cells of period 4 (scandium to manganese), as few.
            PlaceCase { "Projector300Lanthanum", { 1920, 1080 }, 300, &kBundled, 159, {}, { 100, { 360, 187 }, 5 } },
            // Between groups 2 and 13 in periods 1 to 3 there is room for the window at actual size.
            PlaceCase { "Qhd400", { 2560, 1440 }, 400, &kBundled, 1, {}, { 100, { 480, 227 }, 0 } },
            // Just under the quick-info line (which ends at 465).
            PlaceCase { "Small125", { 1024, 768 }, 125, &kBundled, 1, {}, { 100, { 305, 486 }, 0 } },
            // Every cell shows: actual size, over as few as can be (4 x 5 cells).
            PlaceCase { "NoFreeArea", { 1920, 1080 }, 300, &kFull, 1, {}, { 100, { 360, 700 }, 20 } },
            // Moved by the user: that place at the table's zoom, moved in onto the screen, whatever it
            // covers.
            PlaceCase { "Moved300", { 1920, 1080 }, 300, &kBundled, 1, QPoint(1600, 900), { 300, { 604, 256 }, 107 } },
            PlaceCase { "Moved100", { 1920, 1080 }, 100, &kBundled, 1, QPoint(1600, 900), { 100, { 1480, 804 }, 0 } }),
        [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabulo::test
