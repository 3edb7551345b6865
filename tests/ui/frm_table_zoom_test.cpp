// The zoom of the table and properties windows on the real widgets: every step's sizes, the keys and
// the wheel, the screen's limit, placement on a small screen, and the rules that hold at every step.
#include "cell_label.h"
#include "fixture_writer.h"
#include "frm_description.h"
#include "frm_table.h"
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    QWidget* client(Windows& w) { return w.table.mainWindow()->centralWidget(); }

    struct StepCase {
        int percent;
        QSize tableClient;
        QRect cell1;
        QRect cell199;
        QRect quickInfo;
        QSize propertiesClient;
        QRect entry1;
        QRect entry8;
    };

    class ZoomStep : public testing::TestWithParam<StepCase> { };

    TEST_P(ZoomStep, ScalesWindowsControlsAndFonts)
    {
        const StepCase& c = GetParam();
        const TbfBuilder file;
        Windows w;
        w.startWith(&file);
        const QFont clientFont = client(w)->font();
        const QFont gridFont = w.table.Elements(1)->font();
        const QFont propertiesFont = w.properties.widget()->font();

        w.table.setZoom(c.percent);
        // The properties window's own zoom follows the table's as its place allows; its layout at
        // the step is what is looked at here.
        w.properties.setZoom(c.percent);
        w.settle();

        EXPECT_EQ(w.table.zoom(), c.percent);
        EXPECT_EQ(w.properties.zoom(), c.percent);
        EXPECT_EQ(client(w)->size(), c.tableClient);
        EXPECT_EQ(w.table.mainWindow()->size(), c.tableClient + QSize(0, w.table.mainWindow()->menuBar()->height()));
        EXPECT_EQ(w.table.Elements(1)->geometry(), c.cell1);
        EXPECT_EQ(w.table.Elements(199)->geometry(), c.cell199);
        EXPECT_EQ(w.table.lblQuickInfo()->geometry(), c.quickInfo);
        EXPECT_EQ(w.properties.widget()->size(), c.propertiesClient);
        EXPECT_EQ(w.properties.txtElementEntry(1)->geometry(), c.entry1);
        EXPECT_EQ(w.properties.txtElementEntry(8)->geometry(), c.entry8);
        // Neighbours still share exactly one border line, across and down.
        EXPECT_EQ(w.table.Elements(1)->geometry().intersected(w.table.Elements(2)->geometry()).width(), 1);
        EXPECT_EQ(w.table.Elements(1)->geometry().intersected(w.table.Elements(19)->geometry()).height(), 1);
        // Fonts are real fonts of the scaled size, not magnified pictures of the small ones.
        const qreal factor = c.percent / 100.0;
        EXPECT_DOUBLE_EQ(w.table.Elements(1)->font().pointSizeF(), gridFont.pointSizeF() * factor);
        EXPECT_EQ(w.table.Elements(1)->font().family(), gridFont.family());
        EXPECT_DOUBLE_EQ(w.table.Elements(199)->font().pointSizeF(), clientFont.pointSizeF() * factor);
        EXPECT_DOUBLE_EQ(w.table.lblQuickInfo()->font().pointSizeF(), clientFont.pointSizeF() * factor);
        EXPECT_DOUBLE_EQ(w.properties.lblByLine()->font().pointSizeF(), propertiesFont.pointSizeF() * factor);
        EXPECT_NEAR(QFontInfo(w.table.Elements(1)->font()).pixelSize(), QFontInfo(gridFont).pixelSize() * factor, 1.5);
        // The menu bar keeps its entries and its size.
        EXPECT_EQ(w.table.mainWindow()->menuBar()->actions().size(), 2);
    }

    INSTANTIATE_TEST_SUITE_P(Steps, ZoomStep,
        testing::Values(StepCase { 100, { 593, 337 }, { 552, 40, 33, 25 }, { 8, 8, 33, 17 }, { 8, 312, 577, 17 },
                            { 439, 275 }, { 136, 8, 289, 21 }, { 136, 176, 289, 73 } },
            StepCase { 125, { 741, 421 }, { 690, 50, 41, 31 }, { 10, 10, 41, 21 }, { 10, 390, 721, 21 }, { 549, 344 },
                { 170, 10, 361, 26 }, { 170, 220, 361, 91 } },
            StepCase { 150, { 889, 505 }, { 828, 60, 49, 37 }, { 12, 12, 49, 25 }, { 12, 468, 865, 25 }, { 658, 412 },
                { 204, 12, 433, 31 }, { 204, 264, 433, 109 } },
            StepCase { 175, { 1037, 589 }, { 966, 70, 57, 43 }, { 14, 14, 57, 29 }, { 14, 546, 1009, 29 }, { 768, 481 },
                { 238, 14, 505, 36 }, { 238, 308, 505, 127 } },
            StepCase { 200, { 1185, 673 }, { 1104, 80, 65, 49 }, { 16, 16, 65, 33 }, { 16, 624, 1153, 33 },
                { 877, 549 }, { 272, 16, 577, 41 }, { 272, 352, 577, 145 } },
            StepCase { 250, { 1481, 841 }, { 1380, 100, 81, 61 }, { 20, 20, 81, 41 }, { 20, 780, 1441, 41 },
                { 1096, 686 }, { 340, 20, 721, 51 }, { 340, 440, 721, 181 } },
            StepCase { 300, { 1777, 1009 }, { 1656, 120, 97, 73 }, { 24, 24, 97, 49 }, { 24, 936, 1729, 49 },
                { 1315, 823 }, { 408, 24, 865, 61 }, { 408, 528, 865, 217 } },
            StepCase { 400, { 2369, 1345 }, { 2208, 160, 129, 97 }, { 32, 32, 129, 65 }, { 32, 1248, 2305, 65 },
                { 1753, 1097 }, { 544, 32, 1153, 81 }, { 544, 704, 1153, 289 } }),
        [](const testing::TestParamInfo<StepCase>& info) { return std::to_string(info.param.percent); });

    // The headless screen is 800 x 800: 125 % is the largest step at which the table window fits.
    class SmallScreen : public testing::Test {
    protected:
        void SetUp() override
        {
            ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
            w.startWith(&file);
        }
        void key(int key, Qt::KeyboardModifiers modifiers)
        {
            QTest::keyClick(w.table.mainWindow(), static_cast<Qt::Key>(key), modifiers);
            w.settle();
        }
        const TbfBuilder file;
        Windows w;
    };

    TEST_F(SmallScreen, KeysZoomInStepsUpToTheScreensLimitAndBack)
    {
        struct KeyCase {
            int from;
            int key;
            Qt::KeyboardModifiers modifiers;
            int to;
        };
        const KeyCase cases[] = {
            { 100, Qt::Key_Equal, Qt::ControlModifier, 125 },
            { 100, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 125 },
            { 100, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 125 },
            { 125, Qt::Key_Equal, Qt::ControlModifier, 125 }, // 150 % would not fit
            { 125, Qt::Key_Minus, Qt::ControlModifier, 100 },
            { 100, Qt::Key_Minus, Qt::ControlModifier, 100 },
            { 250, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 200 },
            { 300, Qt::Key_0, Qt::ControlModifier, 100 },
            { 100, Qt::Key_Equal, Qt::NoModifier, 100 },
            { 100, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, 100 },
        };
        EXPECT_EQ(w.table.largestZoom(), 125);
        for (const KeyCase& c : cases) {
            w.table.setZoom(c.from);
            key(c.key, c.modifiers);
            EXPECT_EQ(w.table.zoom(), c.to) << c.from << " key " << c.key;
        }
    }

    TEST_F(SmallScreen, CtrlAndTheWheelOverACellZoom)
    {
        auto turn = [this](int delta, Qt::KeyboardModifiers modifiers) {
            CellLabel* cell = w.table.Elements(40);
            const QPointF at = cell->rect().center();
            QWheelEvent wheel(
                at, cell->mapToGlobal(at), {}, { 0, delta }, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(cell, &wheel);
            w.settle();
            return w.table.zoom();
        };
        EXPECT_EQ(turn(120, Qt::NoModifier), 100);
        EXPECT_EQ(turn(60, Qt::ControlModifier), 100); // half a notch of a fine wheel
        EXPECT_EQ(turn(60, Qt::ControlModifier), 125);
        EXPECT_EQ(turn(-120, Qt::ControlModifier), 100);
    }

    // What the properties window covers of the table window, frame included, in screen pixels.
    struct Covered {
        int cells = 0;
        bool quickInfo = false;
        bool current = false;
        bool offScreen = false;
    };

    Covered coveredBy(Windows& w)
    {
        QWidget* properties = w.properties.widget();
        const QRect outer = properties->frameGeometry();
        Covered covered;
        for (int i = 1; i <= kCellCount; ++i) {
            if (!w.table.Elements(i)->isHidden() && outer.intersects(w.table.cellOnScreen(i))) {
                ++covered.cells;
                covered.current = covered.current || i == w.mod.CurrentElement;
            }
        }
        QLabel* quickInfo = w.table.lblQuickInfo();
        covered.quickInfo = outer.intersects(QRect(quickInfo->mapToGlobal(QPoint(0, 0)), quickInfo->size()));
        covered.offScreen = !properties->screen()->availableGeometry().contains(outer);
        return covered;
    }

    // Only the frame's size matters here: the headless platform draws a frame of its own.
    TEST_F(SmallScreen, TheTableKeepsItsCornerAndThePropertiesWindowGoesWhereItCoversNoCell)
    {
        QWidget* table = w.table.mainWindow();
        QWidget* properties = w.properties.widget();
        const int menuHeight = w.table.mainWindow()->menuBar()->height();
        ASSERT_EQ(table->geometry(), QRect(215, 55 - menuHeight, 593, 337 + menuHeight));
        ASSERT_EQ(properties->geometry(), QRect(285, 430, 439, 275));

        key(Qt::Key_Equal, Qt::ControlModifier);
        ASSERT_EQ(w.table.zoom(), 125);
        // The table window's frame reaches the screen's right edge; its top stays.
        EXPECT_EQ(table->frameGeometry().right(), 799);
        EXPECT_EQ(table->geometry().top(), 55 - menuHeight);
        EXPECT_EQ(table->size(), QSize(741, 421 + menuHeight));
        // Kept where it was, the properties window would hide the lower periods; it goes under the
        // quick-info line instead, at actual size, as there is no room for it at 125 %.
        const Covered covered = coveredBy(w);
        EXPECT_EQ(covered.cells, 0);
        EXPECT_FALSE(covered.quickInfo);
        EXPECT_FALSE(covered.offScreen);
        EXPECT_EQ(w.properties.zoom(), 100);
        EXPECT_EQ(properties->size(), QSize(439, 275));
        EXPECT_GT(properties->frameGeometry().top(), w.table.lblQuickInfo()->mapToGlobal(QPoint(0, 16)).y());

        key(Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(table->size(), QSize(593, 337 + menuHeight)); // the exact size again
        // Back at its place, except that the screen is too narrow for the table window's frame there.
        EXPECT_EQ(table->frameGeometry().right(), 799);
        EXPECT_EQ(table->geometry().top(), 55 - menuHeight);
        EXPECT_EQ(properties->geometry(), QRect(285, 430, 439, 275));
    }

    TEST_F(SmallScreen, AWindowTheUserMovedZoomsFromItsNewPlace)
    {
        QWidget* properties = w.properties.widget();
        properties->move(200, 400);
        w.settle();
        const QRect moved = properties->geometry();
        properties->move(moved.left(), 600); // the frame's own top comes first
        w.settle();
        const QPoint home = properties->geometry().topLeft();
        key(Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(properties->geometry().left(), home.x());
        EXPECT_EQ(properties->frameGeometry().bottom(), 799);
        EXPECT_EQ(w.properties.zoom(), 125); // the table's: the user's place decides, not the cells
        key(Qt::Key_Minus, Qt::ControlModifier);
        // Back towards the place the user chose, as far as the screen lets it.
        EXPECT_EQ(properties->geometry().left(), home.x());
        EXPECT_EQ(properties->frameGeometry().bottom(), 799);
        EXPECT_EQ(properties->size(), QSize(439, 275));
        // A key onto a cell under the window leaves it where the user put it.
        w.table.setZoom(125);
        w.settle();
        const QRect kept = properties->geometry();
        for (int step = 0; step < 8 && !coveredBy(w).current; ++step)
            key(Qt::Key_Down, Qt::NoModifier);
        EXPECT_EQ(properties->geometry(), kept);

        // Ctrl+0 puts both windows back at their own places, wherever the user moved them (the table
        // window's frame just fits on this screen there); later steps place the properties window by
        // the rule again.
        QWidget* table = w.table.mainWindow();
        table->move(0, 300);
        w.settle();
        ASSERT_EQ(table->frameGeometry().topLeft(), QPoint(0, 300));
        key(Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(table->geometry().top(), 55 - w.table.mainWindow()->menuBar()->height());
        EXPECT_EQ(table->frameGeometry().right(), 799);
        EXPECT_EQ(properties->geometry(), QRect(285, 430, 439, 275));
        key(Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(coveredBy(w).cells, 0);
    }

    TEST(ZoomRules, HoverKeysFocusFrameAndExtentsWorkAtTwoHundredPercent)
    {
        const TbfBuilder file;
        Windows w;
        w.startWith(&file);
        w.table.setZoom(200);
        w.settle();

        w.moveTo(cellRect(26, 200).center());
        EXPECT_EQ(w.mod.CurrentElement, 26);
        EXPECT_EQ(w.table.lblQuickInfo()->text(),
            QStringLiteral("Element 25").replace(QStringLiteral("25"), QStringLiteral("26")));
        // The shared border line between two cells belongs to one of them, as at actual size.
        w.moveTo(cellRect(27, 200).topRight() + QPoint(0, 10));
        EXPECT_TRUE(w.mod.CurrentElement == 26 || w.mod.CurrentElement == 27);

        w.moveTo(cellRect(26, 200).center());
        QTest::keyClick(w.table.mainWindow(), Qt::Key_Down);
        w.settle();
        EXPECT_EQ(w.mod.CurrentElement, 44);
        EXPECT_EQ(w.table.keyboardCell(), 44);
        EXPECT_EQ(w.table.focusCell(), 44);

        // The focus frame: four pixels wide inside the one-pixel border.
        CellLabel* cell = w.table.Elements(44);
        const QImage image = cell->grab().toImage();
        const QColor frame = CellLabel::frameColorOn(cell->backColor());
        const int y = image.height() / 2;
        EXPECT_EQ(QColor(image.pixel(0, y)), QColor(Qt::black)); // the border
        for (int x = 1; x <= 4; ++x)
            EXPECT_EQ(QColor(image.pixel(x, y)), frame) << x;
        EXPECT_EQ(QColor(image.pixel(5, y)), cell->backColor());

        // What a screen magnifier follows: the cell's extents on the screen.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->rect(), QRect(cell->mapToGlobal(QPoint(0, 0)), QSize(65, 49)));
    }

    TEST(ZoomRules, APropertiesWindowClosedWhileZoomedComesBackAtItsPlace)
    {
        const TbfBuilder file;
        Windows w;
        w.startWith(&file);
        w.table.setZoom(125);
        w.settle();
        const QRect placed = w.properties.widget()->geometry();
        const int zoom = w.properties.zoom();
        w.properties.widget()->close();
        w.settle();
        ASSERT_FALSE(w.properties.isLoaded());
        w.moveOnto(30);
        w.moveTo(cellRect(31, 125).center());
        ASSERT_TRUE(w.properties.isVisible());
        EXPECT_EQ(w.properties.widget()->geometry(), placed);
        EXPECT_EQ(w.properties.zoom(), zoom);
        EXPECT_EQ(coveredBy(w).cells, 0);
    }

    // At 200 % the table window fills the small screen, and the properties window, at actual size,
    // has to cover some cells. A cell made current under it by the keys sends it elsewhere.
    enum class Reach { TypeToFind, ArrowKey };

    class CoveredCell : public testing::TestWithParam<Reach> { };

    TEST_P(CoveredCell, MadeCurrentByTheKeysMovesTheWindowOffIt)
    {
        const TbfBuilder file;
        Windows w;
        w.startWith(&file);
        w.table.setClock([] { return qint64(0); }); // every key typed within the pause
        w.table.setZoom(200);
        w.settle();
        ASSERT_EQ(w.properties.zoom(), 100);
        const Covered before = coveredBy(w);
        ASSERT_GT(before.cells, 0);
        EXPECT_FALSE(before.current);
        EXPECT_FALSE(before.quickInfo);
        EXPECT_FALSE(before.offScreen);

        // A grid cell under the window with one above it that is not: the arrow key's way in.
        const QRect outer = w.properties.widget()->frameGeometry();
        auto under = [&](int i) { return outer.intersects(w.table.cellOnScreen(i)); };
        int target = 0;
        for (int i = 19; i < kFirstTopRowCell && target == 0; ++i)
            target = under(i) && !under(i - kGridColumns) ? i : 0;
        ASSERT_NE(target, 0);
        if (GetParam() == Reach::TypeToFind) {
            QTest::keyClicks(w.table.mainWindow(), QStringLiteral("E%1").arg(target));
        } else {
            w.moveTo(cellRect(target - kGridColumns, 200).center());
            QTest::keyClick(w.table.mainWindow(), Qt::Key_Down);
        }
        w.settle();
        ASSERT_EQ(w.mod.CurrentElement, target);
        const Covered after = coveredBy(w);
        EXPECT_FALSE(after.current);
        EXPECT_FALSE(after.quickInfo);
        EXPECT_FALSE(after.offScreen);
        EXPECT_NE(w.properties.widget()->frameGeometry(), outer);
    }

    INSTANTIATE_TEST_SUITE_P(Keys, CoveredCell, testing::Values(Reach::TypeToFind, Reach::ArrowKey),
        [](const testing::TestParamInfo<Reach>& info) {
            return std::string(info.param == Reach::TypeToFind ? "TypeToFind" : "ArrowKey");
        });

} // namespace
} // namespace tabulo::test
