// What a screen reader reads of the windows: the grid as a table of cells named by their captions and
// described by their quick-info texts, the quick-info line, and the property boxes by their topics.
// The change events that a running screen reader follows need a real accessibility bridge: the
// end-to-end suite listens for them through AT-SPI.
#include "cell_label.h"
#include "fixture_writer.h"
#include "frm_description.h"
#include "frm_table.h"
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    class AccessibilityTest : public testing::Test {
    protected:
        void SetUp() override
        {
            file.editCell(7, [](ElementRecord& r) { r.Hidden = True; });
            file.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::integer(12); });
            w.startWith(&file);
            w.moveTo({ 2, 2 }); // the margin: the first move onto a cell is a move, whatever ran before
        }
        static QAccessibleInterface* a11y(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
        TbfBuilder file;
        Windows w;
    };

    TEST_F(AccessibilityTest, TheGridIsATableOfCellsNamedByCaptionAndDescribedByQuickInfo)
    {
        for (int i : { 1, 3, 18, 100, 198, 199, 216 }) {
            QAccessibleInterface* cell = a11y(w.table.Elements(i));
            ASSERT_TRUE(cell) << i;
            EXPECT_EQ(cell->role(), QAccessible::Cell) << i;
            EXPECT_EQ(cell->text(QAccessible::Name), w.table.Elements(i)->caption()) << i;
            EXPECT_EQ(cell->text(QAccessible::Description), file.cellAt(i).QuickInfo) << i;
            EXPECT_FALSE(cell->state().invisible) << i;
        }
        EXPECT_EQ(a11y(w.table.Elements(3))->text(QAccessible::Name), QStringLiteral("12"));
        // A hidden cell stays in the table, but is not presented as showing.
        EXPECT_TRUE(a11y(w.table.Elements(7))->state().invisible);
        EXPECT_TRUE(a11y(w.table.Elements(7))->state().disabled);

        QAccessibleInterface* grid = a11y(w.table.Elements(1))->parent();
        ASSERT_TRUE(grid);
        // A grouping with the table interface: a reader that sees a table reads whole rows on Up and Down.
        EXPECT_EQ(grid->role(), QAccessible::Grouping);
        QAccessibleTableInterface* table = grid->tableInterface();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rowCount(), 12);
        EXPECT_EQ(table->columnCount(), 18);
        EXPECT_EQ(grid->childCount(), kCellCount); // cells only: the quick-info line stands outside
        struct Place {
            int row, column, cell;
        };
        for (const Place p : { Place { 0, 0, 199 }, Place { 0, 17, 216 }, Place { 1, 17, 1 }, Place { 1, 0, 18 },
                 Place { 11, 0, 198 } }) {
            QAccessibleInterface* at = table->cellAt(p.row, p.column);
            ASSERT_TRUE(at) << p.cell;
            EXPECT_EQ(at->object(), w.table.Elements(p.cell)) << p.cell;
            QAccessibleTableCellInterface* cell = at->tableCellInterface();
            ASSERT_TRUE(cell) << p.cell;
            EXPECT_EQ(cell->rowIndex(), p.row) << p.cell;
            EXPECT_EQ(cell->columnIndex(), p.column) << p.cell;
            EXPECT_EQ(cell->table(), grid) << p.cell;
        }
        EXPECT_EQ(table->cellAt(12, 0), nullptr);
    }

    TEST_F(AccessibilityTest, AfterALoadNamesAndDescriptionsFollowTheNewFileWithChangeEvents)
    {
        TbfBuilder second;
        second.editCell(5, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("Zz"));
            r.QuickInfo = QStringLiteral("a new summary");
        });
        w.mod.LoadElementFile(second.write(w.dir, QStringLiteral("second.tbf")));
        QAccessibleInterface* five = a11y(w.table.Elements(5));
        EXPECT_EQ(five->text(QAccessible::Name), QStringLiteral("Zz"));
        EXPECT_EQ(five->text(QAccessible::Description), QStringLiteral("a new summary"));
        EXPECT_FALSE(a11y(w.table.Elements(7))->state().invisible); // cell 7 shows in the new file
    }

    TEST_F(AccessibilityTest, TheKeyboardsCellHoldsTheAccessibilityFocus)
    {
        w.moveOnto(20);
        QTest::keyClick(w.table.mainWindow(), Qt::Key_Left);
        w.settle();
        QAccessibleInterface* cell = a11y(w.table.Elements(21));
        EXPECT_TRUE(cell->state().focused);
        EXPECT_TRUE(cell->state().focusable);
        EXPECT_EQ(a11y(w.table.Elements(21))->parent()->focusChild(), cell);
        EXPECT_FALSE(a11y(w.table.Elements(20))->state().focused);

        QTest::keyClick(w.table.mainWindow(), Qt::Key_Left);
        w.settle();
        EXPECT_FALSE(cell->state().focused);
        EXPECT_TRUE(a11y(w.table.Elements(22))->state().focused);

        w.moveOnto(30); // the mouse takes over: no cell holds the focus any more
        EXPECT_FALSE(a11y(w.table.Elements(22))->state().focused);
    }

    TEST_F(AccessibilityTest, TheQuickInfoLineIsALabelNamedByItsText)
    {
        w.moveOnto(2);
        QAccessibleInterface* line = a11y(w.table.lblQuickInfo());
        EXPECT_EQ(line->role(), QAccessible::StaticText);
        EXPECT_EQ(line->text(QAccessible::Name), file.cellAt(2).QuickInfo);
    }

    TEST_F(AccessibilityTest, EachPropertyBoxIsNamedByItsTopicAndLabelledByItsTopicLabel)
    {
        w.moveOnto(2);
        for (int row = 1; row <= kPropertyRows; ++row) {
            QAccessibleInterface* box = a11y(w.properties.txtElementEntry(row));
            ASSERT_TRUE(box) << row;
            EXPECT_EQ(box->text(QAccessible::Name), kPropertyTopics.at(static_cast<std::size_t>(row - 1))) << row;
            const auto labels = box->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << row;
            EXPECT_EQ(labels.first().first->object(), w.properties.lblDataTopic(row)) << row;
            ASSERT_TRUE(box->textInterface()) << row;
            const QAccessibleTextInterface* text = box->textInterface();
            EXPECT_EQ(text->text(0, text->characterCount()),
                QStringLiteral(" ")
                    + QString(file.cellAt(2).Data(row)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                << row;
        }
    }

} // namespace
} // namespace tabulo::test
