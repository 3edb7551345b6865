// The editor's document: every edit a step that undoes and redoes exactly, typing merged into one step,
// the record's 219 bytes at their edges, and the kinds a caption may take.

#include "build_file.h"
#include "caption_kind.h"
#include "editor_document.h"
#include "grid_geometry.h"
#include "qt_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace tabulo::test {
namespace {

    using editor::CellContent;
    using editor::EditorDocument;
    using editor::Field;

    // Tests compare these bytes one for one, so an undo counts only if it restores every byte of
    // the file, not just the field it touched.
    QByteArray fileOf(const EditorDocument& doc) { return doc.bytes(); }

    // One parameterised edit. `edit` returns nothing when the document takes the edit, or the
    // refusal text when it doesn't. `holds` checks that the change is present in the document.
    struct EditCase {
        const char* name;
        std::function<std::optional<QString>(EditorDocument&)> edit;
        std::function<bool(const EditorDocument&)> holds; // true once the edit is in
    };
    // Lets gtest print a failing case by its name instead of dumping the struct's bytes.
    void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

    // Covers one cell, every cell, two cells, one of a cell's texts, and the by-line info. Each
    // must still be a single undo step.
    const EditCase kEdits[] = {
        { "Caption",
            [](EditorDocument& d) {
                // The caption is written as the record's Symbol. `holds` therefore reads cell 26's
                // Symbol text payload rather than a field called Caption.
                return d.editCells({ 26 }, Field::Caption, QStringLiteral("Caption"),
                    [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Xx")); });
            },
            [](const EditorDocument& d) { return d.cell(26).Symbol.textPayload() == u"Xx"; } },
        { "BackColourOfEveryCell",
            [](EditorDocument& d) {
                // Lists every cell from 1 to kCellCount, so one edit touches the whole table.
                // `holds` samples cells 1 and 216.
                QList<int> all;
                for (int i = 1; i <= kCellCount; ++i)
                    all << i;
                return d.editCells(all, Field::BackColor, QStringLiteral("Background"),
                    [](CellContent& c) { c.record.BackColor = 0xFF; });
            },
            [](const EditorDocument& d) { return d.cell(1).BackColor == 0xFF && d.cell(216).BackColor == 0xFF; } },
        { "HideTwoCells",
            [](EditorDocument& d) {
                return d.editCells(
                    { 1, 18 }, Field::Hidden, QStringLiteral("Hide"), [](CellContent& c) { c.record.Hidden = True; });
            },
            [](const EditorDocument& d) { return d.cell(1).Hidden == True && d.cell(18).Hidden == True; } },
        { "PropertyText",
            [](EditorDocument& d) {
                // The CR LF pair checks that a text with a line break survives the round trip byte
                // for byte.
                return d.editCells({ 50 }, editor::dataField(8), QStringLiteral("Comments"),
                    [](CellContent& c) { c.record.Data(8) = QStringLiteral("two\r\nlines"); });
            },
            [](const EditorDocument& d) { return d.cell(50).Data(8) == u"two\r\nlines"; } },
        { "ByLine",
            [](EditorDocument& d) {
                // The by-line lives in a FileInfoRecord, not a cell, so it goes through editByLine
                // and is read back through byLineInfo.
                return d.editByLine(Field::AuthorName, QStringLiteral("Author"),
                    [](FileInfoRecord& info) { info.AuthorName = QStringLiteral("Ms Curie"); });
            },
            [](const EditorDocument& d) { return d.byLineInfo().AuthorName == u"Ms Curie"; } },
    };

    class DocumentEdits : public testing::TestWithParam<EditCase> { };

    TEST_P(DocumentEdits, AreOneStepThatUndoesAndRedoesExactly)
    {
        EditorDocument doc;
        // Starts from the bundled table so the byte snapshot covers a full table. Loading it must
        // leave the document unmodified, which the next assertion checks.
        doc.newTable(EditorDocument::bundledTable());
        const QByteArray original = fileOf(doc);
        ASSERT_FALSE(doc.isModified());

        // Nothing returned means the edit was accepted. ASSERT stops here, because the later
        // checks make no sense for a refused edit.
        ASSERT_EQ(GetParam().edit(doc), std::nullopt);
        const QByteArray edited = fileOf(doc);
        EXPECT_TRUE(GetParam().holds(doc));
        EXPECT_NE(edited, original);
        EXPECT_TRUE(doc.isModified());
        // Exactly one step, even when the edit changes every cell.
        EXPECT_EQ(doc.undoStack()->count(), 1);

        doc.undoStack()->undo();
        EXPECT_EQ(fileOf(doc), original);
        // Undo must also restore the clean state, not only the bytes.
        EXPECT_FALSE(doc.isModified());
        doc.undoStack()->redo();
        EXPECT_EQ(fileOf(doc), edited);
    }

    // Names each instance after EditCase::name, so a failure reads as, for example,
    // DocumentEdits.AreOneStepThatUndoesAndRedoesExactly/Caption.
    INSTANTIATE_TEST_SUITE_P(Editor, DocumentEdits, testing::ValuesIn(kEdits),
        [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

    TEST(DocumentTyping, IsOneStepPerFieldUntilTheTypingEnds)
    {
        EditorDocument doc;
        // The trailing true marks the edit as typing. Successive calls on the same cell and field
        // then merge into the step already open.
        const auto type = [&doc](const QString& text) {
            return doc.editCells(
                { 7 }, Field::QuickInfo, QStringLiteral("Quick info"),
                [&text](CellContent& c) { c.record.QuickInfo = text; }, true);
        };
        // Three keystrokes, one step: after "N", "Ni" and "Nit" the stack still counts one.
        for (const QString& text : { QStringLiteral("N"), QStringLiteral("Ni"), QStringLiteral("Nit") })
            ASSERT_EQ(type(text), std::nullopt);
        EXPECT_EQ(doc.undoStack()->count(), 1);
        // endTyping closes the open step, so the next call starts a second step instead of merging
        // into the first.
        doc.endTyping();
        ASSERT_EQ(type(QStringLiteral("Nitrogen")), std::nullopt);
        EXPECT_EQ(doc.undoStack()->count(), 2);

        // The first undo takes back only "Nitrogen", which was its own step after endTyping. The
        // second returns to the starting empty text.
        doc.undoStack()->undo();
        EXPECT_EQ(doc.cell(7).QuickInfo, u"Nit");
        doc.undoStack()->undo();
        EXPECT_EQ(doc.cell(7).QuickInfo, QString());
        // Typing back to where it started is no step at all.
        ASSERT_EQ(type(QStringLiteral("N")), std::nullopt);
        ASSERT_EQ(type(QString()), std::nullopt);
        // A count of 0 means the no-op typing step was dropped, and so were the two steps undone
        // above.
        EXPECT_EQ(doc.undoStack()->count(), 0);
    }

    // The quick info that brings cell 9's record, with the caption "Fe", to `size` bytes.
    QString quickInfoFor(int size) { return QString(size - 36, u'q'); }

    // quickInfoFor(219) gives 183 'q's and quickInfoFor(220) gives 184. The record has room for
    // one and one character too many for the other.
    TEST(DocumentBudget, TakesA219ByteRecordAndRefusesA220ByteOne)
    {
        EditorDocument doc;
        const auto setInfo = [&doc](const QList<int>& cells, const QString& text) {
            return doc.editCells(cells, Field::QuickInfo, QStringLiteral("Quick info"), [&text](CellContent& c) {
                // Fixes the caption at "Fe" on every call, because quickInfoFor's offset of 36
                // assumes that caption.
                c.record.Symbol = TaggedValue::text(QStringLiteral("Fe"));
                c.record.QuickInfo = text;
            });
        };
        EXPECT_EQ(setInfo({ 9 }, quickInfoFor(219)), std::nullopt);
        // recordBytes confirms the arithmetic: 36 + 183 = 219.
        EXPECT_EQ(doc.recordBytes(9), 219);

        const QByteArray before = doc.bytes();
        const auto refused = setInfo({ 9 }, quickInfoFor(220));
        ASSERT_TRUE(refused);
        // The message counts the overflow in characters (184 against room for 183 gives 1) and
        // names the shared budget of 185 characters.
        EXPECT_EQ(*refused,
            QStringLiteral("Quick info: 1 character too many. A cell's caption, quick info and eight texts share 185 "
                           "characters."));
        // A refused edit leaves the bytes untouched. The stack still holds only the accepted
        // 219-byte edit.
        EXPECT_EQ(doc.bytes(), before);
        EXPECT_EQ(doc.undoStack()->count(), 1);
    }

    TEST(DocumentBudget, RefusesACharacterOutsideWindows1252AndNamesIt)
    {
        EditorDocument doc;
        // The label passed here is "Mass", but the refusal below names the field "Relative Atomic
        // Mass". The message uses the field's own name.
        const auto refused = doc.editCells({ 1 }, editor::dataField(2), QStringLiteral("Mass"),
            [](CellContent& c) { c.record.Data(2) = QStringLiteral("≈ 1.008"); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, QStringLiteral("Relative Atomic Mass: \"≈\" cannot be stored in a table file; use \"~\"."));
        // A refused edit pushes no step.
        EXPECT_EQ(doc.undoStack()->count(), 0);
        // "€" is a Windows-1252 character.
        EXPECT_EQ(doc.editCells({ 1 }, editor::dataField(2), QStringLiteral("Mass"),
                      [](CellContent& c) { c.record.Data(2) = QStringLiteral("5 €"); }),
            std::nullopt);
    }

    TEST(DocumentBudget, AMultiCellEditWhereOneCellWouldOverflowChangesNoCell)
    {
        EditorDocument doc;
        // Cell 40 gets 150 characters of quick info, which uses up most of its budget before the
        // multi-cell edit.
        ASSERT_EQ(doc.editCells({ 40 }, Field::QuickInfo, QStringLiteral("Quick info"),
                      [](CellContent& c) { c.record.QuickInfo = QString(150, u'a'); }),
            std::nullopt);
        const QByteArray before = doc.bytes();
        // 60 more bytes fit every other cell but take cell 40 past its 219.
        const auto refused = doc.editCells({ 39, 40, 41 }, editor::dataField(1), QStringLiteral("Name"),
            [](CellContent& c) { c.record.Data(1) = QString(60, u'n'); });
        ASSERT_TRUE(refused);
        // Only the start of the message is checked. It must name the field and the place of cell
        // 40, the one cell that overflows.
        EXPECT_TRUE(refused->startsWith(QStringLiteral("Atomic Number / Name of the cell at %1: ").arg(placeName(40))))
            << refused->toStdString();
        // The edit is all or nothing: cells 39 and 41 would have fit, yet neither changes.
        EXPECT_EQ(doc.bytes(), before);
        EXPECT_EQ(doc.undoStack()->count(), 1);
    }

    TEST(DocumentByLine, ANewTableWritesItIntoRecordTwoAndAnOpenedOneKeepsItsOwn)
    {
        EditorDocument doc;
        // A blank new table. Here a by-line edit goes into both info records.
        doc.newTable(EditorDocument::blankTable());
        ASSERT_EQ(doc.editByLine(Field::CreatedOn, QStringLiteral("Created on"),
                      [](FileInfoRecord& info) { info.CreatedOn = QStringLiteral("today"); }),
            std::nullopt);
        // Records 2 and 3 both carry the new date for a new table.
        EXPECT_EQ(doc.table().infoRecord(2).CreatedOn, u"today");
        EXPECT_EQ(doc.table().infoRecord(3).CreatedOn, u"today");

        // An opened table starts with different authors in records 2 and 3, so the test can see
        // which record the edit reaches.
        authoring::TableSource opened = EditorDocument::blankTable();
        opened.infoRecord(2).AuthorName = QStringLiteral("first");
        opened.infoRecord(3).AuthorName = QStringLiteral("second");
        doc.openTable(opened, QStringLiteral("/tmp/x.tbf"));
        ASSERT_EQ(doc.editByLine(Field::AuthorName, QStringLiteral("Author"),
                      [](FileInfoRecord& info) { info.AuthorName = QStringLiteral("third"); }),
            std::nullopt);
        // After openTable, record 2 keeps "first" and only record 3 takes the edit.
        EXPECT_EQ(doc.table().infoRecord(2).AuthorName, u"first");
        EXPECT_EQ(doc.table().infoRecord(3).AuthorName, u"third");
        // 212 bytes of text in a record whose texts share 211.
        EXPECT_TRUE(doc.editByLine(Field::ExtraText, QStringLiteral("Extra text"),
            [](FileInfoRecord& info) { info.ExtraText = QString(212 - 5, u'x'); }));
    }

    TEST(DocumentSave, WritesAtomicallyKeepingTheFilesPermissions)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.tbf"));
        EditorDocument doc;
        // The first save creates the file so that its permissions can be narrowed before the
        // second save.
        doc.save(path);
        // Read and write for the owner and read for the group. The second save must keep these
        // bits.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        ASSERT_EQ(doc.editCells({ 1 }, Field::QuickInfo, QStringLiteral("Quick info"),
                      [](CellContent& c) { c.record.QuickInfo = QStringLiteral("changed"); }),
            std::nullopt);
        doc.save(path);
        // QFile::permissions also reports the 0x0700 user bits, which Qt fills in for whoever runs
        // the test. The mask keeps only the owner, group and others bits.
        const auto modeBits = QFile::permissions(path) & 0x7077; // owner, group, others
        EXPECT_EQ(modeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // QDir::Hidden includes dot files, so a temporary file left beside the table would show up
        // here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("table.tbf") });
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), doc.bytes());
        // A folder that cannot be written to: FileFailure, and the document stays as it was.
        EXPECT_THROW(doc.save(dir.filePath(QStringLiteral("no/such/folder.tbf"))), FileFailure);
        // A save that fails leaves the document's file name as it was.
        EXPECT_EQ(doc.fileName(), path);
    }

    TEST(DocumentBlankTable, HoldsTheViewersResetCells)
    {
        const authoring::TableSource blank = EditorDocument::blankTable();
        for (int i : { 1, 100, 216 }) {
            // Every sampled cell holds the reset values: background 0x00C0C0C0, fore colour 8, an
            // empty text Symbol and not hidden.
            EXPECT_EQ(blank.cells(i).BackColor, 0x00C0C0C0);
            EXPECT_EQ(blank.cells(i).ForeColor, 8);
            EXPECT_EQ(blank.cells(i).Symbol, TaggedValue::text(QString()));
            EXPECT_EQ(blank.cells(i).Hidden, 0);
        }
        // refusal finds nothing to object to in the blank table itself.
        EXPECT_EQ(EditorDocument::refusal(blank), std::nullopt);
    }

    // ---------------------------------------------------------------------------------------------
    // Kinds

    struct KindCase {
        VarType kind;
        const char* text;
        // A value means the text must parse to exactly it. Nothing means the text must be refused.
        std::optional<TaggedValue> value; // nothing: refused
        // With the default "", contains() always succeeds, so such cases check only that the
        // refusal is not empty.
        const char* says = ""; // a part of the refusal
    };
    // Prints the kind as its number followed by the text in quotes. The suite below uses numbered
    // names, so this is how a failing case is identified.
    void PrintTo(const KindCase& c, std::ostream* os) { *os << int(c.kind) << " \"" << c.text << '"'; }

    constexpr const char* kShortRange = "from -32768 to 32767";
    constexpr const char* kLongRange = "from -2147483648 to 2147483647";
    // Currency holds ten-thousandths in a qint64: "12.3456" reads as 123456 and "-0.5" as -5000.
    // The ends are therefore the qint64 limits over 10000, and "1.23456", with a fifth decimal, is
    // refused.
    constexpr const char* kCurrencyRange = "from -922337203685477.5808 to 922337203685477.5807";
    constexpr const char* kSingleRange = "from -3.402823E+38 to 3.402823E+38";
    constexpr const char* kDoubleRange = "from -1.79769313486231E+308 to 1.79769313486231E+308";
    // Dates count days from 1899-12-30, with the time of day as the fraction. Before that day the
    // fraction adds to the magnitude: 1899-12-29 06:00 is -1.25, not -0.75.
    constexpr const char* kDateRange = "from 0100-01-01 to 9999-12-31";

    // Each kind's ends: the last value inside and the first outside, at either end.
    const KindCase kKinds[] = {
        { VarType::String, "Fe", TaggedValue::text(QStringLiteral("Fe")) },
        { VarType::String, "", TaggedValue::text(QString()) },
        { VarType::Integer, "26", TaggedValue::integer(26) },
        { VarType::Integer, "-32768", TaggedValue::integer(-32768) },
        { VarType::Integer, "32767", TaggedValue::integer(32767) },
        { VarType::Integer, "-32769", std::nullopt, kShortRange },
        { VarType::Integer, "32768", std::nullopt, kShortRange },
        { VarType::Integer, "Fe", std::nullopt, kShortRange },
        { VarType::Integer, "", std::nullopt },
        { VarType::Long, "2147483647", TaggedValue::longInteger(2147483647) },
        { VarType::Long, "-2147483648", TaggedValue::longInteger(-2147483647 - 1) },
        { VarType::Long, "2147483648", std::nullopt, kLongRange },
        { VarType::Long, "-2147483649", std::nullopt, kLongRange },
        { VarType::Single, "1.5", TaggedValue::single(1.5F) },
        { VarType::Single, "3.402823E+38", TaggedValue::single(3.402823E+38F) },
        { VarType::Single, "-3.402823E+38", TaggedValue::single(-3.402823E+38F) },
        { VarType::Single, "3.5E+38", std::nullopt, kSingleRange },
        { VarType::Single, "-3.5E+38", std::nullopt, kSingleRange },
        { VarType::Single, "1e39", std::nullopt, kSingleRange },
        { VarType::Double, "55.845", TaggedValue::doubleValue(55.845) },
        { VarType::Double, "1.79769313486231E+308", TaggedValue::doubleValue(1.79769313486231E+308) },
        { VarType::Double, "-1.79769313486231E+308", TaggedValue::doubleValue(-1.79769313486231E+308) },
        { VarType::Double, "1.8E+308", std::nullopt, kDoubleRange },
        { VarType::Double, "-1.8E+308", std::nullopt, kDoubleRange },
        { VarType::Double, "inf", std::nullopt, kDoubleRange },
        { VarType::Double, "many", std::nullopt, kDoubleRange },
        { VarType::Currency, "12.3456", TaggedValue::currency(123456) },
        { VarType::Currency, "-0.5", TaggedValue::currency(-5000) },
        { VarType::Currency, "922337203685477.5807", TaggedValue::currency(std::numeric_limits<qint64>::max()) },
        { VarType::Currency, "-922337203685477.5808", TaggedValue::currency(std::numeric_limits<qint64>::min()) },
        { VarType::Currency, "922337203685477.5808", std::nullopt, kCurrencyRange },
        { VarType::Currency, "-922337203685477.5809", std::nullopt, kCurrencyRange },
        { VarType::Currency, "999999999999999", std::nullopt, kCurrencyRange },
        { VarType::Currency, "-9999999999999999999", std::nullopt, kCurrencyRange },
        { VarType::Currency, "1.23456", std::nullopt, kCurrencyRange },
        { VarType::Date, "1899-12-31", TaggedValue::date(1) },
        { VarType::Date, "1899-12-30 06:00", TaggedValue::date(0.25) },
        { VarType::Date, "1899-12-29 06:00", TaggedValue::date(-1.25) },
        { VarType::Date, "0100-01-01", TaggedValue::date(-657434) },
        { VarType::Date, "9999-12-31 23:59:59", TaggedValue::date(2958465 + 86399 / 86400.0) },
        { VarType::Date, "0099-12-31", std::nullopt, kDateRange },
        { VarType::Date, "10000-01-01", std::nullopt, kDateRange },
        { VarType::Date, "1869-02-30", std::nullopt, kDateRange },
        { VarType::Boolean, "True", TaggedValue::boolean(True) },
        { VarType::Boolean, "false", TaggedValue::boolean(False) },
        { VarType::Boolean, "yes", std::nullopt },
        { VarType::Empty, "", TaggedValue::empty() },
        { VarType::Empty, "x", std::nullopt },
        { VarType::Null, "", std::nullopt },
    };

    class CaptionKinds : public testing::TestWithParam<KindCase> { };

    TEST_P(CaptionKinds, ReadACaptionOrSayWhyNot)
    {
        const KindCase& c = GetParam();
        // parseCaption returns either the TaggedValue or the refusal text. The holds_alternative
        // checks below pick which one came back.
        const auto parsed = editor::parseCaption(c.kind, QString::fromUtf8(c.text));
        if (c.value) {
            // On failure, prints the refusal text, which says why an accepted case was rejected.
            ASSERT_TRUE(std::holds_alternative<TaggedValue>(parsed)) << std::get<QString>(parsed).toStdString();
            EXPECT_EQ(std::get<TaggedValue>(parsed), *c.value);
            // What the cell shows reads back to the same value.
            EXPECT_EQ(std::get<TaggedValue>(editor::parseCaption(c.kind, c.value->toText())), *c.value);
        } else {
            // On failure, prints the text of the value that was wrongly accepted.
            ASSERT_TRUE(std::holds_alternative<QString>(parsed))
                << std::get<TaggedValue>(parsed).toText().toStdString();
            EXPECT_FALSE(std::get<QString>(parsed).isEmpty());
            EXPECT_TRUE(std::get<QString>(parsed).contains(QLatin1String(c.says)))
                << std::get<QString>(parsed).toStdString();
        }
    }

    // No name generator, so gtest numbers these instances. PrintTo supplies the readable kind and
    // text in the output.
    INSTANTIATE_TEST_SUITE_P(Editor, CaptionKinds, testing::ValuesIn(kKinds));

    TEST(CaptionKinds, AreOfferedInTheirOrderWithTheirTypeCodes)
    {
        QList<int> codes;
        // captionKinds is the list the editor offers. Its order is part of what this test checks.
        for (const editor::CaptionKind& kind : editor::captionKinds())
            codes << int(kind.type);
        // Besides their order, the codes stored in each kind's type are pinned: 8 comes first, and
        // 0 and 1 come last.
        EXPECT_EQ(codes, (QList<int> { 8, 2, 3, 4, 5, 6, 7, 11, 0, 1 }));
    }

} // namespace
} // namespace tabulo::test
