// The checks give their findings as data, each located by record, cell and field and carrying its facts,
// so that an editor can point at the cell and word it; tbftool's text is made from the same data.

#include "build_file.h"
#include "check.h"
#include "fixture_writer.h"
#include "qt_printing.h"
#include "tbf_format.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::checkFile;
    using authoring::Finding;
    using authoring::FindingKind;
    using authoring::Verdict;

    // Where a finding is expected: cell, field, a part of the message, and the kind, which
    // defaults to a refusal so refusal cases need not name it.
    struct Located {
        int cell;
        QString field;
        QString message; // for a refusal, a part of it
        FindingKind kind = FindingKind::Refusal;
    };

    // One edit to the sample table, the verdict checkFile must reach on the written file, and the
    // finding that verdict must carry.
    struct FindingCase {
        const char* name;
        std::function<void(TbfBuilder&)> edit;
        Verdict verdict;
        Located expected;
    };
    void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

    // Two edits the check refuses and two it only warns of; RefusedColour expects an empty message
    // part, which every message contains, so only its place and kind are tested.
    const FindingCase kCases[] = {
        { "RefusedColour", [](TbfBuilder& b) { b.editCell(40, [](ElementRecord& r) { r.BackColor = 0x7F000000; }); },
            Verdict::Refused, { 40, QStringLiteral("BackColor"), QString() } },
        { "SymbolWithNoText",
            [](TbfBuilder& b) { b.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); }); },
            Verdict::Refused, { 3, QStringLiteral("Symbol"), QStringLiteral("null") } },
        { "LowContrast",
            [](TbfBuilder& b) {
                b.editCell(7, [](ElementRecord& r) {
                    r.ForeColor = 0x808080;
                    r.BackColor = 0x808080;
                });
            },
            Verdict::Loads, { 7, QStringLiteral("ForeColor"), {}, FindingKind::LowContrast } },
        { "DuplicateSymbol",
            [](TbfBuilder& b) {
                // Copies cell 5's caption first, so cell 9 ends up showing the same symbol as cell
                // 5.
                const TaggedValue symbol = b.cellAt(5).Symbol;
                b.editCell(9, [&symbol](ElementRecord& r) { r.Symbol = symbol; });
            },
            Verdict::Loads, { 9, QStringLiteral("Symbol"), {}, FindingKind::SameCaption } },
    };

    class CheckFindings : public testing::TestWithParam<FindingCase> { };

    TEST_P(CheckFindings, AreLocatedByRecordCellAndField)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        GetParam().edit(b);
        // The table goes through a real file in the temporary folder, so the check reads the bytes
        // TbfBuilder wrote.
        const authoring::CheckReport report = checkFile(b.write(dir));
        ASSERT_EQ(report.verdict, GetParam().verdict);
        const Located& want = GetParam().expected;
        std::optional<authoring::Finding> found = report.refusal;
        // A table that loads has no refusal, so the finding is taken from the warnings instead:
        // the first one at the expected cell, since the sample table warns elsewhere too.
        if (report.verdict == Verdict::Loads) {
            // The sample table has warnings of its own, elsewhere.
            const auto at = std::find_if(report.warnings.cbegin(), report.warnings.cend(),
                [&want](const authoring::Finding& f) { return f.cell == want.cell; });
            ASSERT_NE(at, report.warnings.cend());
            found = *at;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->cell, want.cell);
        // Record numbers run with cell numbers from kFirstElementRecord: cell 1 is that record and
        // cell 40 is 39 records after it.
        EXPECT_EQ(found->record, want.cell + kFirstElementRecord - 1);
        EXPECT_EQ(found->field, want.field);
        EXPECT_EQ(found->kind, want.kind);
        EXPECT_TRUE(found->message.contains(want.message)) << found->message.toStdString();
        // The place lives in the cell, record and field members, so the message must not repeat
        // "cell 40 " or the like.
        EXPECT_FALSE(found->message.contains(QStringLiteral("cell %1 ").arg(want.cell)))
            << "the message says what, the other fields say where";
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, CheckFindings, testing::ValuesIn(kCases),
        [](const testing::TestParamInfo<FindingCase>& info) { return std::string(info.param.name); });

    // ----------------------------------------------------------------------------------------------
    // The same rules over a table as it is edited, each finding located; the sample table is clean.

    struct TableCase {
        const char* name;
        // Changes the table read from the sample's bytes in memory; checkTable is run on the
        // result without writing a file.
        std::function<void(authoring::TableSource&)> edit;
        Located expected; // no field: no finding at all
        std::function<void(const Finding&)> facts = {}; // what the kind tells beyond its place
        int count = 1; // the findings, all alike
        int record = 0; // for a record that is not a cell's
    };
    void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

    // Black on white for every cell before each edit, so only an edited colour can fall short on
    // contrast and the Clean case finds nothing.
    void blackOnWhite(ElementRecord& r)
    {
        r.ForeColor = 0x000000;
        r.BackColor = 0xFFFFFF;
    }

    // An empty expected field means the edit must give no finding; otherwise count findings must
    // be found, the first at the expected place, and facts is run on each.
    const TableCase kTableCases[] = {
        { "Clean", [](authoring::TableSource&) {}, {} },
        { "LowContrast", [](authoring::TableSource& t) { t.cells(12).ForeColor = 0x777777; },
            { 12, QStringLiteral("ForeColor"), {}, FindingKind::LowContrast },
            [](const Finding& f) {
                // Grey 0x777777 text on the white background set by blackOnWhite; the ratio
                // expected is 4.48 within 0.005.
                EXPECT_EQ(f.foreColor, 0x777777);
                EXPECT_EQ(f.backColor, 0xFFFFFF);
                EXPECT_NEAR(f.ratio, 4.48, 0.005);
            } },
        { "NoWindows1252Character",
            [](authoring::TableSource& t) { t.cells(30).Data(4) = QStringLiteral("1s2\u0081"); },
            { 30, QStringLiteral("Data(4)"), {}, FindingKind::ForeignCharacter },
            [](const Finding& f) {
                // The finding carries the character itself and the property row it sits in, here
                // row 4 for Data(4).
                EXPECT_EQ(f.character, U'\u0081');
                EXPECT_EQ(f.propertyRow, 4);
            } },
        { "CharacterBeyondTheBasicPlaneIsOneCharacter",
            [](authoring::TableSource& t) { t.cells(30).QuickInfo = QStringLiteral(u"a \U0001F600"); },
            { 30, QStringLiteral("QuickInfo"), {}, FindingKind::ForeignCharacter },
            [](const Finding& f) {
                // The emoji is a surrogate pair in the QString but is reported as one char32_t
                // character; propertyRow 0 marks the quick info, which is no property row.
                EXPECT_EQ(f.character, U'\U0001F600');
                EXPECT_EQ(f.propertyRow, 0);
            } },
        { "NoWindows1252CharacterInTheByLine",
            [](authoring::TableSource& t) { t.infoRecord(3).AuthorName = QStringLiteral("\u009D"); },
            { 0, QStringLiteral("AuthorName"), {}, FindingKind::ForeignCharacter },
            [](const Finding& f) { EXPECT_EQ(f.character, U'\u009D'); }, 1, 3 },
        { "VisibleWithAnEmptyQuickInfo", [](authoring::TableSource& t) { t.cells(44).QuickInfo.clear(); },
            { 44, QStringLiteral("QuickInfo"), {}, FindingKind::EmptyQuickInfo } },
        { "VisibleAndEmpty",
            [](authoring::TableSource& t) {
                // Emptying the caption, the quick info and all eight rows gives one EmptyCell
                // finding at Symbol, where an empty quick info alone gives EmptyQuickInfo.
                ElementRecord& r = t.cells(44);
                r.Symbol = TaggedValue::text(QString());
                r.QuickInfo.clear();
                for (int row = 1; row <= kPropertyRows; ++row)
                    r.Data(row).clear();
            },
            { 44, QStringLiteral("Symbol"), {}, FindingKind::EmptyCell } },
        { "HiddenWithTexts", [](authoring::TableSource& t) { t.cells(45).Hidden = -1; },
            { 45, QStringLiteral("Hidden"), {}, FindingKind::HiddenWithTexts } },
        { "HiddenAndEmptied",
            [](authoring::TableSource& t) {
                ElementRecord& r = t.cells(45);
                // Hidden set to -1 while the texts remain is a finding; HiddenAndEmptied below
                // clears the texts and gives none.
                r.Hidden = -1;
                r.QuickInfo.clear();
                for (int row = 1; row <= kPropertyRows; ++row)
                    r.Data(row).clear();
            },
            {} },
        // Each cell after the first that shows a caption is a finding, and each names all of them.
        { "SameCaptionThrice",
            [](authoring::TableSource& t) {
                // Three cells show cell 60's caption; the findings are at 60 and 90, the cells
                // after 20, each listing all three cells.
                t.cells(20).Symbol = t.cells(60).Symbol;
                t.cells(90).Symbol = t.cells(60).Symbol;
            },
            { 60, QStringLiteral("Symbol"), {}, FindingKind::SameCaption },
            [](const Finding& f) {
                EXPECT_EQ(f.cells, QList<int>({ 20, 60, 90 }));
            },
            2 },
        { "SameCaptionOfAHiddenCellIsFine",
            [](authoring::TableSource& t) {
                // Hiding and emptying cell 60 leaves cell 20 the only one showing that caption, so
                // nothing is found.
                t.cells(20).Symbol = t.cells(60).Symbol;
                ElementRecord& r = t.cells(60);
                r.Hidden = -1;
                r.QuickInfo.clear();
                for (int row = 1; row <= kPropertyRows; ++row)
                    r.Data(row).clear();
            },
            {} },
        { "NearlyFull",
            [](authoring::TableSource& t) {
                // The sample's record takes well under 200 bytes; fill it to 10 bytes short of full.
                ElementRecord& r = t.cells(50);
                // Measures the record as it stands and pads Data(8) so it takes kRecordLength -
                // kNearlyFullBytes bytes, 209 by the bytesUsed the case expects; the finding is
                // still placed at QuickInfo.
                const int used = static_cast<int>(authoring::cellRecord(50, r).size());
                r.Data(8) += QString(kRecordLength - authoring::kNearlyFullBytes - used, u'x');
            },
            { 50, QStringLiteral("QuickInfo"), {}, FindingKind::NearlyFull },
            [](const Finding& f) {
                EXPECT_TRUE(f.note);
                EXPECT_EQ(f.bytesUsed, 209);
            } },
        { "ElevenBytesLeftIsNotNearlyFull",
            [](authoring::TableSource& t) {
                ElementRecord& r = t.cells(50);
                const int used = static_cast<int>(authoring::cellRecord(50, r).size());
                // One character fewer than NearlyFull: 208 bytes, eleven left, and no finding.
                r.Data(8) += QString(kRecordLength - authoring::kNearlyFullBytes - 1 - used, u'x');
            },
            {} },
    };

    class CheckTable : public testing::TestWithParam<TableCase> { };

    TEST_P(CheckTable, FindsWhatLooksWrongAtItsCellAndField)
    {
        // A fresh table for each case, read from TbfBuilder's bytes, so one case's edits never
        // reach the next.
        authoring::TableSource table = authoring::readTable(TbfBuilder().bytes());
        for (int i = 1; i <= kCellCount; ++i)
            blackOnWhite(table.cells(i));
        GetParam().edit(table);
        const QList<Finding> found = authoring::checkTable(table);
        const Located& want = GetParam().expected;
        if (want.field.isEmpty()) {
            // The streamed message is only built on failure, so first() is reached only when the
            // list holds a finding.
            EXPECT_TRUE(found.isEmpty()) << found.first().field.toStdString();
            return;
        }
        ASSERT_EQ(found.size(), GetParam().count) << found.first().field.toStdString();
        const Finding& f = found.first();
        EXPECT_EQ(f.cell, want.cell);
        // A case's record of 0 means the cell's own record, counted from kFirstElementRecord.
        EXPECT_EQ(f.record, GetParam().record ? GetParam().record : want.cell + kFirstElementRecord - 1);
        EXPECT_EQ(f.field, want.field);
        EXPECT_EQ(f.kind, want.kind);
        // Only NearlyFull findings are notes; every other kind must have note false.
        EXPECT_EQ(f.note, want.kind == FindingKind::NearlyFull);
        // facts runs on every finding, so both SameCaptionThrice findings must list all three
        // cells.
        if (GetParam().facts)
            for (const Finding& each : found)
                GetParam().facts(each);
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, CheckTable, testing::ValuesIn(kTableCases),
        [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabulo::test
