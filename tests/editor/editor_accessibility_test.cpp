// What screen readers find in the editor's window, headless: the grid's one cell per move and the
// cell it names when it takes the focus, the announcements (a refusal, a save, a grown selection),
// the room left and the contrast in the fields' descriptions, the combo boxes' values, the Problems
// list out of the focus, the menus' names and keys, and a name for every stop of the Tab chain.

#include "announcer.h"
#include "cell_label.h"
#include "cell_panel.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "problems_panel.h"
#include "qt_printing.h"
#include "quiet_dialogs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // In the bundled table: helium (cell 1) at the right end of grid row 1, neon (cell 19) below it,
    // and iron (cell 65), whose texts leave 24 characters.
    constexpr int kHelium = 1;
    constexpr int kNeon = 19;
    constexpr int kIron = 65;

    QAccessibleInterface* reader(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

    // Counts the announcer's showings: each is one announcement a screen reader speaks.
    class ShowCounter : public QObject {
    public:
        explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
        int shows = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            shows += event->type() == QEvent::Show;
            return false;
        }
    };

    // Save As answers with the name the test gives.
    class SavingDialogs : public QuietDialogs {
    public:
        QString saveFileName(QWidget*, const QString&) override { return saveName; }
        QString saveName;
    };

    class EditorAccessibilityTest : public testing::Test {
    protected:
        void SetUp() override
        {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();
            window.grid()->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([this] { return window.grid()->hasFocus(); }));
        }

        EditorGrid* grid() { return window.grid(); }
        CellLabel* cell(int i) { return grid()->cell(i); }
        Announcer* announcer() { return window.announcer(); }

        SavingDialogs dialogs;
        EditorWindow window { dialogs };
    };

    TEST_F(EditorAccessibilityTest, TheGridIsTheViewersGroupingAndEachMoveGivesOneCellTheFocus)
    {
        QAccessibleInterface* table = reader(grid());
        ASSERT_TRUE(table && table->tableInterface());
        // A grouping, as the viewer's: a reader reads one cell per move, never a whole table row.
        EXPECT_EQ(table->role(), QAccessible::Grouping);
        EXPECT_EQ(table->tableInterface()->rowCount(), kGridRows);
        EXPECT_EQ(table->tableInterface()->cellAt(1, 17)->object(), cell(kHelium));

        // The current cell holds the focus once the grid has it, and it alone.
        ASSERT_TRUE(QTest::qWaitFor([this] { return cell(kHelium)->hasAccessibleFocus(); }));
        EXPECT_EQ(table->focusChild()->object(), cell(kHelium));
        EXPECT_TRUE(reader(cell(kHelium))->state().focused);
        QTest::keyClick(grid(), Qt::Key_Down);
        EXPECT_TRUE(cell(kNeon)->hasAccessibleFocus());
        EXPECT_FALSE(cell(kHelium)->hasAccessibleFocus());
        EXPECT_EQ(table->focusChild()->object(), cell(kNeon));

        // Out of the grid, no cell holds it; back in, the current cell again.
        window.cellPanel()->captionEdit()->setFocus();
        EXPECT_FALSE(cell(kNeon)->hasAccessibleFocus());
        grid()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([this] { return cell(kNeon)->hasAccessibleFocus(); }));

        // A hidden cell says so after its own words, and is not left out.
        QTest::keyClick(grid(), Qt::Key_Up);
        QTest::keyClick(grid(), Qt::Key_Left);
        ASSERT_TRUE(grid()->isCellHidden(grid()->currentCell()));
        QAccessibleInterface* hidden = reader(cell(grid()->currentCell()));
        EXPECT_TRUE(hidden->text(QAccessible::Description).endsWith(QStringLiteral("hidden")));
        EXPECT_FALSE(hidden->state().invisible);
        EXPECT_TRUE(hidden->state().focused);
    }

    TEST_F(EditorAccessibilityTest, AGrownSelectionIsAnnouncedWithItsCountAndAMoveIsNot)
    {
        ShowCounter counter(announcer());
        QTest::keyClick(grid(), Qt::Key_Down);
        EXPECT_EQ(counter.shows, 0) << "a move is said by its cell";
        QTest::keyClick(grid(), Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(counter.shows, 1);
        EXPECT_EQ(announcer()->text(), QStringLiteral("2 cells selected"));
        EXPECT_TRUE(reader(cell(kHelium))->state().selected);
        grid()->selectAll();
        EXPECT_EQ(announcer()->text(), QStringLiteral("216 cells selected"));
        EXPECT_EQ(counter.shows, 2);
    }

    TEST_F(EditorAccessibilityTest, ARefusalAndASaveAreEachAnnouncedOnce)
    {
        ShowCounter counter(announcer());
        grid()->setSelection({ kIron }, kIron);
        QLineEdit* info = window.cellPanel()->quickInfoEdit();
        info->setFocus();
        info->end(false);
        QTest::keyClicks(info, QString(24, u'x'));
        EXPECT_EQ(counter.shows, 0);
        QTest::keyClick(info, Qt::Key_Y);
        EXPECT_EQ(counter.shows, 1);
        EXPECT_TRUE(announcer()->text().startsWith(QStringLiteral("Quick info: 1 character too many.")))
            << announcer()->text().toStdString();

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        dialogs.saveName = dir.filePath(QStringLiteral("class.tbf"));
        ASSERT_TRUE(window.save());
        EXPECT_EQ(counter.shows, 2);
        EXPECT_EQ(announcer()->text(), QStringLiteral("Saved class.tbf"));
        EXPECT_EQ(reader(announcer())->role(), QAccessible::Notification);
        EXPECT_EQ(reader(announcer())->text(QAccessible::Name), QStringLiteral("Saved class.tbf"));
    }

    TEST_F(EditorAccessibilityTest, TheRoomLeftIsInEachTextFieldsDescriptionAndTheContrastInTheColourButtons)
    {
        grid()->setSelection({ kIron }, kIron);
        CellPanel* panel = window.cellPanel();
        for (QWidget* field : { static_cast<QWidget*>(panel->captionEdit()),
                 static_cast<QWidget*>(panel->quickInfoEdit()), panel->dataEdit(1), panel->dataEdit(7) }) {
            SCOPED_TRACE(field->objectName().toStdString());
            EXPECT_EQ(reader(field)->text(QAccessible::Description), QStringLiteral("24 characters left in this cell"));
        }
        // Told without an event on each key: the description changes as the author types.
        panel->quickInfoEdit()->setFocus();
        QTest::keyClicks(panel->quickInfoEdit(), QStringLiteral("ab"));
        EXPECT_EQ(reader(panel->quickInfoEdit())->text(QAccessible::Description),
            QStringLiteral("22 characters left in this cell"));
        EXPECT_EQ(panel->quickInfoEdit()->accessibleDescription(), QString());
        // The bar shows the same for the eye and is not read.
        EXPECT_FALSE(reader(panel->meter())->isValid());

        for (QToolButton* button : { static_cast<QToolButton*>(panel->foreColorButton()),
                 static_cast<QToolButton*>(panel->backColorButton()) }) {
            const QString said = reader(button)->text(QAccessible::Description);
            EXPECT_TRUE(said.startsWith(button->text())) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("contrast ") + panel->contrastLabel()->text()))
                << said.toStdString();
        }
    }

    TEST_F(EditorAccessibilityTest, AOneLineFieldReportsItsWholeSelection)
    {
        grid()->setSelection({ kIron }, kIron);
        QLineEdit* caption = window.cellPanel()->captionEdit();
        caption->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(caption->selectedText(), QStringLiteral("Fe"));
        QAccessibleTextInterface* text = reader(caption)->textInterface();
        ASSERT_TRUE(text);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), QStringLiteral("Fe"));
        EXPECT_EQ(text->characterCount(), 2);
        EXPECT_EQ(text->cursorPosition(), 2);
        EXPECT_EQ(reader(caption)->role(), QAccessible::EditableText);
        EXPECT_TRUE(reader(caption)->state().editable);
    }

    TEST_F(EditorAccessibilityTest, AComboBoxSaysItsLabelAsNameAndItsCurrentTextAsValue)
    {
        QComboBox* kind = window.cellPanel()->kindBox();
        QAccessibleInterface* box = reader(kind);
        EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Kind"));
        EXPECT_EQ(box->text(QAccessible::Value), kind->currentText());
        ASSERT_TRUE(box->textInterface());
        EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), kind->currentText());
        EXPECT_FALSE(kind->currentText().isEmpty());
    }

    TEST_F(EditorAccessibilityTest, TheProblemsListHasNoCurrentRowOutOfTheFocusAndOneInIt)
    {
        ProblemsPanel* problems = window.problemsPanel();
        problems->refresh();
        ASSERT_GT(problems->count(), 0);
        EXPECT_EQ(problems->currentItem(), nullptr);
        problems->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(problems->currentItem());
        EXPECT_EQ(problems->currentRow(), 0);
        QTest::keyClick(problems, Qt::Key_Down);
        const QString row = problems->currentItem()->text();
        // Leaving the list: no current row for a reader to follow; back again: the row it left.
        grid()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(problems->currentItem(), nullptr);
        EXPECT_TRUE(problems->selectedItems().isEmpty());
        // An update while away keeps it so.
        grid()->setSelection({ kIron }, kIron);
        window.cellPanel()->captionEdit()->setFocus();
        QTest::keyClicks(window.cellPanel()->captionEdit(), QStringLiteral("Ne"));
        problems->refresh();
        EXPECT_EQ(problems->currentItem(), nullptr);
        problems->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(problems->currentItem());
        if (!problems->findItems(row, Qt::MatchExactly).isEmpty()) {
            EXPECT_EQ(problems->currentItem()->text(), row);
        }
    }

    TEST_F(EditorAccessibilityTest, MenusAreNamedAsTheBarShowsThemAndItemsSayTheirKeys)
    {
        QMenu* file = window.findChild<QMenu*>(QStringLiteral("menuFile"));
        ASSERT_TRUE(file);
        EXPECT_EQ(reader(file)->text(QAccessible::Name), QStringLiteral("File"));
        auto* save = window.findChild<QAction*>(QStringLiteral("actionSave"));
        ASSERT_TRUE(save);
        QAccessibleInterface* item = nullptr;
        QAccessibleInterface* menu = reader(file);
        for (int i = 0; i < menu->childCount() && !item; ++i)
            if (menu->child(i)->object() == save)
                item = menu->child(i);
        ASSERT_TRUE(item && item->actionInterface());
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Save"));
        // Mnemonic, path, accelerator: the reader speaks the third.
        const QStringList keys
            = item->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(keys.join(u';'), QStringLiteral(";;Ctrl+S"));
        EXPECT_EQ(item->parent()->object(), file);
    }

    TEST_F(EditorAccessibilityTest, EveryStopOfTheTabChainHasAName)
    {
        QStringList unnamed;
        int stops = 0;
        QWidget* start = grid();
        QWidget* w = start;
        do {
            // A focus proxy (a spin box's line) is read as the control it stands for.
            const bool proxy = w->focusProxy() || (w->parentWidget() && w->parentWidget()->focusProxy() == w)
                || qobject_cast<QAbstractSpinBox*>(w->parentWidget());
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == &window
                && !proxy) {
                ++stops;
                QAccessibleInterface* face = reader(w);
                if (face && face->isValid() && face->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w && w != start);
        EXPECT_GT(stops, 15);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    }

} // namespace
} // namespace tabulo::test
