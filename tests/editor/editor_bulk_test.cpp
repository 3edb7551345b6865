// Bulk edits on the real window, headless: Select Similar, moving cells by dragging, the clipboard's
// round trips and refusals, and the Problems list. Each edit is one undo step.

#include "cell_clipboard.h"
#include "cell_panel.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "mod_elements.h"
#include "problems_panel.h"
#include "qt_printing.h"
#include "spreadsheet_text.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // In the bundled table, grid row 4 from column 8 leftwards: iron, manganese, chromium.
    constexpr int kIron = 65;
    constexpr int kManganese = 66;
    constexpr int kChromium = 67;

    class QuietDialogs : public EditorDialogs {
    public:
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        NewChoice askNewTable(QWidget*) override { return NewChoice::Cancel; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override { return {}; }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        void showError(QWidget*, const QString&, const QString& text) override { errors << text; }
        QStringList errors;
    };

    class EditorBulkTest : public testing::Test {
    protected:
        void SetUp() override
        {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }

        EditorDocument& doc() { return window.document(); }
        int steps() { return doc().undoStack()->count(); }
        QString caption(int cell) { return doc().cell(cell).Symbol.textPayload(); }
        QList<CellContent> contents(const QList<int>& cells)
        {
            QList<CellContent> out;
            for (int i : cells)
                out << doc().content(i);
            return out;
        }

        void drag(int from, int to)
        {
            EditorGrid* grid = window.grid();
            QTest::mousePress(grid, Qt::LeftButton, {}, cellRect(from).center());
            for (const QPoint at : { cellRect(from).center() + QPoint(8, 0), cellRect(to).center() }) {
                QMouseEvent move(QEvent::MouseMove, QPointF(at), grid->mapToGlobal(QPointF(at)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(grid, &move);
            }
            QTest::mouseRelease(grid, Qt::LeftButton, {}, cellRect(to).center());
        }

        QuietDialogs dialogs;
        EditorWindow window { dialogs };
    };

    QAction* action(QWidget& window, const char* name)
    {
        auto* a = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_TRUE(a) << name;
        return a;
    }

    TEST_F(EditorBulkTest, SelectSimilarTakesEveryCellOfTheBackgroundAndRecoloursThemInOneStep)
    {
        window.grid()->setSelection({ 19 }, 19); // neon
        action(window, "actionSelectSimilar")->trigger();
        // The noble gases and their legend cell.
        const QList<int> nobleGases { 1, 19, 37, 55, 73, 91, 186 };
        EXPECT_EQ(window.grid()->selection(), nobleGases);
        EXPECT_EQ(window.grid()->currentCell(), 19);

        window.cellPanel()->setColor(Field::BackColor, 0x00FF00);
        EXPECT_EQ(steps(), 1);
        for (int i : nobleGases)
            EXPECT_EQ(doc().cell(i).BackColor, 0x00FF00) << i;
        EXPECT_EQ(doc().cell(kIron).BackColor, 0x00C0C0FF);
        doc().undoStack()->undo();
        for (int i : nobleGases)
            EXPECT_EQ(doc().cell(i).BackColor, 0x00FFFFC0) << i;
    }

    TEST_F(EditorBulkTest, DraggingMovesTheRecordsSwapsWhereTheyOverlapAndUndoesInOneStep)
    {
        const QList<CellContent> before = contents({ kIron, kManganese, kChromium });
        const QRect ironPlace = window.grid()->cell(kIron)->geometry();

        // Iron and manganese, one column to the left: chromium, displaced, takes the place left behind.
        window.grid()->setSelection({ kIron, kManganese }, kIron);
        drag(kIron, kManganese);
        EXPECT_EQ(caption(kManganese), QStringLiteral("Fe"));
        EXPECT_EQ(caption(kChromium), QStringLiteral("Mn"));
        EXPECT_EQ(caption(kIron), QStringLiteral("Cr"));
        EXPECT_EQ(contents({ kManganese, kChromium, kIron }), before);
        EXPECT_EQ(window.grid()->selection(), (QList<int> { kManganese, kChromium }));
        EXPECT_EQ(window.grid()->cell(kIron)->geometry(), ironPlace) << "the layout stays";
        EXPECT_EQ(window.grid()->cell(kManganese)->caption(), QStringLiteral("Fe"));
        EXPECT_EQ(steps(), 1);

        doc().undoStack()->undo();
        EXPECT_EQ(contents({ kIron, kManganese, kChromium }), before);
        EXPECT_EQ(window.grid()->cell(kIron)->caption(), QStringLiteral("Fe"));

        // One cell onto another: the two swap. A click on a selected cell without a drag moves nothing.
        window.grid()->setSelection({ kIron }, kIron);
        drag(kIron, kChromium);
        EXPECT_EQ(caption(kChromium), QStringLiteral("Fe"));
        EXPECT_EQ(caption(kIron), QStringLiteral("Cr"));
        EXPECT_EQ(caption(kManganese), QStringLiteral("Mn"));
        EXPECT_EQ(steps(), 1);
        QTest::mouseClick(window.grid(), Qt::LeftButton, {}, cellRect(kChromium).center());
        EXPECT_EQ(steps(), 1);

        // Past the grid's edge there is nowhere to go: cell 1 is the rightmost of its row.
        EXPECT_TRUE(EditorGrid::moveTargets({ 1, 2 }, 2, 1).isEmpty());
        EXPECT_EQ(EditorGrid::moveTargets({ 1, 2 }, 1, 19), (QList<int> { 19, 20 })) << "one row down";
    }

    TEST_F(EditorBulkTest, CopyPutsCsvRowsAndTheEditorsOwnTypeOnTheClipboardAndCutPasteRestoresThem)
    {
        const QList<CellContent> before = contents({ kIron, kManganese });
        window.grid()->setSelection({ kIron, kManganese }, kIron);
        action(window, "actionCopy")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(data);
        const QStringList lines = data->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << data->text().toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Cell,Place,Symbol,Symbol type,Hidden,ForeColor,BackColor")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("65,\"grid row 4, column 8\",Fe,8,0,#000000,#FFC0C0,")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("66,\"grid row 4, column 7\",Mn,8,")));
        EXPECT_EQ(QString::fromUtf8(data->data(kCellsMimeType)), data->text());

        action(window, "actionCut")->trigger();
        EXPECT_EQ(contents({ kIron, kManganese }), QList<CellContent>(2, CellContent { resetCell(), {} }));
        EXPECT_EQ(steps(), 1);

        // Elsewhere, from one selected cell on.
        window.grid()->setSelection({ 100 }, 100);
        ASSERT_TRUE(window.pasteCells()) << dialogs.errors.join(u'\n').toStdString();
        EXPECT_EQ(contents({ 100, 101 }), before);
        EXPECT_EQ(window.grid()->selection(), (QList<int> { 100, 101 }));
        EXPECT_EQ(steps(), 2);
        doc().undoStack()->undo();
        doc().undoStack()->undo();
        EXPECT_EQ(contents({ kIron, kManganese }), before);
    }

    struct PasteCase {
        const char* name;
        std::function<QString(const QString& copied)> text; // from the rows of iron and manganese
        QList<int> selection;
        QString refusal; // a part of it; empty: pasted into the selection
    };
    void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

    QString withoutHeader(const QString& text) { return text.mid(text.indexOf(QStringLiteral("\r\n")) + 2); }

    const PasteCase kPasteCases[] = {
        { "WithTheHeaderRow", [](const QString& t) { return t; }, { 10, 200 }, {} },
        { "WithoutTheHeaderRow", withoutHeader, { 10, 200 }, {} },
        { "TabsAsFromASpreadsheet", spreadsheetText, { 10, 200 }, {} },
        { "TabsWithoutTheHeaderRow", [](const QString& t) { return spreadsheetText(withoutHeader(t)); }, { 10, 200 },
            {} },
        { "ARowThatDoesNotFit",
            [](const QString& t) {
                return QString(t).replace(
                    QStringLiteral(",Mn,8,0,"), QStringLiteral(",%1,8,0,").arg(QString(190, u'M')));
            },
            { 10, 200 }, QStringLiteral("line 3, column \"Symbol\"") },
        { "AColourTheViewerRefuses",
            [](const QString& t) {
                return withoutHeader(t).replace(QStringLiteral("#FFC0C0"), QStringLiteral("0x7F000000"));
            },
            { 10, 200 },
            QStringLiteral(
                "line 1: Background colour of the cell at grid row 1, column 9: colour 0x7F000000 is neither") },
        { "MoreRowsThanSelectedCells", [](const QString& t) { return t; }, { 10, 11, 12 },
            QStringLiteral("2 rows do not fit 3 selected cells") },
        { "PastTheLastCell", [](const QString& t) { return t; }, { kCellCount },
            QStringLiteral("2 rows do not fit: the grid has room for 1 from cell 216 (18) on") },
        { "PastTheLastCellFromFurtherBack", [](const QString& t) { return t + withoutHeader(t); }, { kCellCount - 2 },
            QStringLiteral("4 rows do not fit: the grid has room for 3 from cell 214 (16) on") },
    };

    class EditorPaste : public EditorBulkTest, public testing::WithParamInterface<PasteCase> { };

    TEST_P(EditorPaste, FillsTheSelectedCellsInOrderOrRefusesAndChangesNothing)
    {
        const QList<CellContent> copied = contents({ kIron, kManganese });
        window.grid()->setSelection({ kIron, kManganese }, kIron);
        window.copyCells();
        auto* data = new QMimeData;
        data->setText(GetParam().text(QGuiApplication::clipboard()->text()));
        QGuiApplication::clipboard()->setMimeData(data);

        const QList<int> selection = GetParam().selection;
        const QList<CellContent> before = contents(selection);
        window.grid()->setSelection(selection, selection.first());
        const bool pasted = window.pasteCells();
        if (GetParam().refusal.isEmpty()) {
            ASSERT_TRUE(pasted) << dialogs.errors.join(u'\n').toStdString();
            EXPECT_EQ(contents(selection), copied);
            EXPECT_EQ(steps(), 1);
        } else {
            EXPECT_FALSE(pasted);
            ASSERT_EQ(dialogs.errors.size(), 1);
            EXPECT_TRUE(dialogs.errors.first().contains(GetParam().refusal)) << dialogs.errors.first().toStdString();
            EXPECT_EQ(contents(selection), before);
            EXPECT_EQ(steps(), 0);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Editor, EditorPaste, testing::ValuesIn(kPasteCases),
        [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

    // ----------------------------------------------------------------------------------------------

    struct ProblemCase {
        const char* name;
        int cell;
        std::function<void(CellContent&)> edit;
        QString row; // the row that names the cell, a part of it
    };
    void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

    const ProblemCase kProblemCases[] = {
        { "LowContrast", kIron, [](CellContent& c) { c.record.ForeColor = 0xA0A0A0; },
            QStringLiteral("cell 65 (Fe), ForeColor: text 0x00A0A0A0 on 0x00C0C0FF contrasts 1.") },
        { "NoWindows1252Character", kIron, [](CellContent& c) { c.record.Data(2) = QStringLiteral("55.8\u0090"); },
            QStringLiteral("cell 65 (Fe), Data(2): holds U+0090, a character Windows-1252 has none for") },
        { "EmptyQuickInfo", kManganese, [](CellContent& c) { c.record.QuickInfo.clear(); },
            QStringLiteral("cell 66 (Mn), QuickInfo: visible, but its quick info is empty") },
        { "HiddenWithTexts", kChromium, [](CellContent& c) { c.record.Hidden = -1; },
            QStringLiteral("cell 67 (Cr), Hidden: hidden, but still holds a quick info or texts") },
        { "NearlyFull", kIron,
            [](CellContent& c) {
                // Iron's record takes 195 bytes: 14 more leave 10.
                c.record.Data(8) += QStringLiteral("12345678901234");
            },
            QStringLiteral("Note: cell 65 (Fe), QuickInfo: the record is nearly full: 209 of its 219 bytes used") },
    };

    class EditorProblems : public EditorBulkTest, public testing::WithParamInterface<ProblemCase> { };

    TEST_P(EditorProblems, ListTheCheckFindingsNameTheCellAndSelectItOnActivation)
    {
        ProblemsPanel* list = window.problemsPanel();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->accessibleName(), QStringLiteral("Problems"));
        EXPECT_NE(list->focusPolicy() & Qt::TabFocus, 0);
        const auto rowFor = [list](const QString& text) -> QListWidgetItem* {
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->text().contains(text))
                    return list->item(r);
            return nullptr;
        };
        const ProblemCase& c = GetParam();
        ASSERT_FALSE(rowFor(c.row)) << "the bundled table has no such problem";
        if (c.cell == kIron) {
            EXPECT_EQ(doc().recordBytes(kIron), 195);
        }

        ASSERT_FALSE(doc().editCells({ c.cell }, Field::Cells, QStringLiteral("Edit"), c.edit));
        // Updated a moment after the change.
        QTRY_VERIFY_WITH_TIMEOUT(rowFor(c.row), 5000);
        EXPECT_EQ(rowFor(c.row)->data(ProblemsPanel::kCellRole).toInt(), c.cell);

        // By keyboard: the row, then Enter.
        window.grid()->setSelection({ 1 }, 1);
        list->setFocus();
        list->setCurrentItem(rowFor(c.row));
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(window.grid()->selection(), QList<int> { c.cell });

        doc().undoStack()->undo();
        QTRY_VERIFY_WITH_TIMEOUT(!rowFor(c.row), 5000);
    }

    INSTANTIATE_TEST_SUITE_P(Editor, EditorProblems, testing::ValuesIn(kProblemCases),
        [](const testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

    TEST_F(EditorBulkTest, ProblemsFollowTheAuthorsTyping)
    {
        ProblemsPanel* list = window.problemsPanel();
        QTest::mouseClick(window.grid(), Qt::LeftButton, {}, cellRect(kIron).center());
        QLineEdit* quickInfo = window.cellPanel()->quickInfoEdit();
        quickInfo->setFocus();
        quickInfo->selectAll();
        QTest::keyClick(quickInfo, Qt::Key_Delete);
        const QString empty = QStringLiteral("cell 65 (Fe), QuickInfo: visible, but its quick info is empty");
        QTRY_VERIFY_WITH_TIMEOUT(!list->findItems(empty, Qt::MatchContains).isEmpty(), 5000);
        QTest::keyClicks(quickInfo, QStringLiteral("Iron"));
        QTRY_VERIFY_WITH_TIMEOUT(list->findItems(empty, Qt::MatchContains).isEmpty(), 5000);
    }

} // namespace
} // namespace tabulo::test
