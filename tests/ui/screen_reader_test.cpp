// What a screen reader is told, seen through the accessibility update handler: where the focus
// goes, what Enter announces, what the focus sink hides, and the beep at an edge.
#include "announcer.h"
#include "cell_label.h"
#include "element_grid.h"
#include "fixture_writer.h"
#include "frm_description.h"
#include "frm_table.h"
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // Counts the times a widget is shown: a screen reader speaks a notification as it shows.
    class ShowCounter : public QObject {
    public:
        int shows = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            shows += event->type() == QEvent::Show ? 1 : 0;
            return false;
        }
    };

    // The events themselves need a running accessibility bridge; the end-to-end suite hears them through
    // Orca. Here: the states and the objects that the events come from.
    class ScreenReaderTest : public testing::Test {
    protected:
        void SetUp() override
        {
            file.editCell(7, [](ElementRecord& r) { r.Hidden = True; });
            file.editCell(26, [](ElementRecord& r) {
                r.Symbol = TaggedValue::text(QStringLiteral("Fe"));
                r.QuickInfo = QStringLiteral("26 Fe Iron");
                for (int i = 1; i <= kPropertyRows; ++i)
                    r.Data(i) = QStringLiteral("iron %1").arg(i);
                r.Data(8) = QStringLiteral("two\r\nlines");
            });
            FileInfoRecord info = sampleInfo();
            info.AuthorName = QStringLiteral("A. Author");
            info.CreatedOn = QStringLiteral("1 May 2024");
            file.infos(info);
            w.table.setBeep([this] { ++beeps; });
            w.startWith(&file);
            w.moveTo({ 2, 2 });
        }
        void press(Qt::Key key)
        {
            QTest::keyClick(w.table.mainWindow(), key);
            w.settle();
        }
        bool holdsFocus(int index)
        {
            QAccessibleInterface* cell = a11y(w.table.Elements(index));
            return w.table.focusCell() == index && cell->state().focused && cell->parent()->focusChild() == cell;
        }
        static QAccessibleInterface* a11y(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

        int beeps = 0;
        TbfBuilder file;
        Windows w;
    };

    TEST_F(ScreenReaderTest, ACellSaysItsCaptionThenItsQuickInfoAndNeverTheCaptionTwice)
    {
        struct Case {
            const char* caption;
            const char* quickInfo;
            const char* name;
            const char* description;
        };
        for (const Case& c : {
                 Case { "Fe", "26 Fe Iron", "26 Fe Iron", "" }, // the quick info names the caption
                 Case { "Fe", "Iron", "Fe", "Iron" },
                 Case { "C", "Ca: calcium", "C", "Ca: calcium" }, // a word, not a part of one
                 Case { "Fe", "", "Fe", "" },
                 Case { "", "a gap", "a gap", "" },
             }) {
            ElementGrid grid; // a viewer's cell: the editor presents its own cells itself
            CellLabel cell(5, &grid);
            cell.setCaption(QString::fromUtf8(c.caption));
            cell.setDescription(QString::fromUtf8(c.quickInfo));
            QAccessibleInterface* iface = a11y(&cell);
            EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.caption << c.quickInfo;
            EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description)) << c.caption;
        }
    }

    TEST_F(ScreenReaderTest, TheFocusReturnsToTheCurrentCellWhenTheTableWindowIsActiveAgain)
    {
        // At start-up element 1's cell holds it, without the keyboard's frame.
        EXPECT_TRUE(holdsFocus(1));
        EXPECT_FALSE(w.table.Elements(1)->hasKeyboardFrame());

        w.moveOnto(30); // the mouse takes the current element, and the focus leaves the cells
        EXPECT_EQ(w.table.focusCell(), 0);
        Windows::activate(w.properties.widget()); // passes the activation back to the table window
        EXPECT_TRUE(w.table.isActive());
        EXPECT_TRUE(holdsFocus(30));
        EXPECT_FALSE(w.table.Elements(30)->hasKeyboardFrame());

        // A current element that is hidden leaves the focus to the first visible cell.
        w.mod.ShowElement(7);
        Windows::activate(w.properties.widget());
        EXPECT_TRUE(holdsFocus(1));
    }

    TEST_F(ScreenReaderTest, AMoveThatCannotGoBeepsAndChangesNothing)
    {
        press(Qt::Key_Right); // from cell 1, the right end of its row
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(w.mod.CurrentElement, 1);
        EXPECT_EQ(w.table.keyboardCell(), 0);
        EXPECT_EQ(w.table.lblQuickInfo()->text(), QString());
        press(Qt::Key_Left);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(w.mod.CurrentElement, 2);
        press(Qt::Key_Up); // grid row 1 to the top row: it goes
        EXPECT_EQ(beeps, 1);
        press(Qt::Key_Up);
        EXPECT_EQ(beeps, 2);
    }

    TEST_F(ScreenReaderTest, EnterAndSpaceAnnounceThePropertiesAndChangeNothingElse)
    {
        w.moveOnto(26);
        auto* notification = w.table.mainWindow()->findChild<Announcer*>();
        ASSERT_TRUE(notification);
        EXPECT_EQ(a11y(notification)->role(), QAccessible::Notification);
        ShowCounter counter;
        notification->installEventFilter(&counter);
        const QString quickInfo = w.table.lblQuickInfo()->text();
        const QString expected = QStringLiteral("Atomic Number / Name: iron 1. Relative Atomic Mass: iron 2. "
                                                "Melt / Boil (Freeze): iron 3. Shell / Orbital: iron 4. "
                                                "Specific Gravity: iron 5. Discoverer, Year: iron 6. "
                                                "Isotopes: iron 7. Additional Comments: two lines. "
                                                "Made by A. Author on 1 May 2024");
        for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
            const int before = counter.shows;
            press(key);
            EXPECT_EQ(counter.shows, before + 1) << key; // shown anew: spoken again
            EXPECT_EQ(a11y(notification)->text(QAccessible::Name), expected) << key;
            EXPECT_EQ(w.mod.CurrentElement, 26);
            EXPECT_EQ(w.table.lblQuickInfo()->text(), quickInfo);
            EXPECT_EQ(w.table.keyboardCell(), 0);
            EXPECT_TRUE(w.table.isActive());
        }
        EXPECT_TRUE(holdsFocus(26)); // the cell that the announcement belongs to

        w.mod.AboutShown = True;
        const int before = counter.shows;
        press(Qt::Key_Return);
        EXPECT_EQ(counter.shows, before);
    }

    TEST_F(ScreenReaderTest, TheFocusSinkIsNotInTheAccessibleTreeAndItsFocusIsNotHeard)
    {
        QTextEdit* sink = w.properties.txtNasty();
        QAccessibleInterface* window = a11y(w.properties.widget());
        int boxes = 0;
        for (int i = 0; i < window->childCount(); ++i) {
            EXPECT_NE(window->child(i)->object(), sink);
            boxes += window->child(i)->role() == QAccessible::EditableText ? 1 : 0;
        }
        EXPECT_EQ(boxes, kPropertyRows);
        // Its own interface is not valid, so the bridge passes none of its events (its focus) on.
        EXPECT_FALSE(a11y(sink)->isValid());
        EXPECT_EQ(sink->focusPolicy(), Qt::StrongFocus);
    }

} // namespace
} // namespace tabulo::test
