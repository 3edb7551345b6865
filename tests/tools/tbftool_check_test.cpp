// check: accepts and refuses as the viewer's loader does, says where a refused file goes wrong, and
// warns about what loads but looks wrong.

#include "fixture_writer.h"
#include "qt_printing.h"
#include "tbf_format.h"
#include "tbftool_run.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // Tests the tbftool check verb by starting from the sample table in a TbfBuilder, changing or
    // damaging it, writing it to a temporary directory and running the tool on that file. In
    // CheckRefuses, each kBrokenCases lambda both damages the builder and returns the Expected
    // exit code, record, field, byte offset and text fragment. The test then compares these with
    // what locatedIn parses from the tool's output. In CheckWarns, every cell is first set to
    // black on white and then one edit is applied; the tool must exit 0, print at most the one
    // expected warning line, and print a given number of full-record notes. recordStart turns a
    // 1-based record number into its byte offset, so record 1 starts at 0 and record 3 at two
    // record lengths.
    constexpr qint64 recordStart(int record) { return qint64(record - 1) * kRecordLength; }

    // Cell `cell` with its eight texts padded so that its record uses all 219 bytes.
    ElementRecord filledToTheLastByte(int cell)
    {
        ElementRecord r = sampleCell(cell);
        // Appends one 'x' for each byte the encoded record falls short of kRecordLength. The
        // record ends up exactly full only while each added character adds one byte to what
        // tbfwrite::element writes.
        r.Data(8) += QString(kRecordLength - tbfwrite::element(r).size(), u'x');
        return r;
    }

    // What a refusal must report. The test reads exitCode 1 as a header refusal and 2 as a format
    // refusal. record is 1-based, and offset is the byte position in the file that check names.
    struct Expected {
        int exitCode;
        int record;
        QString field;
        qint64 offset;
        QString found; // a part of what check says it found
    };

    struct BrokenCase {
        const char* name;
        // Runs on a fresh builder each time, so every case starts from the unbroken sample file.
        std::function<Expected(TbfBuilder&)> breakFile; // edits the builder, returns what check must say
    };
    // Lets gtest print a case by its name in failure messages, since a std::function cannot be
    // printed.
    void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

    Expected atCell(TbfBuilder& b, int cell, const QString& field, const QString& found)
    {
        // Cell 1 lands in record kFirstElementRecord, and cell n lands n-1 records after it. The
        // offset comes from the builder's current content of the cell, so it must be taken after
        // any edit that changes the lengths of earlier fields. TextOneByteOverTheRecord relies on
        // this order.
        return { 2, cell + kFirstElementRecord - 1, field, elementFieldOffset(cell, b.cellAt(cell), field), found };
    }

    const BrokenCase kBrokenCases[] = {
        { "HeaderInAnotherCase",
            [](TbfBuilder& b) {
                // The text differs from the expected header only in letter case, so the length
                // matches and check has to name the first character that differs.
                b.headerText(QStringLiteral("TBFv1.0-file to be read by Tabulocraftor v1.0"));
                return Expected { 1, 1, QStringLiteral("Header"), 0, QStringLiteral("character 9 is 'f'") };
            } },
        { "HeaderWithABlankAdded",
            [](TbfBuilder& b) {
                b.headerText(kHeaderText + u' ');
                // One blank added at the end. The expected "46 characters" is right only while
                // kHeaderText has 45.
                return Expected { 1, 1, QStringLiteral("Header"), 0, QStringLiteral("46 characters") };
            } },
        { "HeaderOfAnotherKind",
            [](TbfBuilder& b) {
                // The header holds a 32-bit integer instead of text, so check reports the value's
                // kind and the value.
                b.header(TaggedValue::longInteger(45));
                return Expected { 1, 1, QStringLiteral("Header"), 0, QStringLiteral("32-bit integer 45") };
            } },
        { "EmptyFile",
            [](TbfBuilder& b) {
                // Even a file with no bytes is reported against record 1, field Header, offset 0.
                b.truncate(0);
                return Expected { 1, 1, QStringLiteral("Header"), 0, QStringLiteral("empty") };
            } },
        { "HeaderWithAnUnknownTypeCode",
            [](TbfBuilder& b) {
                b.rawRecord(1, tbfwrite::int16(9));
                // A header record that holds only an unknown type code gives exit 2, like the
                // other format refusals, and not the exit 1 of the other header cases.
                return Expected { 2, 1, QStringLiteral("Header"), 0, QStringLiteral("type code 9") };
            } },
        { "FileInformationByteCount300",
            [](TbfBuilder& b) {
                // Overwrites the first two bytes of record 3, which check reads as the byte count
                // of AuthorName, the first field there. A count of 300 cannot fit in one record.
                b.patch(recordStart(3), tbfwrite::int16(300));
                return Expected { 2, 3, QStringLiteral("AuthorName"), recordStart(3),
                    QStringLiteral("byte count of 300") };
            } },
        { "QuickInfoByteCount300",
            [](TbfBuilder& b) {
                // The offset is taken from the unpatched cell, and the patch then replaces the
                // byte count stored at that offset.
                const Expected e = atCell(b, 26, QStringLiteral("QuickInfo"), QStringLiteral("byte count of 300"));
                b.patch(e.offset, tbfwrite::int16(300));
                return e;
            } },
        { "UnknownTypeCodeInSymbol",
            [](TbfBuilder& b) {
                const Expected e = atCell(b, 40, QStringLiteral("Symbol"), QStringLiteral("type code 12"));
                // Overwrites the type code at the start of cell 40's Symbol field with a code
                // check does not know.
                b.patch(e.offset, tbfwrite::int16(12));
                return e;
            } },
        { "ForeColorTheCellsRefuse",
            [](TbfBuilder& b) {
                b.editCell(100, [](ElementRecord& r) { r.ForeColor = 0x12345678; });
                return atCell(b, 100, QStringLiteral("ForeColor"), QStringLiteral("0x12345678"));
            } },
        { "BackColorBeyondTheSystemColours",
            [](TbfBuilder& b) {
                b.editCell(216, [](ElementRecord& r) { r.BackColor = static_cast<Int32>(0x8000001Fu); });
                return atCell(b, 216, QStringLiteral("BackColor"), QStringLiteral("0x8000001F"));
            } },
        { "RefusedColourInAHiddenCell",
            [](TbfBuilder& b) {
                // Hidden == -1 marks the cell hidden. The case shows that colour refusals apply to
                // hidden cells too, although the contrast warnings below do not.
                b.editCell(1, [](ElementRecord& r) {
                    r.Hidden = -1;
                    r.BackColor = static_cast<Int32>(0xFF000000u);
                });
                return atCell(b, 1, QStringLiteral("BackColor"), QStringLiteral("0xFF000000"));
            } },
        { "NullSymbol",
            [](TbfBuilder& b) {
                b.editCell(7, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); });
                return atCell(b, 7, QStringLiteral("Symbol"), QStringLiteral("null"));
            } },
        { "DateSymbolWithNoTextForm",
            [](TbfBuilder& b) {
                // A date value so large that it has no text form.
                b.editCell(8, [](ElementRecord& r) { r.Symbol = TaggedValue::date(1e10); });
                return atCell(b, 8, QStringLiteral("Symbol"), QStringLiteral("outside the years"));
            } },
        { "TextOneByteOverTheRecord",
            [](TbfBuilder& b) {
                // Cell 150 is first made exactly full, so any byte count above the true length of
                // Data(8) points past the end of the record.
                const ElementRecord full = filledToTheLastByte(150);
                b.cell(150, full);
                const Expected e = atCell(b, 150, QStringLiteral("Data(8)"), QStringLiteral("only"));
                // Raises Data(8)'s stored byte count by one over its real length, so its text
                // would end one byte beyond the record.
                b.patch(e.offset, tbfwrite::int16(static_cast<Int16>(full.Data(8).size() + 1)));
                return e;
            } },
    };

    class CheckRefuses : public testing::TestWithParam<BrokenCase> { };

    TEST_P(CheckRefuses, NamesRecordFieldAndOffset)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        const Expected want = GetParam().breakFile(b);
        const ToolRun run = runTool({ QStringLiteral("check"), b.write(dir) });

        EXPECT_EQ(run.exitCode, want.exitCode) << testing::PrintToString(run);
        // Header refusals and format refusals are reported with different wording, chosen here by
        // the expected exit code.
        EXPECT_TRUE(run.out.contains(want.exitCode == 1 ? QStringLiteral("does not have the TBFv1.0 header")
                                                        : QStringLiteral("does not have the TBFv1.0 format")));
        const std::optional<Located> got = locatedIn(run.out);
        // ASSERT rather than EXPECT, because the checks below dereference the optional.
        ASSERT_TRUE(got) << testing::PrintToString(run);
        EXPECT_EQ(got->record, want.record);
        EXPECT_EQ(got->field, want.field);
        EXPECT_EQ(got->offset, want.offset);
        EXPECT_TRUE(got->found.contains(want.found)) << got->found.toStdString();
        if (want.record >= kFirstElementRecord) {
            // Reverses atCell's mapping, so the cell number printed in the output must match the
            // cell the case broke.
            EXPECT_TRUE(run.out.contains(QStringLiteral("(cell %1;").arg(want.record - kFirstElementRecord + 1)));
        }
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, CheckRefuses, testing::ValuesIn(kBrokenCases),
        [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

    // ----------------------------------------------------------------------------------------------

    struct WarningCase {
        const char* name;
        std::function<void(TbfBuilder&)> edit;
        // An empty warning means the run must print no warning lines at all.
        QString warning; // a part of the one expected warning; empty: no warning at all
        // The number of "nearly full" notes expected, each for a record with no bytes left.
        int notes = 0; // records nearly full
    };
    void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

    void colours(TbfBuilder& b, int cell, quint32 fore, quint32 back)
    {
        // Takes unsigned values and casts them, so colours with the top bit set, such as
        // 0x80000008, can be written as plain hex literals.
        b.editCell(cell, [=](ElementRecord& r) {
            r.ForeColor = static_cast<Int32>(fore);
            r.BackColor = static_cast<Int32>(back);
        });
    }

    void blackOnWhite(ElementRecord& r)
    {
        // Applied to every cell before each case, so the sample's own colours cannot raise a
        // contrast warning and only the case's edit is judged.
        r.ForeColor = 0x000000;
        r.BackColor = 0xFFFFFF;
    }

    // The quick info and the eight texts, which a hidden cell should not keep.
    void emptyTexts(ElementRecord& r)
    {
        r.QuickInfo.clear();
        for (int row = 1; row <= kPropertyRows; ++row)
            r.Data(row).clear();
    }

    void blank(ElementRecord& r)
    {
        // An empty text symbol with no quick info or texts: a visible cell that shows nothing.
        r.Symbol = TaggedValue::text(QString());
        emptyTexts(r);
    }

    // The two grey cases sit on either side of a 4.5 : 1 contrast ratio. 0x777777 on white comes
    // to 4.48 : 1 and must warn, while 0x767676 must not. Both cases compare colours in cell 5.
    const WarningCase kWarningCases[] = {
        { "SampleFileIsClean", [](TbfBuilder&) {}, {} },
        { "GreyJustBelowAA", [](TbfBuilder& b) { colours(b, 5, 0x777777, 0xFFFFFF); },
            QStringLiteral(
                "cell 5 (record 8; grid row 1, column 14) \"E5\": text 0x00777777 on 0x00FFFFFF contrasts 4.48 : 1") },
        { "GreyJustAboveAA", [](TbfBuilder& b) { colours(b, 5, 0x767676, 0xFFFFFF); }, {} },
        { "WindowTextCountsAsBlack", [](TbfBuilder& b) { colours(b, 6, 0x80000008, 0x000000); },
            QStringLiteral("cell 6 (record 9") },
        { "OtherSystemColoursAreNotJudged", [](TbfBuilder& b) { colours(b, 6, 0x80000005, 0x80000005); }, {} },
        { "HiddenCellsAreNotJudged",
            [](TbfBuilder& b) {
                // White on white would fail the contrast check, but hiding the cell and emptying
                // its texts leaves nothing to warn about.
                colours(b, 6, 0xFFFFFF, 0xFFFFFF);
                b.editCell(6, [](ElementRecord& r) {
                    r.Hidden = -1;
                    emptyTexts(r);
                });
            },
            {} },
        { "HiddenCellThatStillHoldsTexts",
            [](TbfBuilder& b) { b.editCell(6, [](ElementRecord& r) { r.Hidden = -1; }); },
            QStringLiteral("cell 6 (record 9; grid row 1, column 13) \"E6\": hidden, but still holds") },
        { "VisibleCellWithAnEmptyQuickInfo",
            [](TbfBuilder& b) { b.editCell(7, [](ElementRecord& r) { r.QuickInfo.clear(); }); },
            QStringLiteral("cell 7 (record 10; grid row 1, column 12) \"E7\": visible, but its quick info is empty") },
        { "UndefinedWindows1252Byte",
            [](TbfBuilder& b) { b.editCell(8, [](ElementRecord& r) { r.QuickInfo = QStringLiteral("a\u008Fb"); }); },
            QStringLiteral("\"E8\": holds U+008F, a character Windows-1252 has none for") },
        { "VisibleCellWithNothingInIt", [](TbfBuilder& b) { b.editCell(9, blank); },
            QStringLiteral("cell 9 (record 12; grid row 1, column 10): visible, but") },
        { "EmptyCaptionWithAQuickInfoIsFine",
            [](TbfBuilder& b) {
                b.editCell(9, [](ElementRecord& r) {
                    // Emptying the caption but giving the cell a quick info must raise no warning.
                    blank(r);
                    r.QuickInfo = QStringLiteral("a spacer");
                });
            },
            {} },
        { "DuplicateSymbol",
            [](TbfBuilder& b) {
                // Gives cell 40 the same symbol text as cell 3, which is expected to draw a
                // duplicate warning.
                b.editCell(40, [](ElementRecord& r) { r.Symbol = TaggedValue::text(QStringLiteral("E3")); });
            },
            QStringLiteral("cell 40 (record 43; grid row 3, column 15) \"E3\": shows the same symbol as cell 3") },
        { "DuplicateOfAHiddenCellIsFine",
            [](TbfBuilder& b) {
                b.editCell(3, [](ElementRecord& r) {
                    // Once cell 3 is hidden, the same duplicate on cell 40 must pass without a
                    // warning.
                    r.Hidden = -1;
                    emptyTexts(r);
                });
                b.editCell(40, [](ElementRecord& r) { r.Symbol = TaggedValue::text(QStringLiteral("E3")); });
            },
            {} },
        // Full records are noted, not warned about.
        { "ExactlyFullRecordsLoad",
            [](TbfBuilder& b) {
                b.allCells([](int i, ElementRecord& r) {
                    // filledToTheLastByte starts again from sampleCell, so black on white must be
                    // applied again. Every cell is then exactly full and gets one note, kCellCount
                    // in all.
                    r = filledToTheLastByte(i);
                    blackOnWhite(r);
                });
            },
            {}, kCellCount },
    };

    class CheckWarns : public testing::TestWithParam<WarningCase> { };

    TEST_P(CheckWarns, LoadsAndWarnsOnlyAboutWhatLooksWrong)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        b.allCells([](int, ElementRecord& r) { blackOnWhite(r); });
        GetParam().edit(b);
        const ToolRun run = runTool({ QStringLiteral("check"), b.write(dir) });

        EXPECT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        EXPECT_TRUE(run.out.contains(QStringLiteral("loads;"))) << testing::PrintToString(run);
        // Only lines that begin with "warning: " count, so notes and the summary line are ignored.
        const QStringList warnings = run.out.split(u'\n').filter(QRegularExpression(QStringLiteral("^warning: ")));
        if (GetParam().warning.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << testing::PrintToString(run);
        } else {
            // ASSERT stops the test before first() could run on an empty list.
            ASSERT_EQ(warnings.size(), 1) << testing::PrintToString(run);
            EXPECT_TRUE(warnings.first().contains(GetParam().warning)) << warnings.first().toStdString();
        }
        const QStringList notes = run.out.split(u'\n').filter(QRegularExpression(
            QStringLiteral("^note: cell \\d+ .*: the record is nearly full: 219 of its 219 bytes used, 0 left$")));
        EXPECT_EQ(notes.size(), GetParam().notes) << testing::PrintToString(run);
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, CheckWarns, testing::ValuesIn(kWarningCases),
        [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabulo::test
