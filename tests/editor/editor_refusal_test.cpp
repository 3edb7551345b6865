// What the editor says when an edit is not taken, and how it names the steps of Undo and Redo: in an
// author's words (characters, the fields as the panel labels them, captions), never in the file's
// (records, Data(n), bytes, its encoding). The document's refusals as a table; then the panel, where
// the room left shows under the field being typed in and a refusal stays until it no longer applies.

#include "cell_clipboard.h"
#include "cell_panel.h"
#include "csv_source.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "qt_printing.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // In the bundled table: iron, whose texts take 161 of the 185 characters they share (24 left),
    // manganese beside it, and two empty cells with no caption.
    constexpr int kIron = 65;
    // Manganese takes part only in the several-cell cases, where it has room and iron does not, so
    // the refusal must name iron.
    constexpr int kManganese = 66;
    constexpr int kEmpty = 2;
    constexpr int kOtherEmpty = 3;
    // fill() types exactly this many characters, leaving 0, so the next key is the first one
    // refused. The cases add kIronRoom + n to get "n characters too many": kIronRoom + 12 gives
    // 12.
    constexpr int kIronRoom = 24;

    // This sentence ends every length refusal of a cell whose caption is text. A whole-number
    // caption drops the caption from the sentence, and a decimal caption lowers the count to 179.
    const QString kCellShare = QStringLiteral("A cell's caption, quick info and eight texts share 185 characters.");

    // What a screen reader finds in a field's description when it reads the field.
    QString readerDescription(QWidget* field)
    {
        // Qt returns no interface for a widget it cannot describe. An empty description then
        // stands in, so the containment checks still run.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        return reader ? reader->text(QAccessible::Description) : QString();
    }

    // Words of the file format that an author never needs to read.
    void expectPlainWords(const QString& text)
    {
        // Built once, case-insensitive, so "Record" or "BYTES" fail as well. The \b anchors let
        // longer words pass, and "cell \d" catches a cell named by its number.
        static const QRegularExpression technical(
            QStringLiteral(
                R"(Data\(\d\)|\brecords?\b|\bbytes?\b|Windows-1252|\bcell \d|U\+[0-9A-F]{4}|QuickInfo|Symbol)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto found = technical.match(text);
        // Shows both the matched word and the whole text, so a failure says which term slipped
        // into which message.
        EXPECT_FALSE(found.hasMatch()) << "\"" << found.captured().toStdString() << "\" in: " << text.toStdString();
    }

    // One document is shared by all DocumentRefusal and PasteRefusal cases and the whole-cell
    // paste test. It is built once and never freed, and each use relies on a refused edit leaving
    // it as it was.
    EditorDocument& bundled()
    {
        static EditorDocument* doc = [] {
            auto* d = new EditorDocument;
            // Starts from the bundled table, which holds the iron, manganese and empty cells named
            // by the constants above.
            d->newTable(EditorDocument::bundledTable());
            return d;
        }();
        return *doc;
    }

    // ---------------------------------------------------------------------------------------------
    // The document's refusals

    struct RefusalCase {
        // Used as the gtest case name, so it must be a valid identifier.
        const char* name;
        QList<int> cells;
        Field field;
        // Applied to each cell in cells. It must push at least one of them past its limit or put
        // in a character the file cannot hold.
        std::function<void(CellContent&)> change;
        // Compared with EXPECT_EQ, so any change of wording or punctuation fails the case.
        QString message; // exactly
    };
    // Makes gtest print the case's name rather than the struct's bytes when a parameter is
    // reported.
    void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

    // Plain ASCII filler, so only its length can be refused, never a character.
    QString more(int n) { return QString(n, u'x'); }

    // Each length case is built from kIronRoom or the 185 share. For example, kIronRoom + 3 added
    // to Additional Comments exceeds iron's 24 left by 3.
    const RefusalCase kRefusals[] = {
        // The teacher's case: the file's layout reaches the limit at the last of the eight texts, the
        // field being typed in is the quick info.
        { "OneKeyPastTheEndOfQuickInfo", { kIron }, Field::QuickInfo,
            [](CellContent& c) { c.record.QuickInfo += more(kIronRoom + 1); },
            QStringLiteral("Quick info: 1 character too many. ") + kCellShare },
        { "APastedTextTwelveTooMany", { kIron }, Field::QuickInfo,
            [](CellContent& c) { c.record.QuickInfo += more(kIronRoom + 12); },
            QStringLiteral("Quick info: 12 characters too many. ") + kCellShare },
        { "AdditionalComments", { kIron }, dataField(8),
            [](CellContent& c) { c.record.Data(8) += more(kIronRoom + 3); },
            QStringLiteral("Additional Comments: 3 characters too many. ") + kCellShare },
        { "Caption", { kIron }, Field::Caption,
            [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Fe") + more(kIronRoom + 1)); },
            QStringLiteral("Caption: 1 character too many. ") + kCellShare },
        { "AWholeNumberCaptionIsNoText", { kEmpty }, Field::QuickInfo,
            [](CellContent& c) {
                // A whole-number caption takes none of the share, so 186 characters of quick info
                // is exactly one too many.
                c.record.Symbol = TaggedValue::integer(26);
                c.record.QuickInfo = more(186);
            },
            QStringLiteral(
                "Quick info: 1 character too many. A cell's quick info and eight texts share 185 characters.") },
        { "ADoubleCaptionLeavesTheTextsLess", { kEmpty }, Field::QuickInfo,
            [](CellContent& c) {
                // A decimal caption leaves 179 for the texts, as the message says, so 180 is one
                // over.
                c.record.Symbol = TaggedValue::doubleValue(55.845);
                c.record.QuickInfo = more(180);
            },
            QStringLiteral(
                "Quick info: 1 character too many. A cell's quick info and eight texts share 179 characters.") },
        { "SeveralCellsNameTheOneThatDoesNotFit", { kManganese, kIron }, dataField(1),
            // Manganese has room for it; iron's "26 / Iron" grows by 31.
            [](CellContent& c) { c.record.Data(1) = more(40); },
            QStringLiteral("Atomic Number / Name of Fe: 7 characters too many. ") + kCellShare },
        { "ACellWithNoCaptionByItsPlace", { kEmpty, kOtherEmpty }, Field::QuickInfo,
            [](CellContent& c) { c.record.QuickInfo = more(186); },
            QStringLiteral("Quick info of the cell at %1: 1 character too many. ").arg(placeName(kEmpty))
                + kCellShare },
        { "AnAlmostEqualSign", { kIron }, Field::QuickInfo,
            [](CellContent& c) { c.record.QuickInfo = QStringLiteral("Fe ≈ 55.8"); },
            QStringLiteral("Quick info: \"≈\" cannot be stored in a table file; use \"~\".") },
        { "AMinusSign", { kIron }, dataField(3), [](CellContent& c) { c.record.Data(3) = QStringLiteral("−7 °C"); },
            QStringLiteral("Melt / Boil (Freeze): \"−\" cannot be stored in a table file; use \"-\".") },
        { "ASubscriptInAFormula", { kIron }, dataField(8),
            [](CellContent& c) { c.record.Data(8) = QStringLiteral("Fe₂O₃"); },
            QStringLiteral("Additional Comments: \"₂\" cannot be stored in a table file; use \"2\".") },
        { "AGreekLetterHasNoNearOne", { kIron }, dataField(7),
            [](CellContent& c) { c.record.Data(7) = QStringLiteral("α"); },
            QStringLiteral("Isotopes: \"α\" cannot be stored in a table file.") },
        { "OnSeveralCellsTheCellIsNamed", { kIron, kManganese }, Field::QuickInfo,
            [](CellContent& c) { c.record.QuickInfo = QStringLiteral("ʼ"); },
            QStringLiteral("Quick info of Fe: \"ʼ\" cannot be stored in a table file; use \"'\".") },
        { "AColourTheViewerRefuses", { kIron }, Field::BackColor,
            [](CellContent& c) { c.record.BackColor = static_cast<Int32>(0x7F000000); },
            QStringLiteral("Background colour: colour 0x7F000000 is neither an RGB colour nor a system colour") },
    };

    // No fixture state of its own; every case works on bundled().
    class DocumentRefusal : public testing::TestWithParam<RefusalCase> { };

    TEST_P(DocumentRefusal, NamesTheFieldBeingEditedInCharactersAndChangesNothing)
    {
        EditorDocument& doc = bundled();
        const RefusalCase& c = GetParam();
        // Snapshots the bytes and the undo depth, so the test can prove the refusal changed
        // neither the file nor the Undo history.
        const QByteArray before = doc.bytes();
        const int steps = doc.undoStack()->count();
        // The label passed is the panel's own label for the field. The message must start with it,
        // e.g. "Quick info:".
        const auto refused = doc.editCells(c.cells, c.field, fieldLabel(c.field), c.change, true);
        // editCells returns a message when it refuses and nullopt when it takes the edit, as
        // DocumentStep relies on.
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, c.message);
        expectPlainWords(*refused);
        EXPECT_EQ(doc.bytes(), before);
        EXPECT_EQ(doc.undoStack()->count(), steps);
    }

    // Names each instance after its case, e.g.
    // Editor/DocumentRefusal.AMinusSign/OneKeyPastTheEndOfQuickInfo.
    INSTANTIATE_TEST_SUITE_P(Editor, DocumentRefusal, testing::ValuesIn(kRefusals),
        [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

    TEST(DocumentRefusal, APasteOfWholeCellsNamesTheCell)
    {
        EditorDocument& doc = bundled();
        // A whole cell's content as a paste carries it: iron with quick info 12 characters past
        // its room.
        CellContent longer = doc.content(kIron);
        longer.record.QuickInfo += more(kIronRoom + 12);
        // Manganese is first and fits; the message must still name iron, by its caption "Fe", with
        // no field, because whole cells are replaced.
        const auto refused
            = doc.replaceCells({ kManganese, kIron }, { doc.content(kManganese), longer }, QStringLiteral("Paste"));
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, QStringLiteral("Fe: 12 characters too many. ") + kCellShare);
        // The document keeps which cell was refused, here iron and not the first of the selection.
        EXPECT_EQ(doc.refusedCell(), kIron);
        expectPlainWords(*refused);
    }

    TEST(DocumentRefusal, TheByLineNamesItsField)
    {
        // A fresh document, since the by-line is not what the shared one is used for. 214
        // characters against the 211 share gives 3 too many.
        EditorDocument doc;
        const auto refused = doc.editByLine(
            Field::CreatedOn, fieldLabel(Field::CreatedOn), [](FileInfoRecord& info) { info.CreatedOn = more(214); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused,
            QStringLiteral(
                "Created on: 3 characters too many. The by-line's author, date and extra text share 211 characters."));
        expectPlainWords(*refused);
        // "Å" is taken without complaint, so only "≈" is named in the refusal.
        const auto sign = doc.editByLine(Field::AuthorName, fieldLabel(Field::AuthorName),
            [](FileInfoRecord& info) { info.AuthorName = QStringLiteral("A. Ångström ≈"); });
        ASSERT_TRUE(sign);
        EXPECT_EQ(*sign, QStringLiteral("Author: \"≈\" cannot be stored in a table file; use \"~\"."));
    }

    // ---------------------------------------------------------------------------------------------
    // A paste is refused whole, in the same words

    struct PasteRefusalCase {
        const char* name;
        // Applied to a copy of iron's content before it is written as CSV; the shared document
        // itself is not touched by it.
        std::function<void(CellContent&)> change; // to iron's row, as a spreadsheet would hold it
        // Row 2 because the CSV text starts with a header row.
        QString message; // exactly, after "Nothing was pasted:"
    };
    void PrintTo(const PasteRefusalCase& c, std::ostream* os) { *os << c.name; }

    const PasteRefusalCase kPasteRefusals[] = {
        { "AQuickInfoTooLong", [](CellContent& c) { c.record.QuickInfo += more(kIronRoom + 12); },
            QStringLiteral("Row 2 of the pasted text: 12 characters too many. ") + kCellShare },
        { "AnAlmostEqualSignInAText", [](CellContent& c) { c.record.Data(3) = QStringLiteral("≈ 1538 °C"); },
            QStringLiteral("Melt / Boil (Freeze) in row 2 of the pasted text: \"≈\" cannot be stored in a table file; "
                           "use \"~\".") },
        { "AColourTheViewerRefuses", [](CellContent& c) { c.record.ForeColor = static_cast<Int32>(0x7F000000); },
            QStringLiteral("Text colour of Fe: colour 0x7F000000 is neither an RGB colour nor a system colour (row 2 "
                           "of the pasted text)") },
    };

    class PasteRefusal : public testing::TestWithParam<PasteRefusalCase> { };

    TEST_P(PasteRefusal, NamesTheFieldAndTheRowAndChangesNothing)
    {
        EditorDocument& doc = bundled();
        CellContent row = doc.content(kIron);
        GetParam().change(row);
        // The spreadsheet's text: a header row, then the row, which names no place of its own.
        QString text = authoring::cellsToCsv({ authoring::CsvCell { kIron, row.record, row.symbolPayload, 0 } });
        // Removes the place number at the start of the data row, so the row is pasted where the
        // selection is, on manganese, and the message names the row rather than a cell number.
        text.replace(QStringLiteral("\r\n65,"), QStringLiteral("\r\n,"));
        QMimeData data;
        data.setText(text);
        const QByteArray before = doc.bytes();
        // Pasted onto manganese alone; a refusal must leave the shared document's bytes as they
        // were.
        const auto refused = pasteCells(doc, { kManganese }, data);
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, GetParam().message);
        expectPlainWords(*refused);
        EXPECT_EQ(doc.bytes(), before);
    }

    INSTANTIATE_TEST_SUITE_P(Editor, PasteRefusal, testing::ValuesIn(kPasteRefusals),
        [](const testing::TestParamInfo<PasteRefusalCase>& info) { return std::string(info.param.name); });

    // ---------------------------------------------------------------------------------------------
    // Undo and Redo name the cell as it read before the step

    struct StepCase {
        const char* name;
        QList<int> cells;
        Field field;
        const char* what;
        std::function<void(CellContent&)> change;
        // Undo names the step, then Redo must name it the same way after the undo.
        QString step; // what Undo, and then Redo, name
    };
    void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

    // The caption case renames Fe to Zz, yet the step is still "Caption of Fe": the cell is named
    // as it read before the step.
    const StepCase kSteps[] = {
        { "QuickInfoOfIron", { kIron }, Field::QuickInfo, "Quick info",
            [](CellContent& c) { c.record.QuickInfo = QStringLiteral("Iron"); }, QStringLiteral("Quick info of Fe") },
        { "ACaptionByTheOneItHadBefore", { kIron }, Field::Caption, "Caption",
            [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Zz")); },
            QStringLiteral("Caption of Fe") },
        { "ACellWithNoCaptionByItsPlace", { kEmpty }, Field::QuickInfo, "Quick info",
            [](CellContent& c) { c.record.QuickInfo = QStringLiteral("x"); },
            QStringLiteral("Quick info of the cell at %1").arg(placeName(kEmpty)) },
        { "SeveralCellsByTheirNumber", { kIron, kManganese, kEmpty }, Field::BackColor, "Background colour",
            [](CellContent& c) { c.record.BackColor = 0x123456; }, QStringLiteral("Background colour of 3 cells") },
    };

    class DocumentStep : public testing::TestWithParam<StepCase> { };

    TEST_P(DocumentStep, UndoAndRedoNameTheCellByItsCaption)
    {
        // A fresh document per case, because these edits are taken and would change a shared one.
        EditorDocument doc;
        doc.newTable(EditorDocument::bundledTable());
        const StepCase& c = GetParam();
        // nullopt means the edit was accepted and pushed as one Undo step.
        ASSERT_EQ(doc.editCells(c.cells, c.field, QLatin1String(c.what), c.change), std::nullopt);
        EXPECT_EQ(doc.undoStack()->undoText(), c.step);
        doc.undoStack()->undo();
        EXPECT_EQ(doc.undoStack()->redoText(), c.step);
        expectPlainWords(c.step);
    }

    // Test names come from each StepCase's name.
    INSTANTIATE_TEST_SUITE_P(Editor, DocumentStep, testing::ValuesIn(kSteps),
        [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

    // ---------------------------------------------------------------------------------------------
    // The panel

    class CountingDialogs : public EditorDialogs {
    public:
        // Every dialog is answered without showing anything, so the panel tests never block on a
        // modal box.
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        // Cancel, so a New request in these tests leaves the current table in place.
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override { return NewChoice::Cancel; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override { return {}; }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        void showError(QWidget*, const QString&, const QString&) override { }
        // Counted, so a test can check that each refused key is noticed once.
        void beep() override { ++beeps; }
        int beeps = 0;
    };

    class PanelRefusal : public testing::Test {
    protected:
        // The window is shown and made active, because focus decides which field the room note and
        // refusals attach to.
        void SetUp() override
        {
            window.show();
            QApplication::setActiveWindow(&window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            // Iron becomes the only selected cell and the current one, so every typed key edits
            // iron.
            window.grid()->setSelection({ kIron }, kIron);
            info()->setFocus();
            // Moves the cursor to the end of the text without selecting, so typed keys append
            // rather than replace.
            info()->end(false);
        }

        CellPanel* panel() { return window.cellPanel(); }
        QLineEdit* info() { return panel()->quickInfoEdit(); }
        // Empty while the label is hidden, so a stale text in a hidden label reads as no message.
        QString message() { return panel()->messageLabel()->isVisible() ? panel()->messageLabel()->text() : QString(); }
        QString room() { return panel()->roomLabel()->isVisible() ? panel()->roomLabel()->text() : QString(); }
        void fill() { QTest::keyClicks(info(), more(kIronRoom)); }

        // Declared before the window, so the dialogs are built first and outlive the window that
        // holds a reference to them.
        CountingDialogs dialogs;
        EditorWindow window { dialogs };
    };

    TEST_F(PanelRefusal, TheRoomLeftShowsUnderTheFieldBeingEditedAsTheAuthorTypes)
    {
        EXPECT_EQ(panel()->noteField(), info());
        // Iron starts at 161 of 185, leaving 24.
        EXPECT_EQ(room(), QStringLiteral("24 characters left in this cell"));
        QTest::keyClicks(info(), QStringLiteral("abc"));
        EXPECT_EQ(room(), QStringLiteral("21 characters left in this cell"));
        // 161 + 3 typed = 164 used, and 185 − 164 = 21 left, as the room note says.
        EXPECT_EQ(panel()->meter()->format(), QStringLiteral("164 of 185 characters used"));
        // Under the field, within its column.
        const QRect field = info()->geometry();
        // Moved by its parent's position, so the note's rectangle is in the same coordinates as
        // the field's geometry.
        const QRect note = panel()->roomLabel()->geometry().translated(panel()->roomLabel()->parentWidget()->pos());
        EXPECT_GE(note.top(), field.bottom());
        // Within one field height of the field's bottom, so the note reads as belonging to this
        // field.
        EXPECT_LT(note.top() - field.bottom(), field.height());
        EXPECT_GE(note.left(), field.left());

        // Text 8 is Additional Comments. The quick info and the texts draw on one share, so one
        // more character there leaves 20.
        auto* comments = static_cast<QPlainTextEdit*>(panel()->dataEdit(8));
        comments->setFocus();
        EXPECT_EQ(panel()->noteField(), comments);
        QTest::keyClicks(comments, QStringLiteral("d"));
        EXPECT_EQ(room(), QStringLiteral("20 characters left in this cell"));
        expectPlainWords(room());
        expectPlainWords(panel()->meter()->format());

        // Several cells: the one with least room counts.
        window.grid()->setSelection({ kIron, kEmpty }, kIron);
        info()->setFocus();
        EXPECT_EQ(room(), QStringLiteral("20 characters left in the fullest cell"));
        EXPECT_EQ(panel()->meter()->format(), QStringLiteral("up to 165 of 185 characters used"));
    }

    TEST_F(PanelRefusal, AKeyPastTheLimitBeepsEachTimeAndTheFieldStaysAsItWas)
    {
        fill();
        EXPECT_EQ(room(), QStringLiteral("0 characters left in this cell"));
        // The field holds exactly the room iron had, so any further key is one character too many.
        const QString full = info()->text();
        const QString said = QStringLiteral("Quick info: 1 character too many. ") + kCellShare;
        QLabel* label = panel()->messageLabel();
        // Repeated twice, because the second refusal must be noticed just as the first: the beep
        // count equals the attempt's number.
        for (int time = 1; time <= 2; ++time) {
            QTest::keyClick(info(), Qt::Key_Y);
            EXPECT_EQ(info()->text(), full);
            EXPECT_EQ(info()->cursorPosition(), full.size());
            EXPECT_EQ(window.document().cell(kIron).QuickInfo, full);
            EXPECT_EQ(message(), said);
            // In the field's description as a screen reader reads it, before the room left.
            EXPECT_EQ(readerDescription(info()), said + QStringLiteral(" 0 characters left in this cell"));
            EXPECT_EQ(panel()->noteField(), info());
            // Noticed each time, the second as the first: a beep, and the message shown inverted a moment.
            EXPECT_EQ(dialogs.beeps, time);
            // The message stands out by filling its background for a moment. Waiting for that to
            // end lets the second refusal start a flash of its own.
            EXPECT_TRUE(label->autoFillBackground()) << "refusal " << time << " does not stand out";
            ASSERT_TRUE(QTest::qWaitFor([label] { return !label->autoFillBackground(); }));
        }
    }

    TEST_F(PanelRefusal, APastedTextIsRefusedWhole)
    {
        // " the most used metal, " is 22 characters, and 22 + 24 against 24 left is 22 too many.
        QGuiApplication::clipboard()->setText(QStringLiteral(" the most used metal, ") + more(kIronRoom));
        const QString before = info()->text();
        info()->paste();
        EXPECT_EQ(info()->text(), before);
        EXPECT_EQ(window.document().cell(kIron).QuickInfo, before);
        EXPECT_EQ(message(), QStringLiteral("Quick info: 22 characters too many. ") + kCellShare);
        // No Undo step at all: a refused paste adds nothing to the history.
        EXPECT_EQ(window.document().undoStack()->count(), 0);

        // A character the file cannot hold is refused whole too, and the earlier refusal's message
        // is replaced.
        QGuiApplication::clipboard()->setText(QStringLiteral(" ≈ 7.9"));
        info()->paste();
        EXPECT_EQ(info()->text(), before);
        EXPECT_EQ(message(), QStringLiteral("Quick info: \"≈\" cannot be stored in a table file; use \"~\"."));
    }

    TEST_F(PanelRefusal, ACharacterWithNoByteIsOfferedItsNearestOne)
    {
        QPushButton* use = panel()->standInButton();
        // Offered only while a refusal has a near character to propose.
        EXPECT_FALSE(use->isVisible());
        const QString before = info()->text();
        QGuiApplication::clipboard()->setText(QStringLiteral(" ≈ 7.9"));
        info()->paste();
        EXPECT_EQ(info()->text(), before);
        EXPECT_EQ(message(), QStringLiteral("Quick info: \"≈\" cannot be stored in a table file; use \"~\"."));
        ASSERT_TRUE(use->isVisible());
        EXPECT_EQ(use->text(), QStringLiteral("Use \"~\""));
        expectPlainWords(use->accessibleDescription());
        // Next after the field for the keyboard; taking it keeps the message, pressing it takes the offer.
        EXPECT_EQ(info()->nextInFocusChain(), use);
        use->setFocus();
        EXPECT_FALSE(message().isEmpty());
        QTest::keyClick(use, Qt::Key_Space);
        // The near character replaces "≈" throughout the pasted text, and the result goes in as an
        // ordinary quick-info edit.
        EXPECT_EQ(info()->text(), before + QStringLiteral(" ~ 7.9"));
        EXPECT_EQ(window.document().cell(kIron).QuickInfo, before + QStringLiteral(" ~ 7.9"));
        EXPECT_EQ(message(), QString());
        EXPECT_FALSE(use->isVisible());
        // Focus returns to the field, so typing goes on where it was.
        EXPECT_EQ(QApplication::focusWidget(), info());
        EXPECT_EQ(window.document().undoStack()->undoText(), QStringLiteral("Quick info of Fe"));

        // Several kinds of character: replaced alike; one with no near form: nothing offered.
        QGuiApplication::clipboard()->setText(QStringLiteral(" −1 ≈"));
        info()->paste();
        ASSERT_TRUE(use->isVisible());
        EXPECT_EQ(use->text(), QStringLiteral("Use the nearest characters"));
        // With "α" among the characters there is nothing near to offer, and the message names "α".
        QGuiApplication::clipboard()->setText(QStringLiteral(" α ≈"));
        info()->paste();
        EXPECT_EQ(message(), QStringLiteral("Quick info: \"α\" cannot be stored in a table file."));
        EXPECT_FALSE(use->isVisible());
    }

    struct GoneCase {
        const char* name;
        // Each step must clear a refusal shown for iron's quick info.
        std::function<void(EditorWindow&)> step;
    };
    void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

    // Reuses PanelRefusal's window and setup, with one GoneCase per instance.
    class PanelMessageGoes : public PanelRefusal, public testing::WithParamInterface<GoneCase> { };

    const GoneCase kGone[] = {
        { "AfterUndo", [](EditorWindow& w) { w.document().undoStack()->undo(); } },
        { "WhenTheTextGetsShorter",
            [](EditorWindow& w) { QTest::keyClick(w.cellPanel()->quickInfoEdit(), Qt::Key_Backspace); } },
        { "OnAnotherCell", [](EditorWindow& w) { w.grid()->setSelection({ kManganese }, kManganese); } },
        { "InAnotherField", [](EditorWindow& w) { w.cellPanel()->captionEdit()->setFocus(); } },
    };

    TEST_P(PanelMessageGoes, WhenItNoLongerApplies)
    {
        fill();
        // With the field full, this key is refused, which puts a message up to be cleared.
        QTest::keyClick(info(), Qt::Key_Y);
        ASSERT_FALSE(message().isEmpty());
        const QString said = message();
        GetParam().step(window);
        EXPECT_EQ(message(), QString());
        // The screen reader's description must drop the message along with the label.
        EXPECT_FALSE(readerDescription(info()).contains(said));
    }

    INSTANTIATE_TEST_SUITE_P(Editor, PanelMessageGoes, testing::ValuesIn(kGone),
        [](const testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

    TEST_F(PanelRefusal, TheMessageIsWhollyInSightOnTheSmallestScreen)
    {
        // The smallest screen the layout must fit.
        window.resize(1024, 768);
        auto* comments = static_cast<QPlainTextEdit*>(panel()->dataEdit(8));
        comments->setFocus();
        // Appends to iron's Additional Comments, and 25 characters is one past its 24 left.
        comments->moveCursor(QTextCursor::End);
        QTest::keyClicks(comments, more(kIronRoom + 1));
        ASSERT_FALSE(message().isEmpty());
        // Looked up by object name, so renaming the panel's scroll area breaks this test.
        auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("cellPanelScroll"));
        ASSERT_TRUE(scroll);
        QLabel* label = panel()->messageLabel();
        // In the panel's view, its lines wrapped within the panel and every word of them shown.
        const auto inSight = [&] {
            // The label's rectangle in the scroll view's viewport, so it can be checked against
            // what is on screen.
            const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            // The height the text needs when wrapped to the label's width; the 10000 is only a
            // bound tall enough for any message.
            const QRect lines = label->fontMetrics().boundingRect(
                QRect(0, 0, label->contentsRect().width(), 10000), Qt::TextWordWrap, label->text());
            return scroll->viewport()->rect().contains(shown) && lines.height() <= label->contentsRect().height();
        };
        // Polled until layout settles, up to qWaitFor's default time.
        EXPECT_TRUE(QTest::qWaitFor(inSight)) << "the message is cut or lies outside the panel's view";
    }

    TEST_F(PanelRefusal, EveryMessageOfThePanelIsInTheAuthorsWords)
    {
        QStringList said;
        const auto keep = [&] {
            if (!message().isEmpty())
                said << message();
        };
        // A caption not of its kind, a kind the caption cannot be, a text too long, a character.
        window.document().editCells({ kIron }, Field::Caption, QStringLiteral("Caption"),
            [](CellContent& c) { c.record.Symbol = TaggedValue::integer(26); });
        QLineEdit* caption = panel()->captionEdit();
        caption->setFocus();
        QTest::keyClick(caption, Qt::Key_A);
        keep();
        QComboBox* kind = panel()->kindBox();
        // Back to the text "Fe", so choosing Yes/No is the only thing refused.
        window.document().editCells({ kIron }, Field::Caption, QStringLiteral("Caption"),
            [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Fe")); });
        kind->setFocus();
        // Emitting activated stands for the author picking Yes/No in the box.
        emit kind->activated(kind->findText(QStringLiteral("Yes/No")));
        keep();
        info()->setFocus();
        fill();
        QTest::keyClick(info(), Qt::Key_Y);
        keep();
        // Three refusals plus the room note, the meter and the Undo text make 6. Fewer means one
        // of the refusals showed no message.
        said << room() << panel()->meter()->format() << window.document().undoStack()->undoText();
        ASSERT_EQ(said.size(), 6) << said.join(u'\n').toStdString();
        EXPECT_TRUE(said.at(0).startsWith(QStringLiteral("Not a caption of kind Whole number")))
            << said.at(0).toStdString();
        EXPECT_TRUE(said.at(1).startsWith(QStringLiteral("Fe cannot be of kind Yes/No"))) << said.at(1).toStdString();
        for (const QString& text : said)
            expectPlainWords(text);
    }

} // namespace
} // namespace tabulo::test
