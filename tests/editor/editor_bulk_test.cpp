// Bulk edits on the real window, headless: Select Similar and Same Kind, whole columns and rows,
// moving cells by dragging, the clipboard's round trips, shapes and refusals.
// Each edit is one undo step.

#include "cell_clipboard.h"
#include "cell_panel.h"
#include "csv_source.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "mod_elements.h"
#include "qt_printing.h"
#include "quiet_dialogs.h"
#include "spreadsheet_text.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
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
        const QList<CellContent> before = contents({ kManganese, kIron });
        window.grid()->setSelection({ kIron, kManganese }, kIron);
        action(window, "actionCopy")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(data);
        // In screen order: manganese stands left of iron.
        const QStringList lines = data->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << data->text().toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Cell,Place,Symbol,Symbol type,Hidden,ForeColor,BackColor")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("66,\"grid row 4, column 7\",Mn,8,")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("65,\"grid row 4, column 8\",Fe,8,0,#000000,#FFC0C0,")));
        EXPECT_EQ(QString::fromUtf8(data->data(kCellsMimeType)), data->text());

        action(window, "actionCut")->trigger();
        EXPECT_EQ(contents({ kIron, kManganese }), QList<CellContent>(2, CellContent { resetCell(), {} }));
        EXPECT_EQ(steps(), 1);

        // Elsewhere, from one selected cell on, side by side as they stood: grid row 6, columns 9 and 10.
        window.grid()->setSelection({ 100 }, 100);
        ASSERT_TRUE(window.pasteCells()) << dialogs.errors.join(u'\n').toStdString();
        EXPECT_EQ(contents({ 100, 99 }), before);
        EXPECT_EQ(window.grid()->selection(), (QList<int> { 99, 100 }));
        EXPECT_EQ(steps(), 2);
        doc().undoStack()->undo();
        doc().undoStack()->undo();
        EXPECT_EQ(contents({ kManganese, kIron }), before);
    }

    int at(int row, int column) { return cellAtPlace({ row, column }); }
    QList<int> cellsAt(const QList<CellPlace>& places)
    {
        QList<int> cells;
        for (const CellPlace& p : places)
            cells << cellAtPlace(p);
        return cells;
    }

    // A refusal about the grid names places as the author reads them, never a record or a cell number.
    bool inPlainWords(const QString& message)
    {
        return !message.contains(QRegularExpression(QStringLiteral("record|cell \\d|Data\\(")));
    }

    // In the bundled table: Fe, Co, Ni side by side in grid row 4; Li, Na, K down column 1; B, Al, Si
    // and C an L of grid rows 2 and 3 at columns 13 and 14. Grid rows 8 to 10 start with empty cells.
    const QList<CellPlace> kFeCoNi { { 4, 7 }, { 4, 8 }, { 4, 9 } };
    const QList<CellPlace> kLiNaK { { 2, 0 }, { 3, 0 }, { 4, 0 } };
    const QList<CellPlace> kBAlSi { { 2, 12 }, { 3, 12 }, { 3, 13 } };
    const QList<CellPlace> kCAlSi { { 2, 13 }, { 3, 12 }, { 3, 13 } };

    struct ShapeCase {
        const char* name;
        QList<CellPlace> copied;
        QList<CellPlace> selection; // where the paste goes
        QList<CellPlace> landing; // each copied cell's new place; empty: refused
        QString refusal; // a part of it
    };
    void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

    const ShapeCase kShapeCases[] = {
        { "ARow", kFeCoNi, { { 8, 0 } }, { { 8, 0 }, { 8, 1 }, { 8, 2 } }, {} },
        { "AColumn", kLiNaK, { { 8, 5 } }, { { 8, 5 }, { 9, 5 }, { 10, 5 } }, {} },
        { "AnLShape", kBAlSi, { { 8, 1 } }, { { 8, 1 }, { 9, 1 }, { 9, 2 } }, {} },
        // The block's top-left corner is no copied cell: the target's corner stays as it is.
        { "AnLShapeOpenAtItsCorner", kCAlSi, { { 8, 3 } }, { { 8, 4 }, { 9, 3 }, { 9, 4 } }, {} },
        { "FromASelectionsTopLeftCorner", kFeCoNi, { { 9, 5 }, { 10, 3 }, { 9, 8 } }, { { 9, 3 }, { 9, 4 }, { 9, 5 } },
            {} },
        { "IntoTheTopRow", kFeCoNi, { { 0, 15 } }, { { 0, 15 }, { 0, 16 }, { 0, 17 } }, {} },
        { "PastTheRightEdge", kFeCoNi, { { 8, 16 } }, {},
            QStringLiteral("do not fit from grid row 8, column 17: they would run past the grid's right edge") },
        { "PastTheRightEdgeFromASelection", kFeCoNi, { { 8, 17 }, { 8, 16 } }, {},
            QStringLiteral("from grid row 8, column 17: they would run past the grid's right edge") },
        { "PastTheBottomEdge", kLiNaK, { { 10, 0 } }, {},
            QStringLiteral("do not fit from grid row 10, column 1: they would run past the grid's bottom edge") },
        { "PastBothEdges", kBAlSi, { { 11, 17 } }, {},
            QStringLiteral("from grid row 11, column 18: they would run past the grid's right and bottom edges") },
    };

    class EditorPasteShape : public EditorBulkTest, public testing::WithParamInterface<ShapeCase> { };

    TEST_P(EditorPasteShape, EachCopiedCellLandsAtItsPlaceInTheBlockOrNothingChanges)
    {
        const ShapeCase& c = GetParam();
        const QList<int> copied = cellsAt(c.copied);
        const QList<CellContent> source = contents(copied);
        window.grid()->setSelection(copied, copied.first());
        action(window, "actionCopy")->trigger();

        QList<int> every;
        for (int i = 1; i <= kCellCount; ++i)
            every << i;
        const QList<CellContent> before = contents(every);
        const QList<int> selection = cellsAt(c.selection);
        window.grid()->setSelection(selection, selection.first());
        const bool pasted = window.pasteCells();

        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(pasted) << dialogs.errors.join(u'\n').toStdString();
            const QList<int> landing = cellsAt(c.landing);
            EXPECT_EQ(contents(landing), source);
            for (int i = 1; i <= kCellCount; ++i) {
                if (!landing.contains(i)) {
                    EXPECT_EQ(doc().content(i), before.at(i - 1)) << "cell " << i << " changed";
                }
            }
            QList<int> sorted = landing;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(window.grid()->selection(), sorted);
            EXPECT_EQ(steps(), 1);
        } else {
            EXPECT_FALSE(pasted);
            ASSERT_EQ(dialogs.errors.size(), 1);
            const QString& message = dialogs.errors.first();
            EXPECT_TRUE(message.contains(c.refusal)) << message.toStdString();
            EXPECT_TRUE(inPlainWords(message)) << message.toStdString();
            EXPECT_EQ(contents(every), before);
            EXPECT_EQ(steps(), 0);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Editor, EditorPasteShape, testing::ValuesIn(kShapeCases),
        [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

    struct PasteCase {
        const char* name;
        std::function<QString(const QString& rows)> text; // from the rows of iron, then manganese
        QList<int> selection;
        QList<int> filled; // where iron's and manganese's rows go; empty: refused
        QString refusal; // a part of it
    };
    void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

    QString withoutHeader(const QString& text) { return text.mid(text.indexOf(QStringLiteral("\r\n")) + 2); }

    // Cells 10 and 200 lie in different rows: the top row's comes first on the screen.
    const PasteCase kPasteCases[] = {
        { "WithTheHeaderRow", [](const QString& t) { return t; }, { at(8, 1), at(8, 0) }, { at(8, 0), at(8, 1) }, {} },
        { "WithoutTheHeaderRow", withoutHeader, { at(8, 0), at(8, 1) }, { at(8, 0), at(8, 1) }, {} },
        { "TabsAsFromASpreadsheet", spreadsheetText, { 10, 200 }, { 200, 10 }, {} },
        { "TabsWithoutTheHeaderRow", [](const QString& t) { return spreadsheetText(withoutHeader(t)); },
            { at(10, 0), at(9, 0) }, { at(9, 0), at(10, 0) }, {} },
        { "FromOneCellAlongItsRow", [](const QString& t) { return t; }, { at(8, 5) }, { at(8, 5), at(8, 6) }, {} },
        { "FromOneCellOnIntoTheNextRow", [](const QString& t) { return t; }, { at(8, 17) }, { at(8, 17), at(9, 0) },
            {} },
        { "ARowThatDoesNotFit",
            [](const QString& t) {
                return QString(t).replace(
                    QStringLiteral(",Mn,8,0,"), QStringLiteral(",%1,8,0,").arg(QString(190, u'M')));
            },
            { 10, 200 }, {},
            QStringLiteral("Row 3 of the pasted text: 156 characters too many. A cell's caption, quick info and "
                           "eight texts share 185 characters.") },
        { "AColourTheViewerRefuses",
            [](const QString& t) {
                return withoutHeader(t).replace(QStringLiteral("#FFC0C0"), QStringLiteral("0x7F000000"));
            },
            { 10, 200 }, {},
            QStringLiteral("Background colour of Fe: colour 0x7F000000 is neither an RGB colour nor a system colour "
                           "(row 1 of the pasted text)") },
        { "MoreRowsThanSelectedCells", [](const QString& t) { return t; }, { 10, 11, 12 }, {},
            QStringLiteral("2 rows do not fit the selected cells (3)") },
        { "PastTheGridsLastCell", [](const QString& t) { return t; }, { at(11, 17) }, {},
            QStringLiteral("2 rows do not fit from grid row 11, column 18: the grid has room for 1 from there") },
        { "PastTheGridsLastCellFromFurtherBack", [](const QString& t) { return t + withoutHeader(t); }, { at(11, 15) },
            {}, QStringLiteral("4 rows do not fit from grid row 11, column 16: the grid has room for 3 from there") },
    };

    class EditorPaste : public EditorBulkTest, public testing::WithParamInterface<PasteCase> { };

    TEST_P(EditorPaste, RowsWithoutPlacesFillInScreenOrderOrAreRefusedAndNothingChanges)
    {
        const PasteCase& c = GetParam();
        // Rows as a spreadsheet holds them, in its own order, with no places: the clipboard holds text only.
        QList<authoring::CsvCell> rows;
        for (int i : { kIron, kManganese })
            rows << authoring::CsvCell { i, doc().cell(i), doc().table().symbolPayload(i), 0 };
        const QList<CellContent> copied = contents({ kIron, kManganese });
        auto* data = new QMimeData;
        data->setText(c.text(authoring::cellsToCsv(rows)));
        QGuiApplication::clipboard()->setMimeData(data);

        const QList<CellContent> before = contents(c.selection);
        window.grid()->setSelection(c.selection, c.selection.first());
        const bool pasted = window.pasteCells();
        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(pasted) << dialogs.errors.join(u'\n').toStdString();
            EXPECT_EQ(contents(c.filled), copied);
            EXPECT_EQ(steps(), 1);
        } else {
            EXPECT_FALSE(pasted);
            ASSERT_EQ(dialogs.errors.size(), 1);
            EXPECT_TRUE(dialogs.errors.first().contains(c.refusal)) << dialogs.errors.first().toStdString();
            EXPECT_TRUE(inPlainWords(dialogs.errors.first())) << dialogs.errors.first().toStdString();
            EXPECT_EQ(contents(c.selection), before);
            EXPECT_EQ(steps(), 0);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Editor, EditorPaste, testing::ValuesIn(kPasteCases),
        [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

    // ----------------------------------------------------------------------------------------------

    QList<int> cellsWhere(const std::function<bool(CellPlace)>& on)
    {
        QList<int> cells;
        for (int i = 1; i <= kCellCount; ++i)
            if (on(placeOfCell(i)))
                cells << i;
        return cells;
    }

    TEST_F(EditorBulkTest, SelectColumnAndRowTakeTheWholeLinesHiddenCellsIncludedFromTheGrid)
    {
        EditorGrid* grid = window.grid();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();

        // Iron (column 8) and boron (column 13): both columns, the top row's group numbers and the
        // empty, hidden cells below included.
        grid->setSelection({ kIron, at(2, 12) }, kIron);
        QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(grid->selection(), cellsWhere([](CellPlace p) { return p.column == 7 || p.column == 12; }));
        EXPECT_EQ(grid->selection().size(), 2 * kGridRows);
        EXPECT_TRUE(grid->isSelected(at(0, 7)) && grid->isSelected(at(8, 7)) && grid->isCellHidden(at(8, 7)));
        EXPECT_EQ(grid->currentCell(), kIron);

        // Lithium and iron: grid rows 2 and 4, end to end.
        grid->setSelection({ at(2, 0), kIron }, kIron);
        QTest::keyClick(grid, Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_EQ(grid->selection(), cellsWhere([](CellPlace p) { return p.row == 2 || p.row == 4; }));
        EXPECT_EQ(grid->currentCell(), kIron);

        // The menu's items do the same.
        grid->setSelection({ at(0, 16) }, at(0, 16));
        action(window, "actionSelectColumn")->trigger();
        EXPECT_EQ(grid->selection(), cellsWhere([](CellPlace p) { return p.column == 16; }));
        action(window, "actionSelectRow")->trigger();
        EXPECT_EQ(grid->selection().size(), kCellCount) << "every row of column 17";

        // In a text field Shift+Space types a space.
        grid->setSelection({ kIron }, kIron);
        QLineEdit* quickInfo = window.cellPanel()->quickInfoEdit();
        quickInfo->setFocus();
        quickInfo->end(false);
        QTest::keyClick(quickInfo, Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_TRUE(quickInfo->text().endsWith(u' ')) << quickInfo->text().toStdString();
        EXPECT_EQ(grid->selection(), QList<int> { kIron });
    }

    TEST_F(EditorBulkTest, ADoubleClickOnTheTopRowSelectsTheColumnBelow)
    {
        EditorGrid* grid = window.grid();
        // Group 17's number, then the column below it: two actions from a recolour.
        const int group17 = at(0, 16);
        QTest::mouseDClick(grid, Qt::LeftButton, {}, cellRect(group17).center());
        EXPECT_EQ(grid->selection(), cellsWhere([](CellPlace p) { return p.column == 16; }));
        EXPECT_EQ(grid->currentCell(), group17);

        // With Ctrl, group 1 joins it.
        QTest::mouseDClick(grid, Qt::LeftButton, Qt::ControlModifier, cellRect(at(0, 0)).center());
        EXPECT_EQ(grid->selection(), cellsWhere([](CellPlace p) { return p.column == 16 || p.column == 0; }));

        // Below the top row a double-click selects the cell alone.
        QTest::mouseDClick(grid, Qt::LeftButton, {}, cellRect(kIron).center());
        EXPECT_EQ(grid->selection(), QList<int> { kIron });
        EXPECT_EQ(steps(), 0);
    }

    TEST_F(EditorBulkTest, SelectSameKindTakesTheCellsHiddenOrShownAndSettingThePropertiesWindowAlike)
    {
        EditorGrid* grid = window.grid();
        const auto selectSameKind = [&](const QList<int>& cells) {
            grid->setSelection(cells, cells.first());
            action(window, "actionSelectSameKind")->trigger();
            return grid->selection();
        };
        // In the bundled table the 118 elements are shown with their properties window; the top row,
        // the two placeholders below the alkaline earths and the ten legend cells hide it; the rest
        // are hidden and empty.
        const QList<int> elements = selectSameKind({ kIron });
        EXPECT_EQ(elements.size(), 118);
        EXPECT_TRUE(elements.contains(1) && elements.contains(at(10, 17))) << "He and Lr";
        EXPECT_EQ(grid->currentCell(), kIron);
        const QList<int> labels = selectSameKind({ at(0, 16) });
        EXPECT_EQ(labels.size(), 30);
        EXPECT_TRUE(labels.contains(at(6, 2)) && labels.contains(at(11, 4)) && labels.contains(at(0, 0)));
        const QList<int> hidden = selectSameKind({ 3 });
        EXPECT_EQ(hidden.size(), kCellCount - 118 - 30);
        EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [grid](int i) { return grid->isCellHidden(i); }));
        EXPECT_EQ(selectSameKind({ kIron, 3 }).size(), kCellCount - 30) << "the kinds of both";

        // Any value but 0 and -1 leaves the properties window as it is: a kind of its own.
        ASSERT_FALSE(doc().editCells(
            { 3 }, Field::HideProperties, QStringLiteral("Edit"), [](CellContent& c) { c.record.HideProperties = 5; }));
        EXPECT_EQ(selectSameKind({ 3 }), QList<int> { 3 });
        // Select Similar keeps its rule: the background colour alone.
        grid->setSelection({ kIron }, kIron);
        action(window, "actionSelectSimilar")->trigger();
        EXPECT_FALSE(grid->isSelected(1));
        EXPECT_TRUE(grid->isSelected(kManganese));
    }

} // namespace
} // namespace tabulo::test
