// dump --json or --csv, then build: the new file holds every byte the reader reads from the old one, and
// zeros in the unread rest of each record.

#include "build_file.h"
#include "fixture_writer.h"
#include "json_source.h"
#include "qt_printing.h"
#include "table_source.h"
#include "tbf_format.h"
#include "tbftool_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace tabulo::test {
namespace {

    // A single-precision Symbol with exactly these bits; the writer would quieten a signalling NaN.
    QByteArray singleBits(quint32 bits)
    {
        QByteArray payload(4, Qt::Uninitialized);
        qToLittleEndian(bits, payload.data());
        // Every one of the four uninitialized bytes is overwritten here, so the Symbol holds
        // exactly the given bit pattern with no float value in between; for example 0x7F800001 is
        // stored as the bytes 01 00 80 7F.
        return tbfwrite::int16(static_cast<Int16>(VarType::Single)) + payload;
    }

    // Every kind of Symbol, with the values JSON numbers find hardest.
    TbfBuilder everyKind()
    {
        TbfBuilder b;
        const std::vector<TaggedValue> symbols {
            TaggedValue::empty(), TaggedValue::integer(-32768),
            TaggedValue::longInteger(std::numeric_limits<Int32>::min()), TaggedValue::single(0.1f),
            TaggedValue::single(3.4028235e38f),
            TaggedValue::single(1e-45f), // the smallest subnormal
            TaggedValue::doubleValue(0.1), TaggedValue::doubleValue(-1.7976931348623157e308),
            TaggedValue::doubleValue(-0.0), TaggedValue::doubleValue(std::numeric_limits<double>::infinity()),
            TaggedValue::currency(std::numeric_limits<qint64>::min()),
            TaggedValue::currency(std::numeric_limits<qint64>::max()), TaggedValue::date(45000.75),
            TaggedValue::boolean(-1), TaggedValue::boolean(7),
            TaggedValue::text(
                QStringLiteral("\u20AC\u00E9\u0081\"\\\n\t")), // euro, e-acute, an undefined 1252 byte, escapes
        };
        // Cells are numbered from 1, so symbols[0] goes to cell 1 and the text Symbol, at index
        // 15, goes to cell 16.
        for (std::size_t i = 0; i < symbols.size(); ++i)
            b.editCell(static_cast<int>(i) + 1, [&](ElementRecord& r) { r.Symbol = symbols[i]; });
        // Cell 30 lies past the sixteen Symbol cells, so Hidden, the colours and QuickInfo are
        // tested in a cell whose Symbol this function leaves untouched.
        b.editCell(30, [](ElementRecord& r) {
            r.Hidden = -1;
            // The value has the high bit set, in the same 0x80000000-based range that textsToQuote
            // fills with indices 0 to 30.
            r.ForeColor = static_cast<Int32>(0x80000008u);
            r.BackColor = static_cast<Int32>(0x00FFFFFFu); // the last RGB colour
            r.HideProperties = 5;
            r.QuickInfo = QStringLiteral("\u2018quoted\u2019 \u2013 \u0178");
        });
        b.info(2, sampleInfo(QStringLiteral("First"), QStringLiteral("record two")));
        b.info(3, sampleInfo(QStringLiteral("Second"), QStringLiteral("record three")));
        // A signalling NaN and a negative NaN with a payload: their exact bits must survive.
        b.rawRecord(kFirstElementRecord + 40, tbfwrite::int16(0) + singleBits(0x7F800001u));
        // The sign bit and the quiet bit are both set, and the mantissa carries the payload
        // 0x412345.
        b.rawRecord(kFirstElementRecord + 41, tbfwrite::int16(0) + singleBits(0xFFC12345u));
        return b;
    }

    // Texts that a CSV writer must quote, line ends of every kind, and every system colour by name.
    TbfBuilder textsToQuote()
    {
        TbfBuilder b;
        // Data(8) mixes LF, CR LF and a lone CR; Data(4) begins with '=' and Data(5) has a leading
        // zero, which a CSV form must keep as plain text.
        b.editCell(1, [](ElementRecord& r) {
            r.QuickInfo = QStringLiteral("  blanks at both ends  ");
            r.Data(1) = QStringLiteral("comma, semicolon; \"quotes\" and \"\"");
            r.Data(8) = QStringLiteral("LF\nCR LF\r\nCR\rend");
            r.Data(2) = QStringLiteral("\"");
            r.Data(3) = QStringLiteral(" ");
            r.Data(4) = QStringLiteral("=1+1");
            r.Data(5) = QStringLiteral("007");
            r.Data(6) = QStringLiteral("header");
            // A null QString, so an empty field sits next to fields that have content.
            r.Data(7) = QString();
        });
        b.editCell(2, [](ElementRecord& r) { r.Symbol = TaggedValue::text(QStringLiteral("bits 0x00")); });
        b.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::text(QStringLiteral(" ")); });
        // The loop covers i from 0 to 30 inclusive, which is 31 cells from 100 to 130. Foreground
        // counts up while background counts down, so each index appears in both fields; cell 100
        // gets 0x80000000 and 0x8000001E.
        for (int i = 0; i <= 30; ++i)
            b.editCell(100 + i, [i](ElementRecord& r) {
                r.ForeColor = static_cast<Int32>(0x80000000u + static_cast<unsigned>(i));
                r.BackColor = static_cast<Int32>(0x80000000u + static_cast<unsigned>(30 - i));
            });
        // Info record 2 carries quotes, a comma, a semicolon, and blanks at both ends.
        b.info(2, sampleInfo(QStringLiteral("\"Ada\", Lovelace;"), QStringLiteral(" 1843 ")));
        return b;
    }

    // The bundled table, built from its source.
    QByteArray bundledTable()
    {
        QFile source(QStringLiteral(DEFAULT_TABLE_SOURCE));
        // An empty array is returned when the source cannot be opened. The test's
        // ASSERT_FALSE(original.isEmpty()) then fails instead of passing silently.
        if (!source.open(QIODevice::ReadOnly))
            return {};
        return authoring::buildFile(authoring::fromJson(source.readAll()));
    }

    // file is a factory that runs once in each parameterised test, so every run starts from
    // freshly built bytes.
    struct RoundTripCase {
        const char* name;
        std::function<QByteArray()> file;
    };
    // gtest prints only the case name, not the struct's raw bytes.
    void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

    // The two sources that dump prints and build reads.
    struct SourceForm {
        const char* option;
        const char* fileName;
    };
    // build gets only this path and no option, so the file name is all that tells it which form it
    // reads.
    const SourceForm kJson { "--json", "in.json" };
    const SourceForm kCsv { "--csv", "in.csv" };
    void PrintTo(const SourceForm& f, std::ostream* os) { *os << f.option; }

    // The parameter is one pair from the cross product of the cases and the two source forms.
    class RoundTrip : public testing::TestWithParam<std::tuple<RoundTripCase, SourceForm>> { };

    TEST_P(RoundTrip, BuildReproducesTheBytesTheReaderReads)
    {
        const auto& [which, form] = GetParam();
        QTemporaryDir dir;
        const QByteArray original = which.file();
        ASSERT_FALSE(original.isEmpty());
        const QString in = writeFile(dir, QStringLiteral("in.tbf"), original);
        const QString source = dir.filePath(QLatin1String(form.fileName));
        const QString out = dir.filePath(QStringLiteral("out.tbf"));

        // rawOut is the exact bytes dump printed, so build reads them unchanged.
        const ToolRun dump = runTool({ QStringLiteral("dump"), in, QLatin1String(form.option) });
        ASSERT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
        writeFile(dir, QLatin1String(form.fileName), dump.rawOut);
        const ToolRun build = runTool({ QStringLiteral("build"), source, out });
        ASSERT_EQ(build.exitCode, 0) << testing::PrintToString(build);

        const QByteArray rebuilt = readAll(out);
        // The rebuilt file must be the full kFileLength, even when the original was cut short or
        // ran long.
        ASSERT_EQ(rebuilt.size(), kFileLength);
        // readPart compares only the bytes the reader reads from each record, so garbage in the
        // original's unread tails need not survive. The next check demands that those tails are
        // zero in the rebuilt file.
        for (int record = 1; record <= kRecordCount; ++record)
            ASSERT_EQ(readPart(rebuilt, record), readPart(original, record)) << "record " << record;
        EXPECT_TRUE(unreadTailsAreZero(rebuilt));

        // And the source is stable: the rebuilt file dumps to the same text.
        const ToolRun again = runTool({ QStringLiteral("dump"), out, QLatin1String(form.option) });
        // A byte-for-byte comparison, so any drift in formatting or number text between two dumps
        // fails.
        EXPECT_EQ(again.rawOut, dump.rawOut);
    }

    // A file the viewer refuses still dumps, every byte of it, for its author to mend; built back
    // unmended it is refused at the same place, and nothing is written.
    TEST(TbftoolRoundTrip, ARefusedFileDumpsButIsNotBuiltBackUnmended)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        // 0x8000001F is index 31, one past the range textsToQuote uses. Cell 140 is record 143
        // because the record number is the cell number plus 3.
        b.editCell(140, [](ElementRecord& r) { r.BackColor = static_cast<Int32>(0x8000001Fu); });
        const QString in = writeFile(dir, QStringLiteral("in.tbf"), b.bytes());
        // Both forms share the out path. Because build must not create it, the second form is
        // checked against a file that still does not exist.
        for (const SourceForm& form : { kJson, kCsv }) {
            const ToolRun dump = runTool({ QStringLiteral("dump"), in, QLatin1String(form.option) });
            ASSERT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
            EXPECT_TRUE(dump.out.contains(QStringLiteral("0x8000001F"))) << form.option;
            const QString source = writeFile(dir, QLatin1String(form.fileName), dump.rawOut);
            const QString out = dir.filePath(QStringLiteral("out.tbf"));
            const ToolRun build = runTool({ QStringLiteral("build"), source, out });
            // Exit code 2 marks a refused file, apart from the usage errors that exit with 3.
            EXPECT_EQ(build.exitCode, 2) << testing::PrintToString(build);
            EXPECT_TRUE(build.err.contains(QStringLiteral("record: 143 (cell 140;"))) << build.err.toStdString();
            EXPECT_FALSE(QFile::exists(out)) << form.option;
        }
    }

    // Seven cases times two forms gives fourteen tests.
    INSTANTIATE_TEST_SUITE_P(Tbftool, RoundTrip,
        testing::Combine(
            testing::Values(RoundTripCase { "SampleCells", [] { return TbfBuilder().bytes(); } },
                RoundTripCase { "EveryKindOfSymbol", [] { return everyKind().bytes(); } },
                RoundTripCase { "TextsToQuoteAndEverySystemColour", [] { return textsToQuote().bytes(); } },
                RoundTripCase { "BundledTable", bundledTable },
                RoundTripCase { "GarbageInTheUnreadTails",
                    [] {
                        // Each record's last byte, at record * kRecordLength - 1, lies in its
                        // unread tail. readPart ignores it, and unreadTailsAreZero demands zero
                        // there after the rebuild.
                        QByteArray file = TbfBuilder().bytes();
                        for (int record = 1; record <= kRecordCount; ++record)
                            file[qint64(record) * kRecordLength - 1] = '\x5A';
                        return file;
                    } },
                RoundTripCase { "FileCutShortInsideTheLastRecords",
                    [] { return TbfBuilder().truncate(kFileLength - 3 * kRecordLength - 100).bytes(); } },
                RoundTripCase {
                    "FileLongerThan219Records", [] { return TbfBuilder().append(QByteArray(500, '\x7F')).bytes(); } }),
            testing::Values(kJson, kCsv)),
        [](const testing::TestParamInfo<std::tuple<RoundTripCase, SourceForm>>& info) {
            // option + 2 skips the leading "--", giving names such as SampleCells_json.
            return std::string(std::get<0>(info.param).name) + "_" + (std::get<1>(info.param).option + 2);
        });

    TEST(TbftoolDump, JsonPrintsOneCellPerLineInTheDocumentedShape)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        b.editCell(1, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("He"));
            r.ForeColor = 0;
            r.BackColor = 0x00FFFF00;
            r.QuickInfo = QStringLiteral("Helium");
            r.Data(1) = QStringLiteral("2 / Helium");
        });
        const ToolRun dump = runTool({ QStringLiteral("dump"), b.write(dir), QStringLiteral("--json") });
        ASSERT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
        const QStringList lines = dump.out.split(u'\n');
        // Ten framing lines and one line per cell. split adds one more, empty, element after the
        // final newline.
        ASSERT_EQ(lines.size(), 10 + kCellCount + 1) << "ten lines around the cells, and the final newline";
        EXPECT_EQ(lines.last(), QString());
        EXPECT_EQ(lines.at(1), QStringLiteral(R"(  "format": "TBF 1.0",)"));
        EXPECT_EQ(lines.at(2),
            QStringLiteral(R"(  "header": {"type": 8, "value": "TBFv1.0-File to be read by Tabulocraftor v1.0"},)"));
        // Only the leading 140 characters are compared, so the later fields of the cell line are
        // not pinned by this test.
        EXPECT_EQ(lines.at(8).left(140),
            QStringLiteral(
                R"(    {"cell": 1, "Hidden": 0, "Symbol": {"type": 8, "value": "He"}, "ForeColor": "0x00000000", )"
                R"("BackColor": "0x00FFFF00", "QuickInfo": "Helium", )")
                .left(140));
        int cellLines = 0;
        // Only cell lines start with four spaces and {"cell": , so this count must equal
        // kCellCount.
        for (const QString& line : lines)
            cellLines += line.startsWith(QStringLiteral("    {\"cell\": ")) ? 1 : 0;
        EXPECT_EQ(cellLines, kCellCount);
    }

    TEST(TbftoolDump, AnUnreadableRecordIsNamedAndTheRestStillShown)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        // elementFieldOffset gives the absolute byte where cell 26's QuickInfo begins.
        const qint64 at = elementFieldOffset(26, b.cellAt(26), QStringLiteral("QuickInfo"));
        // The Int16 300 overwrites the start of that field, and the reader fails there.
        b.patch(at, tbfwrite::int16(300));
        const QString path = b.write(dir);

        // The plain-text dump reports the failing byte offset and keeps going to the last cell,
        // yet it still exits with 2.
        const ToolRun text = runTool({ QStringLiteral("dump"), path });
        EXPECT_EQ(text.exitCode, 2);
        EXPECT_TRUE(text.out.contains(QStringLiteral("QuickInfo at byte %1").arg(at))) << text.out.toStdString();
        EXPECT_TRUE(text.out.contains(QStringLiteral("Cell 216, record 219"))) << "the dump goes on after the failure";

        const ToolRun json = runTool({ QStringLiteral("dump"), path, QStringLiteral("--json") });
        EXPECT_EQ(json.exitCode, 2);
        // JSON output is all or nothing. The error goes to stderr and names record 29, which is
        // cell 26 plus 3.
        EXPECT_TRUE(json.out.isEmpty()) << "no half JSON";
        EXPECT_TRUE(json.err.contains(QStringLiteral("record 29"))) << json.err.toStdString();
    }

    TEST(TbftoolCommandLine, UsageErrorsAndMissingFilesExitWith3)
    {
        // Each list is a wrong command, a wrong argument count, an option check or render does not
        // take, a build source or render output it rejects, a missing file, or a directory. Every
        // one must exit with 3 and print something on stderr.
        for (const QStringList& args :
            { QStringList {}, QStringList { QStringLiteral("frobnicate"), QStringLiteral("x") },
                QStringList { QStringLiteral("dump") },
                QStringList { QStringLiteral("check"), QStringLiteral("a"), QStringLiteral("b") },
                QStringList { QStringLiteral("check"), QStringLiteral("x.tbf"), QStringLiteral("--json") },
                QStringList { QStringLiteral("--bogus") },
                QStringList { QStringLiteral("check"), QStringLiteral("/nonexistent/x.tbf") },
                QStringList { QStringLiteral("dump"), QStringLiteral("/") },
                QStringList { QStringLiteral("dump"), QStringLiteral("x.tbf"), QStringLiteral("--json"),
                    QStringLiteral("--csv") },
                QStringList { QStringLiteral("check"), QStringLiteral("x.tbf"), QStringLiteral("--csv") },
                QStringList { QStringLiteral("build"), QStringLiteral("table.txt"), QStringLiteral("out.tbf") },
                QStringList { QStringLiteral("build"), QStringLiteral("table"), QStringLiteral("out.tbf") },
                QStringList { QStringLiteral("render"), QStringLiteral("x.tbf"), QStringLiteral("out.gif") },
                QStringList { QStringLiteral("render"), QStringLiteral("x.tbf"), QStringLiteral("out.pdf"),
                    QStringLiteral("--scale"), QStringLiteral("2") } }) {
            const ToolRun run = runTool(args);
            EXPECT_EQ(run.exitCode, 3) << args.join(u' ').toStdString() << "\n" << testing::PrintToString(run);
            EXPECT_FALSE(run.err.isEmpty());
        }
        // --version and --help are the only argument lists here expected to exit with 0.
        const ToolRun version = runTool({ QStringLiteral("--version") });
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_TRUE(version.out.contains(QStringLiteral("1.0")));
        const ToolRun help = runTool({ QStringLiteral("--help") });
        EXPECT_EQ(help.exitCode, 0);
        // The help text must name every command, the CSV option, the source and output forms, and
        // the exit codes.
        for (const char* word :
            { "dump", "check", "build", "render", "--csv", "SOURCE.csv", "OUT.svg", "OUT.pdf", "Exit codes" })
            EXPECT_TRUE(help.out.contains(QLatin1String(word))) << word;
    }

} // namespace
} // namespace tabulo::test
