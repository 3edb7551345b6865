// Keyboard browsing on the real table window: the arrow keys, Home and End move the current element
// by the cells' places on the screen, by the hover rule's own steps, and mark the cell they reached.
#include "cell_label.h"
#include "fixture_writer.h"
#include "frm_table.h"
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // A small table with gaps (cells and places as the screen shows them, columns from the left):
    //   top row   every column but 5 (cell 204)
    //   row 1     column 0 (cell 18) and column 16 (cell 2); cell 1 at column 17 is hidden
    //   row 2     columns 0, 1 (cells 36, 35) and 12 to 17 (cells 24 down to 19)
    //   row 3     empty
    //   row 4     all eighteen (cells 55 to 72)
    //   row 6     column 9 alone (cell 99)
    //   the rest  hidden
    QSet<int> visibleCells()
    {
        QSet<int> cells { 18, 2, 36, 35, 99 };
        for (int i = 199; i <= 216; ++i)
            cells.insert(i);
        cells.remove(204);
        for (int i = 19; i <= 24; ++i)
            cells.insert(i);
        for (int i = 55; i <= 72; ++i)
            cells.insert(i);
        return cells;
    }

    class KeyboardTest : public testing::Test {
    protected:
        void SetUp() override
        {
            const QSet<int> visible = visibleCells();
            file.allCells([&](int i, ElementRecord& r) { r.Hidden = visible.contains(i) ? 0 : True; });
            w.startWith(&file);
            w.moveTo({ 2, 2 }); // the margin: the first move onto a cell is a move, whatever ran before
            ASSERT_TRUE(w.table.isVisible());
        }
        void press(int key)
        {
            QTest::keyClick(w.table.mainWindow(), static_cast<Qt::Key>(key));
            w.settle();
        }
        int frames()
        {
            int n = 0;
            for (int i = 1; i <= kCellCount; ++i)
                n += w.table.Elements(i)->hasKeyboardFrame() ? 1 : 0;
            return n;
        }

        TbfBuilder file;
        Windows w;
    };

    TEST_F(KeyboardTest, EachKeyGoesToTheNearestVisibleCellThatWay)
    {
        struct Case {
            const char* what;
            int from;
            int key;
            int to; // 0: nothing moves
        };
        const Case cases[] = {
            { "left from a hidden current element", 1, Qt::Key_Left, 2 },
            { "down from a hidden current element", 1, Qt::Key_Down, 19 },
            { "right over fifteen hidden cells", 18, Qt::Key_Right, 2 },
            { "right at the end of the row", 2, Qt::Key_Right, 0 },
            { "left at the edge", 18, Qt::Key_Left, 0 },
            { "left over a gap in the row", 24, Qt::Key_Left, 35 },
            { "up into the top row", 18, Qt::Key_Up, 199 },
            { "up to the nearest row, not further up the column", 35, Qt::Key_Up, 18 },
            { "up from the top row", 199, Qt::Key_Up, 0 },
            { "down over an empty row", 36, Qt::Key_Down, 72 },
            { "down from the top row to the nearest centre in row 1", 205, Qt::Key_Down, 18 },
            { "down on a tie between two centres: the left one", 207, Qt::Key_Down, 18 },
            { "down from the top row's end", 216, Qt::Key_Down, 2 },
            { "down where the column ends: the nearest row below", 72, Qt::Key_Down, 99 },
            { "up where the column ends: the nearest row above", 67, Qt::Key_Up, 35 },
            { "down at the bottom", 99, Qt::Key_Down, 0 },
            { "up back into the column", 99, Qt::Key_Up, 63 },
            { "home", 20, Qt::Key_Home, 36 },
            { "end", 36, Qt::Key_End, 19 },
            { "end at the end of the row", 19, Qt::Key_End, 0 },
            { "home in the top row", 210, Qt::Key_Home, 199 },
            { "end in a row with a hidden current element", 1, Qt::Key_End, 2 },
        };
        for (const Case& c : cases) {
            w.mod.ShowElement(static_cast<Int16>(c.from));
            w.table.setQuickInfo(QStringLiteral("sentinel"));
            press(c.key);
            const int expected = c.to == 0 ? c.from : c.to;
            EXPECT_EQ(w.mod.CurrentElement, expected) << c.what;
            if (c.to != 0) {
                // The hover rule's steps: the quick-info line, the properties window, the focus.
                EXPECT_EQ(w.table.lblQuickInfo()->text(), file.cellAt(c.to).QuickInfo) << c.what;
                EXPECT_EQ(w.properties.txtElementEntryText(1), QStringLiteral(" ") + file.cellAt(c.to).Data(1))
                    << c.what;
                EXPECT_EQ(w.table.keyboardCell(), c.to) << c.what;
                EXPECT_TRUE(w.table.Elements(c.to)->hasKeyboardFrame()) << c.what;
            } else {
                EXPECT_EQ(w.table.lblQuickInfo()->text(), QStringLiteral("sentinel")) << c.what;
            }
            EXPECT_LE(frames(), 1) << c.what;
        }
    }

    TEST_F(KeyboardTest, MouseAndKeysShareOneCurrentElement)
    {
        w.moveOnto(60); // row 4, column 6
        press(Qt::Key_Right);
        EXPECT_EQ(w.mod.CurrentElement, 59);
        EXPECT_EQ(w.table.keyboardCell(), 59);

        // A move event that reports the pointer where it rested is no move: the keys keep the cell.
        w.moveTo(FrmTable::cellGeometry(60).center());
        EXPECT_EQ(w.mod.CurrentElement, 59);
        EXPECT_TRUE(w.table.Elements(59)->hasKeyboardFrame());

        // A real move onto a cell ends the frame, and the hover rule takes over.
        w.moveTo(FrmTable::cellGeometry(60).center() + QPoint(1, 0));
        EXPECT_EQ(w.mod.CurrentElement, 60);
        EXPECT_EQ(w.table.keyboardCell(), 0);
        EXPECT_EQ(frames(), 0);

        // And the keys go on from where the mouse left the current element.
        w.moveOnto(21);
        press(Qt::Key_Left);
        EXPECT_EQ(w.mod.CurrentElement, 22);
    }

    TEST_F(KeyboardTest, KeysDoNothingWhileTheAboutWindowIsUpOrWithAModifier)
    {
        w.moveOnto(60);
        w.mod.AboutShown = True;
        press(Qt::Key_Right);
        EXPECT_EQ(w.mod.CurrentElement, 60);
        EXPECT_EQ(frames(), 0);
        w.mod.AboutShown = False;
        QTest::keyClick(w.table.mainWindow(), Qt::Key_Right, Qt::ControlModifier);
        w.settle();
        EXPECT_EQ(w.mod.CurrentElement, 60);
    }

    TEST_F(KeyboardTest, TheTableWindowKeepsTheActivationAndNoControlTakesTheFocus)
    {
        w.moveOnto(60);
        w.properties.hide();
        w.mod.ElementTable(60).HideProperties = True; // the next element brings the window back
        press(Qt::Key_Right);
        EXPECT_TRUE(w.properties.isVisible());
        EXPECT_TRUE(w.table.isActive());
        EXPECT_EQ(w.table.mainWindow()->focusWidget(), nullptr);
    }

    TEST_F(KeyboardTest, ARedrawnGridEndsTheFrame)
    {
        w.moveOnto(60);
        press(Qt::Key_Right);
        ASSERT_EQ(frames(), 1);
        w.mod.LoadElementFile(file.write(w.dir, QStringLiteral("again.tbf")));
        EXPECT_EQ(frames(), 0);
        EXPECT_EQ(w.mod.CurrentElement, 1);
        press(Qt::Key_Left); // from element 1 of the new load
        EXPECT_EQ(w.mod.CurrentElement, 2);
    }

    TEST(KeyboardFrame, StandsOutAgainstAnyBackground)
    {
        const auto luminance = [](const QColor& c) {
            const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        const auto ratio = [&](const QColor& a, const QColor& b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        for (const QColor back :
            { QColor(Qt::black), QColor(Qt::white), QColor(0xC0, 0xC0, 0xC0), QColor(0x77, 0x77, 0x77),
                QColor(0x76, 0x76, 0x76), QColor(Qt::red), QColor(Qt::blue), QColor(0xFF, 0xFF, 0x00) })
            EXPECT_GE(ratio(CellLabel::frameColorOn(back), back), 3.0) << back.name().toStdString();
    }

    TEST_F(KeyboardTest, TheFrameIsDrawnInsideTheCellOnlyWhileTheKeysHoldIt)
    {
        w.moveOnto(60);
        CellLabel* cell = w.table.Elements(59);
        const QImage before = cell->grab().toImage();
        press(Qt::Key_Right);
        const QImage framed = cell->grab().toImage();
        const QColor frame = CellLabel::frameColorOn(cell->backColor());
        // Just inside the one-pixel border, on all four sides.
        const qreal dpr = framed.devicePixelRatio();
        for (const QPoint p : { QPoint(2, 12), QPoint(30, 12), QPoint(16, 2), QPoint(16, 22) })
            EXPECT_EQ(framed.pixelColor((QPointF(p) * dpr).toPoint()), frame) << p.x() << "," << p.y();
        w.moveTo(FrmTable::cellGeometry(59).center());
        EXPECT_EQ(cell->grab().toImage(), before);
    }

} // namespace
} // namespace tabulo::test
