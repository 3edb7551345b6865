// The table window: its layout, what the cells show, and the hover rule driven by real mouse moves.
#include "cell_label.h"
#include "failure.h"
#include "fixture_writer.h"
#include "frm_description.h"
#include "frm_table.h"
#include "mod_elements.h"
#include "qt_printing.h"
#include "recording_targets.h"
#include "windows_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    TEST(FrmTableLayout, CellsAndQuickInfoLineStandWhereTheGridPutsThem)
    {
        // Each case pins a cell number to the rectangle the layout must give it: grid rows run
        // right to left (cell 1 at x 552, cell 18 at x 8), while the top row runs left to right
        // (199 at x 8, 216 at x 552).
        struct Case {
            int cell;
            QRect rect;
        };
        const Case cases[] = {
            { 1, { 552, 40, 33, 25 } },
            { 18, { 8, 40, 33, 25 } },
            { 19, { 552, 64, 33, 25 } },
            { 181, { 552, 280, 33, 25 } },
            { 198, { 8, 280, 33, 25 } },
            { 199, { 8, 8, 33, 17 } },
            { 216, { 552, 8, 33, 17 } },
        };
        // A default window, with no file loaded, already carries the full layout.
        Windows w;
        for (const Case& c : cases) {
            EXPECT_EQ(FrmTable::cellGeometry(c.cell), c.rect) << c.cell;
            EXPECT_EQ(w.table.Elements(c.cell)->geometry(), c.rect) << c.cell;
            EXPECT_EQ(w.table.Elements(c.cell)->objectName(), QStringLiteral("Elements_%1").arg(c.cell));
        }
        EXPECT_EQ(w.table.lblQuickInfo()->geometry(), QRect(8, 312, 577, 17));
        // 593 is the right edge of cell 1 (552 + 33) plus an 8-pixel margin; 337 is the quick-info
        // line's bottom (312 + 17) plus the same margin.
        EXPECT_EQ(w.table.mainWindow()->centralWidget()->size(), QSize(593, 337));
        EXPECT_EQ(w.table.mainWindow()->windowTitle(), QStringLiteral("Tabuloscope - Periodic Table of Elements"));
        EXPECT_FALSE(w.table.mainWindow()->windowIcon().isNull());
        // Neighbours share their border pixels: one pixel of overlap each way.
        EXPECT_EQ(FrmTable::cellGeometry(1).intersected(FrmTable::cellGeometry(2)).width(), 1);
        // Cell 1 spans rows 40 to 64 and cell 19 starts at 64, so the one-pixel overlap comes from
        // a 24-pixel row pitch under 25-pixel cells; across, the pitch is 32 under 33-pixel
        // widths.
        EXPECT_EQ(FrmTable::cellGeometry(1).intersected(FrmTable::cellGeometry(19)).height(), 1);
    }

    TEST(FrmTableLayout, GridCellsUseTimesAndTheTopRowTheDefaultFont)
    {
        Windows w;
        // Cells 1, 100 and 198 sample the first, a middle and the last grid cell.
        for (int i : { 1, 100, 198 }) {
            const QFont f = w.table.Elements(i)->font();
            EXPECT_EQ(f.family(), QStringLiteral("Times New Roman")) << i;
            EXPECT_EQ(f.pointSize(), 12) << i;
            EXPECT_FALSE(f.italic() || f.bold()) << i;
        }
        // The top row keeps the window's default font, whose line fits inside the 17-pixel cells.
        const QFont windowFont = w.table.mainWindow()->centralWidget()->font();
        EXPECT_EQ(w.table.Elements(199)->font(), windowFont);
        EXPECT_EQ(w.table.Elements(216)->font(), windowFont);
        EXPECT_EQ(w.table.lblQuickInfo()->font(), windowFont);
        // 15 pixels of line height is the bound this test sets for the 17-pixel top-row cells.
        EXPECT_LE(QFontMetrics(windowFont).height(), 15);
    }

    TEST(FrmTableCells, ShowTheRecordsColoursCaptionsAndVisibility)
    {
        TbfBuilder file;
        file.editCell(3, [](ElementRecord& r) {
            r.BackColor = 0x00FFFF00; // cyan, as 0x00BBGGRR
            r.ForeColor = static_cast<Int32>(0x80000008u); // window text
            r.Symbol = TaggedValue::integer(12);
        });
        file.editCell(4, [](ElementRecord& r) { r.Hidden = True; });
        // Only the True value hides a cell; a Hidden of 1 leaves cell 5 shown and enabled, as
        // checked below.
        file.editCell(5, [](ElementRecord& r) { r.Hidden = 1; });
        Windows w;
        w.startWith(&file);
        CellLabel* three = w.table.Elements(3);
        // 0x00FFFF00 read as 0x00BBGGRR gives red 00, green FF, blue FF.
        EXPECT_EQ(three->backColor(), QColor(0, 0xFF, 0xFF));
        // A colour with the 0x80000000 flag is looked up in the cell's palette, not read as RGB.
        EXPECT_EQ(three->foreColor(), three->palette().color(QPalette::WindowText));
        EXPECT_EQ(three->caption(), QStringLiteral("12"));
        EXPECT_FALSE(w.table.Elements(4)->isVisible());
        EXPECT_FALSE(w.table.Elements(4)->isEnabled());
        EXPECT_TRUE(w.table.Elements(5)->isVisible());
        EXPECT_TRUE(w.table.Elements(5)->isEnabled());
    }

    TEST(FrmTableCells, RefuseColoursTheyCannotShow)
    {
        Windows w;
        // Rejected are a value above 0x00FFFFFF without the system flag, a system index of 0x1F,
        // and all bits set.
        for (const unsigned bad : { 0x01000000u, 0x8000001Fu, 0xFFFFFFFFu })
            EXPECT_THROW(w.table.setCellBackColor(1, static_cast<Int32>(bad)), DisplayFailure) << bad;
        // System index 0x1E is still accepted, so the accepted system indexes stop below 0x1F.
        EXPECT_NO_THROW(w.table.setCellForeColor(1, static_cast<Int32>(0x8000001Eu)));
    }

    TEST(FrmTableCells, QuickInfoLineShowsMarkupAsPlainText)
    {
        Windows w;
        w.table.setQuickInfo(QStringLiteral("<b>bold</b> <img src=\"/etc/passwd\">"));
        // Markup and image tags in quick info must never be rendered, only shown as text.
        EXPECT_EQ(w.table.lblQuickInfo()->textFormat(), Qt::PlainText);
    }

    // Cell 7 is hidden in every hover test, so its area behaves as background.
    class HoverTest : public testing::Test {
    protected:
        void SetUp() override
        {
            file.editCell(7, [](ElementRecord& r) { r.Hidden = True; });
            w.startWith(&file);
            ASSERT_TRUE(w.table.isVisible());
        }
        QString quickInfo() { return w.table.lblQuickInfo()->text(); }

        TbfBuilder file;
        Windows w;
    };

    // Loading makes cell 1 current without filling the line; hovering the already current cell is
    // not a new entry, so only another cell fills it.
    TEST_F(HoverTest, AfterALoadCellOneIsCurrentAndTheLineFillsOnlyOnAnotherCell)
    {
        EXPECT_EQ(w.mod.CurrentElement, 1);
        EXPECT_EQ(quickInfo(), QString());
        w.moveOnto(1);
        EXPECT_EQ(quickInfo(), QString());
        w.moveOnto(2);
        EXPECT_EQ(quickInfo(), file.cellAt(2).QuickInfo);
        EXPECT_EQ(w.mod.CurrentElement, 2);
        // The properties window's first entry shows the new current element's first data field
        // after a leading space.
        EXPECT_EQ(w.properties.txtElementEntryText(1), QStringLiteral(" ") + file.cellAt(2).Data(1));
        w.moveOnto(1);
        EXPECT_EQ(quickInfo(), file.cellAt(1).QuickInfo);
        EXPECT_EQ(w.mod.CurrentElement, 1);
    }

    TEST_F(HoverTest, MovesThatDoNotEnterANewVisibleCellChangeNothing)
    {
        w.moveOnto(2);
        w.table.setQuickInfo(QStringLiteral("sentinel")); // any rewrite would replace it
        const QRect two = FrmTable::cellGeometry(2);
        w.moveTo(two.center() + QPoint(3, 2)); // inside the same cell
        EXPECT_EQ(quickInfo(), QStringLiteral("sentinel"));
        w.moveTo(FrmTable::cellGeometry(7).center()); // a hidden cell is background
        w.moveTo({ 4, 30 }); // margin
        w.moveTo(FrmTable::kQuickInfoGeometry.center()); // the quick-info line
        EXPECT_EQ(quickInfo(), QStringLiteral("sentinel"));
        EXPECT_EQ(w.mod.CurrentElement, 2);
    }

    TEST_F(HoverTest, NeighbourAndTopRowCellsBecomeCurrent)
    {
        // Cell 20 is entered first so that 21 is reached from a neighbour, not from afar.
        w.moveOnto(20);
        w.moveOnto(21);
        EXPECT_EQ(w.mod.CurrentElement, 21);
        w.moveOnto(216);
        EXPECT_EQ(w.mod.CurrentElement, 216);
        EXPECT_EQ(quickInfo(), file.cellAt(216).QuickInfo);
    }

    TEST_F(HoverTest, NothingHappensWhileTheAboutWindowIsUp)
    {
        w.mod.AboutShown = True;
        w.moveOnto(30);
        EXPECT_EQ(w.mod.CurrentElement, 1);
        EXPECT_EQ(quickInfo(), QString());
        w.mod.AboutShown = False;
        // The one-pixel offset makes this a fresh move over cell 30, which now counts because the
        // About flag is cleared.
        w.moveTo(FrmTable::cellGeometry(30).center() + QPoint(1, 1));
        EXPECT_EQ(w.mod.CurrentElement, 30);
    }

    TEST_F(HoverTest, TheTableWindowIsActiveAfterAMoveThatShowsTheProperties)
    {
        w.moveOnto(2);
        w.properties.hide();
        w.mod.ElementTable(3).HideProperties = 0;
        w.mod.ElementTable(2).HideProperties = True; // prev asks for a show on the next element
        w.moveOnto(3);
        EXPECT_TRUE(w.properties.isVisible());
        // Showing the properties window must not take activation away from the table window.
        EXPECT_TRUE(w.table.isActive());
    }

    TEST(FrmTableBlank, EveryCellReactsOnABlankTable)
    {
        Windows w;
        // With no file there are no records, yet a hover still changes the current element and
        // leaves the line empty.
        w.startWith(nullptr);
        w.moveOnto(100);
        EXPECT_EQ(w.mod.CurrentElement, 100);
        EXPECT_EQ(w.table.lblQuickInfo()->text(), QString());
    }

} // namespace
} // namespace tabulo::test
