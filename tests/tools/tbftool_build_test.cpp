// build: refuses what does not fit a record or has no Windows-1252 form, names where, and never
// leaves a half-written or changed output behind.

#include "fixture_writer.h"
#include "qt_printing.h"
#include "table_source.h"
#include "tbf_format.h"
#include "tbftool_run.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // The JSON source of the sample file, as dump --json prints it.
    QJsonObject sampleSource(const QTemporaryDir& dir)
    {
        // The sample file is built into dir and dumped back as JSON, so each test starts from a
        // source the tool itself produced.
        const ToolRun dump = runTool({ QStringLiteral("dump"), TbfBuilder().write(dir, QStringLiteral("sample.tbf")),
            QStringLiteral("--json") });
        // EXPECT rather than ASSERT, since the function returns a value. A failed dump leaves an
        // empty or partial object for the caller.
        EXPECT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
        return QJsonDocument::fromJson(dump.rawOut).object();
    }

    void editCell(QJsonObject& source, int cell, const std::function<void(QJsonObject&)>& edit)
    {
        // toArray and toObject return copies, so the edited cell is written back into the array
        // and the array back into the source.
        QJsonArray cells = source.value(QStringLiteral("cells")).toArray();
        QJsonObject object = cells.at(cell - 1).toObject();
        edit(object);
        cells.replace(cell - 1, object);
        source.insert(QStringLiteral("cells"), cells);
    }

    // Replaces the cell's Symbol with a numeric value under the given type code, in the form the
    // JSON source uses.
    void editSymbol(QJsonObject& source, int cell, int type, double value)
    {
        editCell(source, cell, [&](QJsonObject& c) {
            c.insert(QStringLiteral("Symbol"),
                QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("value"), value } });
        });
    }

    // Sets the cell's eight texts so that the Symbol characters, QuickInfo and the texts take `bytes`.
    void textsTaking(QJsonObject& cell, int bytes)
    {
        const QString symbol
            = cell.value(QStringLiteral("Symbol")).toObject().value(QStringLiteral("value")).toString();
        // Characters are counted as bytes, which holds for the plain letters used here. For
        // example, with bytes 185 the eighth text gets 185 minus the Symbol and QuickInfo lengths
        // minus 70, since the other rows take 10 letters each.
        const int rest = bytes - static_cast<int>(symbol.size())
            - static_cast<int>(cell.value(QStringLiteral("QuickInfo")).toString().size());
        QJsonArray data;
        for (int row = 1; row <= kPropertyRows; ++row)
            data.append(QString(row == kPropertyRows ? rest - 7 * 10 : 10, QLatin1Char('a' + row)));
        cell.insert(QStringLiteral("Data"), data);
    }

    // One source edit that build must refuse, with two fragments that must both appear in its
    // error text.
    struct RefusalCase {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        QString place; // what the message must name
        QString why;
    };
    void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

    // The expected places name a record three above the cell: cell 1 is record 4, cell 26 is
    // record 29.
    const RefusalCase kRefusals[] = {
        { "TextsOneByteOverTheBudget",
            [](QJsonObject& s) { editCell(s, 26, [](QJsonObject& c) { textsTaking(c, 186); }); },
            QStringLiteral("cell 26 (record 29), Data(8)"), QStringLiteral("1 more than the 219") },
        { "LongQuickInfo",
            [](QJsonObject& s) {
                editCell(s, 3, [](QJsonObject& c) { c.insert(QStringLiteral("QuickInfo"), QString(300, u'q')); });
            },
            QStringLiteral("cell 3 (record 6), QuickInfo"), QStringLiteral("share 185 bytes") },
        // Longer than a text's 16-bit byte count can say: refused like any text that does not fit.
        { "QuickInfoLongerThanAByteCountHolds",
            [](QJsonObject& s) {
                editCell(s, 3, [](QJsonObject& c) { c.insert(QStringLiteral("QuickInfo"), QString(65536, u'q')); });
            },
            QStringLiteral("cell 3 (record 6), QuickInfo"), QStringLiteral("65536 bytes") },
        { "SymbolLongerThanAByteCountHolds",
            [](QJsonObject& s) {
                editCell(s, 4, [](QJsonObject& c) {
                    c.insert(QStringLiteral("Symbol"),
                        QJsonObject {
                            { QStringLiteral("type"), 8 }, { QStringLiteral("value"), QString(70000, u's') } });
                });
            },
            QStringLiteral("cell 4 (record 7), Symbol"), QStringLiteral("70000 bytes") },
        { "OmegaHasNo1252Form",
            [](QJsonObject& s) {
                editCell(s, 118, [](QJsonObject& c) {
                    QJsonArray data = c.value(QStringLiteral("Data")).toArray();
                    // Index 2 is the third text, Data(3). In "1 Ω resistor" the omega stands
                    // third, which is the position the message must name.
                    data.replace(2, QStringLiteral("1 \u03A9 resistor"));
                    c.insert(QStringLiteral("Data"), data);
                });
            },
            QStringLiteral("cell 118 (record 121), Data(3)"), QStringLiteral("(U+03A9) at position 3") },
        { "ArrowInQuickInfo",
            [](QJsonObject& s) {
                editCell(
                    s, 1, [](QJsonObject& c) { c.insert(QStringLiteral("QuickInfo"), QStringLiteral("a \u2192 b")); });
            },
            QStringLiteral("cell 1 (record 4), QuickInfo"), QStringLiteral("U+2192") },
        { "EmojiInSymbol",
            [](QJsonObject& s) {
                editCell(s, 5, [](QJsonObject& c) {
                    c.insert(QStringLiteral("Symbol"),
                        QJsonObject {
                            { QStringLiteral("type"), 8 }, { QStringLiteral("value"), QStringLiteral("\U0001F600") } });
                });
            },
            QStringLiteral("cell 5 (record 8), Symbol"), QStringLiteral("U+1F600") },
        { "AuthorNameWithNo1252Form",
            [](QJsonObject& s) {
                QJsonArray infos = s.value(QStringLiteral("fileInfo")).toArray();
                QJsonObject info = infos.at(1).toObject();
                info.insert(QStringLiteral("AuthorName"), QStringLiteral("\u0141ukasiewicz"));
                infos.replace(1, info);
                s.insert(QStringLiteral("fileInfo"), infos);
            },
            QStringLiteral("record 3 in fileInfo, AuthorName"), QStringLiteral("U+0141") },
        { "MisspeltField",
            [](QJsonObject& s) {
                // Renaming the key leaves the cell with no "QuickInfo", so the refusal reports a
                // missing field.
                editCell(s, 9,
                    [](QJsonObject& c) { c.insert(QStringLiteral("Quickinfo"), c.take(QStringLiteral("QuickInfo"))); });
            },
            QStringLiteral("cell 9 (record 12)"), QStringLiteral("missing") },
        { "HiddenOutOfRange",
            [](QJsonObject& s) { editCell(s, 9, [](QJsonObject& c) { c.insert(QStringLiteral("Hidden"), 40000); }); },
            QStringLiteral("cell 9 (record 12), Hidden"), QStringLiteral("-32768 to 32767") },
        // Just past an end of a kind's range: the refusal names the range.
        { "SinglePastItsRange", [](QJsonObject& s) { editSymbol(s, 3, 4, 3.5e38); },
            QStringLiteral("cell 3 (record 6), Symbol"), QStringLiteral("-3.402823e+38 to 3.402823e+38") },
        { "CurrencyPastSixtyFourBits", [](QJsonObject& s) { editSymbol(s, 3, 6, 1e19); },
            QStringLiteral("cell 3 (record 6), Symbol, value"),
            QStringLiteral("from -9223372036854775808 to 9223372036854775807") },
        // Sources the readers take, built into a file the viewer would refuse: judged by its loader, not written.
        { "DateBeyondTheYear9999", [](QJsonObject& s) { editSymbol(s, 2, 7, 1e12); },
            QStringLiteral("record: 5 (cell 2;"), QStringLiteral("outside the years 100 to 9999") },
        { "ColourTheViewerDoesNotKnow",
            [](QJsonObject& s) {
                editCell(
                    s, 2, [](QJsonObject& c) { c.insert(QStringLiteral("BackColor"), QStringLiteral("0x7F000000")); });
            },
            QStringLiteral("field:  BackColor"), QStringLiteral("the viewer would refuse it") },
        { "MissingCell",
            [](QJsonObject& s) {
                QJsonArray cells = s.value(QStringLiteral("cells")).toArray();
                // Index 99 is cell 100, so the source has one cell too few and the gap is reported
                // as cell 100 (record 103).
                cells.removeAt(99);
                s.insert(QStringLiteral("cells"), cells);
            },
            QStringLiteral("cell 100 (record 103)"), QStringLiteral("missing") },
        { "UnknownTypeCode",
            [](QJsonObject& s) {
                editCell(s, 2, [](QJsonObject& c) {
                    c.insert(QStringLiteral("Symbol"), QJsonObject { { QStringLiteral("type"), 9 } });
                });
            },
            QStringLiteral("cell 2 (record 5), Symbol, type"), QStringLiteral("type code 9") },
    };

    class BuildRefuses : public testing::TestWithParam<RefusalCase> { };

    TEST_P(BuildRefuses, NamesThePlaceAndLeavesTheOutputAlone)
    {
        QTemporaryDir dir;
        // The sample file is written into dir here, which is why sample.tbf is among the files
        // expected at the end.
        QJsonObject source = sampleSource(dir);
        GetParam().edit(source);
        const QString json = writeFile(dir, QStringLiteral("source.json"), QJsonDocument(source).toJson());

        // No output at all, and an existing output left as it was.
        const QString fresh = dir.filePath(QStringLiteral("fresh.tbf"));
        const ToolRun run = runTool({ QStringLiteral("build"), json, fresh });
        // In these tests exit code 2 marks a refused source, as against 3 for files that cannot be
        // used.
        EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(run);
        EXPECT_TRUE(run.err.contains(GetParam().place)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(GetParam().why)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(fresh));

        // A second build onto an existing output must leave its bytes exactly as they were.
        const QByteArray before("an earlier build");
        const QString existing = writeFile(dir, QStringLiteral("existing.tbf"), before);
        EXPECT_EQ(runTool({ QStringLiteral("build"), json, existing }).exitCode, 2);
        EXPECT_EQ(readAll(existing), before);

        // Nothing else left behind: no temporary files.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList(
                { QStringLiteral("existing.tbf"), QStringLiteral("sample.tbf"), QStringLiteral("source.json") }));
    }

    // Each case is named by its name field, so a failure shows which refusal broke.
    INSTANTIATE_TEST_SUITE_P(Tbftool, BuildRefuses, testing::ValuesIn(kRefusals),
        [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

    TEST(TbftoolBuild, TextsThatFillTheBudgetExactlyAndEuroSignsBuild)
    {
        QTemporaryDir dir;
        QJsonObject source = sampleSource(dir);
        // 185 bytes is the largest total that builds; the same edit at 186 is the first refusal
        // case.
        editCell(source, 26, [](QJsonObject& c) { textsTaking(c, 185); });
        // Every one of these characters has a Windows-1252 form, so the QuickInfo must build and
        // read back unchanged from record 30.
        editCell(source, 27, [](QJsonObject& c) {
            c.insert(
                QStringLiteral("QuickInfo"), QStringLiteral("\u20AC 5 \u2013 \u201Cquoted\u201D \u0160\u017D\u0178"));
        });
        const QString json = writeFile(dir, QStringLiteral("source.json"), QJsonDocument(source).toJson());
        const QString out = dir.filePath(QStringLiteral("out.tbf"));

        const ToolRun run = runTool({ QStringLiteral("build"), json, out });
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        const QByteArray file = readAll(out);
        ASSERT_EQ(file.size(), kFileLength);
        const TbfImage image(file);
        // Cell 26's texts fill its budget exactly, so its record, written again, is a full
        // record's length.
        EXPECT_EQ(tbfwrite::element(image.readElement(29)).size(), kRecordLength) << "cell 26 fills its record";
        EXPECT_EQ(
            image.readElement(30).QuickInfo, QStringLiteral("\u20AC 5 \u2013 \u201Cquoted\u201D \u0160\u017D\u0178"));
        EXPECT_TRUE(unreadTailsAreZero(file));
    }

    TEST(TbftoolBuild, ReplacesAnExistingOutputWhole)
    {
        QTemporaryDir dir;
        const QString json = writeFile(dir, QStringLiteral("source.json"), QJsonDocument(sampleSource(dir)).toJson());
        // The stale output is 100000 bytes, larger than a built file, so an exact match proves
        // nothing of the old content survives.
        const QString out = writeFile(dir, QStringLiteral("out.tbf"), QByteArray(100000, 'z'));
        const ToolRun run = runTool({ QStringLiteral("build"), json, out });
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        EXPECT_EQ(readAll(out), TbfBuilder().bytes());
    }

    TEST(TbftoolBuild, ACsvSourceIsChosenByItsNameAndRefusedAtItsLineColumnAndCell)
    {
        QTemporaryDir dir;
        const ToolRun dump = runTool(
            { QStringLiteral("dump"), TbfBuilder().write(dir, QStringLiteral("sample.tbf")), QStringLiteral("--csv") });
        ASSERT_EQ(dump.exitCode, 0) << testing::PrintToString(dump);
        const QString out = dir.filePath(QStringLiteral("out.tbf"));
        // An upper-case .CSV name still selects the CSV reader, since this build must succeed.
        const ToolRun built
            = runTool({ QStringLiteral("build"), writeFile(dir, QStringLiteral("TABLE.CSV"), dump.rawOut), out });
        ASSERT_EQ(built.exitCode, 0) << testing::PrintToString(built);
        EXPECT_EQ(readAll(out), TbfBuilder().bytes());

        // A quick info too long for its record, typed into the spreadsheet.
        QByteArray tooLong = dump.rawOut;
        // The 300 letters replace cell 26's quick info in the dumped CSV. Quoted, the field stays
        // one CSV field.
        tooLong.replace(",Element 26,", ",\"" + QByteArray(300, 'q') + "\",");
        const QString bad = writeFile(dir, QStringLiteral("bad.csv"), tooLong);
        const ToolRun refused = runTool({ QStringLiteral("build"), bad, out });
        EXPECT_EQ(refused.exitCode, 2) << testing::PrintToString(refused);
        EXPECT_TRUE(
            refused.err.startsWith(bad + QStringLiteral(R"(: line 30, column "QuickInfo", cell 26 (record 29): )")))
            << refused.err.toStdString();
        // out still holds the first build's bytes, so a refused build leaves an existing output
        // untouched.
        EXPECT_EQ(readAll(out), TbfBuilder().bytes()) << "the earlier build is left as it was";

        // The name decides the reader: CSV named as JSON is refused as JSON.
        const ToolRun misnamed
            = runTool({ QStringLiteral("build"), writeFile(dir, QStringLiteral("table.json"), dump.rawOut), out });
        EXPECT_EQ(misnamed.exitCode, 2);
        EXPECT_TRUE(misnamed.err.contains(QStringLiteral("line 1"))) << misnamed.err.toStdString();
    }

    TEST(TbftoolBuild, SourceProblemsOfTheFileItself)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.tbf"));

        const QString broken
            = writeFile(dir, QStringLiteral("broken.json"), "{\n  \"format\": \"TBF 1.0\",\n  oops\n}\n");
        const ToolRun syntax = runTool({ QStringLiteral("build"), broken, out });
        EXPECT_EQ(syntax.exitCode, 2);
        EXPECT_TRUE(syntax.err.contains(QStringLiteral("line 3"))) << syntax.err.toStdString();

        const ToolRun missing = runTool({ QStringLiteral("build"), dir.filePath(QStringLiteral("none.json")), out });
        EXPECT_EQ(missing.exitCode, 3);

        const QString good = writeFile(dir, QStringLiteral("good.json"), QJsonDocument(sampleSource(dir)).toJson());
        // Source and output are the same path. The build must refuse with 3 and the source must
        // still be the JSON it was.
        const ToolRun itself = runTool({ QStringLiteral("build"), good, good });
        EXPECT_EQ(itself.exitCode, 3) << "never replaces its own source";
        EXPECT_TRUE(readAll(good).startsWith("{"));

        const ToolRun noFolder
            = runTool({ QStringLiteral("build"), good, dir.filePath(QStringLiteral("no/such/dir/out.tbf")) });
        EXPECT_EQ(noFolder.exitCode, 3);
        // out is never created by any of these failed builds.
        EXPECT_FALSE(QFile::exists(out));
    }

    // A source far larger than any table's, or one that never ends, is refused without reading it all.
    TEST(TbftoolBuild, SourceLargerThanAnyTableIsRefused)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.tbf"));
        const QString huge = writeFile(dir, QStringLiteral("huge.json"), QJsonDocument(sampleSource(dir)).toJson());
        QFile file(huge);
        ASSERT_TRUE(file.resize(authoring::kMaxSourceBytes + 1)); // sparse: costs no disk
        // A device never ends: it is no file, and is refused before any byte of it is read.
        const QString endless = dir.filePath(QStringLiteral("endless.json"));
        // A link to /dev/zero looks like a JSON file by name but reads without end; it must be
        // refused with 3 before any byte is read.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
        const struct {
            QString source;
            int exitCode;
            QString why;
        } cases[] = {
            { huge, 2, QStringLiteral("more than 4 MiB") },
            { endless, 3, QStringLiteral("Not a regular file") },
        };
        for (const auto& c : cases) {
            const ToolRun run = runTool({ QStringLiteral("build"), c.source, out });
            EXPECT_EQ(run.exitCode, c.exitCode) << testing::PrintToString(run);
            EXPECT_TRUE(run.err.contains(c.why)) << run.err.toStdString();
            // Neither refusal leaves an output behind.
            EXPECT_FALSE(QFile::exists(out));
        }
    }

} // namespace
} // namespace tabulo::test
