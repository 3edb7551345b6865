// The Problems list on the real window, headless: each kind of finding in the author's words, naming
// cells by caption or place; warnings first with the style's warning icon; notes only on request; the
// dock's title counting the warnings; rows that stay kept in place; a row's cells selected on Enter.

#include "cell_panel.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "problems_panel.h"
#include "qt_printing.h"
#include "quiet_dialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // In the bundled table, grid row 4 from column 8 leftwards: iron, manganese, chromium.
    constexpr int kIron = 65;
    constexpr int kManganese = 66;
    constexpr int kChromium = 67;

    using NoDialogs = QuietDialogs;

    // What the file format would say, and an author would not: record numbers, field keys, bytes.
    const QRegularExpression kFileTerms(QStringLiteral("record|Data\\(|QuickInfo|ForeColor|BackColor|Symbol|"
                                                       "AuthorName|CreatedOn|ExtraText|Hidden|byte|Windows-1252|"
                                                       "0x|cell \\d"));

    // Collects each row's text in display order, so a whole list can be compared or printed in a
    // failure message.
    QStringList rows(const QListWidget* list)
    {
        QStringList out;
        for (int r = 0; r < list->count(); ++r)
            out << list->item(r)->text();
        return out;
    }

    // Icons are compared as 16×16 images because QIcon has no value equality; two icons match when
    // they render the same pixels at that size.
    QImage iconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

    class ProblemsPanelTest : public testing::Test {
    protected:
        void SetUp() override
        {
            // The window must be shown and exposed before the tests use focus, mouse clicks and
            // visual rectangles, because each depends on real geometry.
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // The wait ends once warningCount() is no longer negative, which the message ties to
            // the first check having run. Every test reads rows that this check filled.
            ASSERT_TRUE(QTest::qWaitFor([this] { return list()->warningCount() >= 0; })) << "the first check";
        }

        EditorDocument& doc() { return window.document(); }
        ProblemsPanel* list() { return window.problemsPanel(); }
        QCheckBox* showNotes() { return window.findChild<QCheckBox*>(QStringLiteral("showNotes")); }
        QString dockTitle() { return window.findChild<QDockWidget*>(QStringLiteral("problemsDock"))->windowTitle(); }
        // Matches the whole row text exactly and returns the first match, or null when no row has
        // that text; several tests assert on that null.
        QListWidgetItem* row(const QString& text)
        {
            const QList<QListWidgetItem*> found = list()->findItems(text, Qt::MatchExactly);
            return found.isEmpty() ? nullptr : found.first();
        }
        // A row fails when it contains any term in kFileTerms. "cell \d" only catches "cell"
        // followed by a space and a digit, so "the cell is visible" still passes.
        void expectAuthorsWords()
        {
            for (const QString& text : rows(list()))
                EXPECT_FALSE(text.contains(kFileTerms)) << text.toStdString();
        }

        // Declared before window because members are built in declaration order, and the window's
        // constructor takes this object by reference.
        NoDialogs dialogs;
        EditorWindow window { dialogs };
    };

    struct ProblemCase {
        const char* name;
        // The edit returns no value when it succeeds; the test asserts that, so any returned
        // string counts as a failure.
        std::function<std::optional<QString>(EditorDocument&)> edit;
        QString row; // the whole row
        QList<int> cells; // what Enter on it selects; none for the by-line
        bool note = false;
    };
    // Lets GoogleTest print a case by its name in failure messages instead of dumping its fields.
    void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

    std::function<std::optional<QString>(EditorDocument&)> editCell(int cell, std::function<void(CellContent&)> edit)
    {
        // Captures the cell and the edit by value, so the returned function stays usable after
        // editCell returns. Each call goes through editCells as one Cells edit named "Edit".
        return [cell, edit](
                   EditorDocument& d) { return d.editCells({ cell }, Field::Cells, QStringLiteral("Edit"), edit); };
    }

    // Clears the quick info and every data row from 1 to kPropertyRows. Together with an empty
    // symbol, this leaves a cell that is visible but has nothing to show.
    void emptyTexts(CellContent& c)
    {
        c.record.QuickInfo.clear();
        for (int row = 1; row <= kPropertyRows; ++row)
            c.record.Data(row).clear();
    }

    const ProblemCase kProblemCases[] = {
        // 4.48 : 1 is below the threshold: it must not read as 4.5.
        { "LowContrast",
            editCell(kIron,
                [](CellContent& c) {
                    c.record.ForeColor = 0x777777;
                    c.record.BackColor = 0xFFFFFF;
                }),
            QStringLiteral("Fe: the text is hard to read on its background (contrast 4.4 : 1, needs 4.5 : 1)"),
            { kIron } },
        { "CharacterInAText", editCell(kIron, [](CellContent& c) { c.record.Data(2) = QStringLiteral("55.8\u0090"); }),
            QStringLiteral("Fe, Relative Atomic Mass: the character U+0090 cannot be stored in a table file"),
            { kIron } },
        { "CharacterInTheByLine",
            [](EditorDocument& d) {
                // The by-line is edited through its own record rather than a cell. Because this
                // case lists no cells, Enter on its row is expected to select cell 1.
                return d.editByLine(Field::AuthorName, QStringLiteral("Author"),
                    [](FileInfoRecord& r) { r.AuthorName = QStringLiteral("A\u009D"); });
            },
            QStringLiteral("By-line, Author: the character U+009D cannot be stored in a table file"), {} },
        { "EmptyQuickInfo", editCell(kManganese, [](CellContent& c) { c.record.QuickInfo.clear(); }),
            QStringLiteral("Mn: the quick info is empty"), { kManganese } },
        // With no caption, the place names the cell.
        { "VisibleButEmpty",
            editCell(kManganese,
                [](CellContent& c) {
                    emptyTexts(c);
                    // With the symbol empty, no caption is left, so the row must name manganese by
                    // its place, column 7.
                    c.record.Symbol = TaggedValue::text(QString());
                }),
            QStringLiteral("grid row 4, column 7: the cell is visible but empty"), { kManganese } },
        { "HiddenWithTexts", editCell(kChromium, [](CellContent& c) { c.record.Hidden = -1; }),
            QStringLiteral("Cr: the cell is hidden but still holds texts"), { kChromium } },
        // One row for all the cells that show the caption, named by place as the eye reads them.
        { "SameCaption",
            [](EditorDocument& d) {
                // Giving manganese and chromium iron's caption "Fe" makes three cells share it.
                // One row lists them by column, 6, 7, 8, and Enter must make chromium (column 6)
                // current.
                return d.editCells({ kManganese, kChromium }, Field::Caption, QStringLiteral("Caption"),
                    [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Fe")); });
            },
            QStringLiteral(
                "grid row 4, column 6, grid row 4, column 7 and grid row 4, column 8: the same caption \"Fe\""),
            { kChromium, kManganese, kIron } },
        // Iron's record takes 195 of its 219 bytes.
        { "NearlyFull", editCell(kIron, [](CellContent& c) { c.record.Data(8) += QString(14, u'x'); }),
            QStringLiteral("Fe: nearly full, 10 characters left"), { kIron }, true },
        { "NearlyFullToTheLastCharacter",
            editCell(kIron, [](CellContent& c) { c.record.Data(8) += QString(23, u'x'); }),
            QStringLiteral("Fe: nearly full, 1 character left"), { kIron }, true },
        { "Full", editCell(kIron, [](CellContent& c) { c.record.Data(8) += QString(24, u'x'); }),
            QStringLiteral("Fe: full, no characters left"), { kIron }, true },
    };

    // Runs the fixture once per ProblemCase, so each case gets a fresh window and document.
    class ProblemRows : public ProblemsPanelTest, public testing::WithParamInterface<ProblemCase> { };

    TEST_P(ProblemRows, SayWhatIsWrongInTheAuthorsWordsAndSelectTheCellsOnEnter)
    {
        const ProblemCase& c = GetParam();
        // Establishes that the expected row can only come from this case's edit.
        ASSERT_FALSE(row(c.row)) << "the bundled table has no such problem";
        // The fullness cases rely on this figure. Iron starts at 195 of 219 bytes, so adding 14
        // characters leaves 10, adding 23 leaves 1, and adding 24 leaves none, assuming one byte
        // per 'x'.
        ASSERT_EQ(doc().recordBytes(kIron), 195);
        ASSERT_FALSE(c.edit(doc()));
        // Refreshes directly instead of waiting for the delayed check that follows a change.
        list()->refresh();
        if (c.note) {
            EXPECT_FALSE(row(c.row)) << "notes are hidden at first";
            // The notes checkbox starts unchecked, so a note row only appears after this click.
            showNotes()->click();
        }
        QListWidgetItem* item = row(c.row);
        ASSERT_TRUE(item) << testing::PrintToString(rows(list()));
        // A warning row must carry true in kWarningRole and "Warning" as its accessible
        // description; a note row carries false and "Note", with the information icon.
        EXPECT_EQ(item->data(ProblemsPanel::kWarningRole), QVariant(!c.note));
        EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), c.note ? u"Note" : u"Warning");
        const QIcon icon
            = list()->style()->standardIcon(c.note ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning);
        EXPECT_EQ(iconImage(item->icon()), iconImage(icon));
        expectAuthorsWords();

        // By keyboard, the row and Enter; by mouse, a double-click on it.
        QList<int> cells = c.cells.isEmpty() ? QList<int> { 1 } : c.cells;
        // Both lists are sorted so that only membership is compared; reading order is checked
        // separately through the current cell.
        std::sort(cells.begin(), cells.end());
        const std::function<void()> activations[] = {
            [this, item] {
                list()->setFocus();
                list()->setCurrentItem(item);
                QTest::keyClick(list(), Qt::Key_Return);
            },
            [this, item] {
                list()->scrollToItem(item);
                const QPoint at = list()->visualItemRect(item).center();
                // As a mouse sends it: a click, then the second press as a double-click, its release.
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
                // mouseDClick sends the second press as a double-click event.
                QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
                // The release completes that second press, so no button is left held down before
                // the next step.
                QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, at);
            },
        };
        for (const auto& activate : activations) {
            // Before each activation, the selection is reset to cell 1 alone, so the keyboard and
            // mouse paths start from the same state.
            window.grid()->setSelection({ 1 }, 1);
            activate();
            QList<int> selected = window.grid()->selection();
            std::sort(selected.begin(), selected.end());
            EXPECT_EQ(selected, cells);
            // For SameCaption, the first listed cell is chromium (67), the leftmost of the three,
            // not iron, the cell that first held the caption.
            EXPECT_EQ(window.grid()->currentCell(), c.cells.isEmpty() ? 1 : c.cells.first())
                << "the first, as one reads";
        }

        // A single undo must revert the case's edit. After a refresh, the row is gone again.
        doc().undoStack()->undo();
        list()->refresh();
        EXPECT_FALSE(row(c.row));
    }

    // Uses each case's name as the test name, so names must be unique and made only of letters,
    // digits and underscores.
    INSTANTIATE_TEST_SUITE_P(Editor, ProblemRows, testing::ValuesIn(kProblemCases),
        [](const testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

    // The bundled table has no warnings and a few dozen notes; a teacher's two real warnings stand out.
    TEST_F(ProblemsPanelTest, WarningsComeFirstNotesOnlyOnRequestAndTheTitleCountsTheWarnings)
    {
        // With no warnings, the list shows a single "No warnings" row, and the title counts zero.
        EXPECT_EQ(dockTitle(), QStringLiteral("Problems (0)"));
        EXPECT_EQ(rows(list()), QStringList { QStringLiteral("No warnings") });
        ASSERT_FALSE(showNotes()->isChecked());

        // Chlorine's caption on bromine, below it; iodine's text as pale as its background. In the file's
        // order, iodine comes after arsenic, which is nearly full.
        constexpr int kChlorine = 38;
        constexpr int kBromine = 56;
        constexpr int kIodine = 74;
        ASSERT_EQ(doc().cell(kChlorine).Symbol.textPayload(), QStringLiteral("Cl"));
        ASSERT_EQ(doc().cell(kBromine).Symbol.textPayload(), QStringLiteral("Br"));
        ASSERT_EQ(doc().cell(kIodine).Symbol.textPayload(), QStringLiteral("I"));
        // editCell returns a function, which is called straight away on the document. Bromine now
        // shows "Cl", the same caption as chlorine above it.
        ASSERT_FALSE(editCell(
            kBromine, [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Cl")); })(doc()));
        ASSERT_FALSE(editCell(kIodine, [](CellContent& c) {
            c.record.ForeColor = 0xC0C0C0;
            c.record.BackColor = 0xFFFFFF;
        })(doc()));
        list()->refresh();
        const QStringList warnings = rows(list());
        ASSERT_EQ(warnings.size(), 2) << testing::PrintToString(warnings);
        EXPECT_EQ(
            warnings.at(0), QStringLiteral("grid row 3, column 17 and grid row 4, column 17: the same caption \"Cl\""));
        // Only the start of the text is fixed, because the test does not pin down the contrast
        // figure these colours produce.
        EXPECT_TRUE(
            warnings.at(1).startsWith(QStringLiteral("I: the text is hard to read on its background (contrast ")))
            << warnings.at(1).toStdString();
        EXPECT_EQ(dockTitle(), QStringLiteral("Problems (2)"));

        showNotes()->click();
        ASSERT_GT(list()->count(), 2);
        const QImage warningIcon = iconImage(list()->style()->standardIcon(QStyle::SP_MessageBoxWarning));
        for (int r = 0; r < list()->count(); ++r) {
            const QListWidgetItem* item = list()->item(r);
            // Once notes are shown, exactly the first two rows are warnings. Every later row must
            // be a note about room left in a record, ending in "character left" or "characters
            // left".
            EXPECT_EQ(item->data(ProblemsPanel::kWarningRole).toBool(), r < 2) << item->text().toStdString();
            EXPECT_EQ(iconImage(item->icon()) == warningIcon, r < 2) << item->text().toStdString();
            if (r >= 2) {
                EXPECT_TRUE(item->text().contains(QRegularExpression(QStringLiteral("characters? left$"))))
                    << item->text().toStdString();
            }
        }
        // Showing notes only appends rows; the two warnings keep their order at the top.
        EXPECT_EQ(rows(list()).mid(0, 2), warnings);
        EXPECT_EQ(dockTitle(), QStringLiteral("Problems (2)")) << "notes are not counted";
        expectAuthorsWords();

        // Unchecking hides the notes again, leaving exactly the two warnings.
        showNotes()->click();
        EXPECT_EQ(rows(list()), warnings);
    }

    // A check runs a moment after each change, while the author types: it must leave the rows that stay
    // as they are (nothing to read again) and never take the keyboard.
    TEST_F(ProblemsPanelTest, ARefreshKeepsTheRowsThatStayAndNeverTakesTheFocus)
    {
        showNotes()->click();
        // Row 5 only exists with notes shown, which is why the checkbox is clicked first; the
        // bundled notes give enough rows.
        list()->setCurrentRow(5);
        QListWidgetItem* const current = list()->currentItem();
        // Item pointers are recorded, so the test can later tell whether a refresh kept an item or
        // replaced it with a new one with the same text.
        QSet<QListWidgetItem*> before;
        for (int r = 0; r < list()->count(); ++r)
            before << list()->item(r);

        // Clicking manganese in the grid makes the cell panel edit that cell, so the deletion
        // below empties manganese's quick info.
        QTest::mouseClick(window.grid(), Qt::LeftButton, {}, cellRect(kManganese).center());
        QLineEdit* quickInfo = window.cellPanel()->quickInfoEdit();
        quickInfo->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([quickInfo] { return quickInfo->hasFocus(); }));
        quickInfo->selectAll();
        // Deleting the text is an ordinary change, so the check runs on its own after a delay; the
        // wait below allows up to five seconds.
        QTest::keyClick(quickInfo, Qt::Key_Delete);
        const QString empty = QStringLiteral("Mn: the quick info is empty");
        ASSERT_TRUE(QTest::qWaitFor([this, &empty] { return row(empty) != nullptr; }, 5000));
        // The check must not move the keyboard focus out of the field the author is typing in.
        EXPECT_TRUE(quickInfo->hasFocus());
        // Exactly one row is added, and every other row must be the same item object as before the
        // change.
        EXPECT_EQ(list()->count(), before.size() + 1);
        for (int r = 0; r < list()->count(); ++r) {
            if (list()->item(r)->text() != empty) {
                EXPECT_TRUE(before.contains(list()->item(r))) << list()->item(r)->text().toStdString();
            }
        }
        EXPECT_EQ(list()->currentItem(), current);

        // A check that finds what the last one found changes nothing at all.
        QSignalSpy changed(list()->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(list()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list()->model(), &QAbstractItemModel::rowsRemoved);
        list()->refresh();
        EXPECT_EQ(changed.count() + inserted.count() + removed.count(), 0);
        EXPECT_EQ(list()->currentItem(), current);
    }

    // An emptied quick info is a warning, so the title counts it. Typing text back in must remove
    // the row and return the count to zero, and the check follows the typing without an explicit
    // refresh.
    TEST_F(ProblemsPanelTest, FollowTheAuthorsTyping)
    {
        QTest::mouseClick(window.grid(), Qt::LeftButton, {}, cellRect(kIron).center());
        QLineEdit* quickInfo = window.cellPanel()->quickInfoEdit();
        quickInfo->setFocus();
        quickInfo->selectAll();
        QTest::keyClick(quickInfo, Qt::Key_Delete);
        const QString empty = QStringLiteral("Fe: the quick info is empty");
        EXPECT_TRUE(QTest::qWaitFor([this, &empty] { return row(empty) != nullptr; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([this] { return dockTitle() == u"Problems (1)"; }, 5000))
            << dockTitle().toStdString();
        // Typing into the emptied field fills the quick info again, which clears the warning on
        // the next delayed check.
        QTest::keyClicks(quickInfo, QStringLiteral("Iron"));
        EXPECT_TRUE(QTest::qWaitFor([this, &empty] { return row(empty) == nullptr; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([this] { return dockTitle() == u"Problems (0)"; }, 5000))
            << dockTitle().toStdString();
    }

} // namespace
} // namespace tabulo::test
