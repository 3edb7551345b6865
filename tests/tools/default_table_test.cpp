// The bundled table's source passes its own checks: every element once at its place, unique symbols,
// the record budget, readable colours; and it is exactly what dump --json prints for the file it builds.

#include "contrast.h"
#include "json_source.h"
#include "qt_printing.h"
#include "table_source.h"
#include "tbf_format.h"
#include "tbftool_run.h"
#include "win1252.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::TableSource;

    const QString kSource = QStringLiteral(DEFAULT_TABLE_SOURCE);

    // The lanthanides and actinides stand in grid rows 9 and 10, from column 4 (counted from the
    // left, 1 to 18) to column 18, as data/regenerate.py lays them out.
    constexpr int kLanthanideRow = 9;
    constexpr int kActinideRow = 10;
    constexpr int kFBlockFirstColumn = 4;

    // Grid rows count 1 to 11 from the top; columns 1 to 18 from the left. Rows run right to left in
    // the cell numbering: cell 1 is the rightmost cell of row 1.
    int gridCell(int row, int column) { return (row - 1) * 18 + (18 - column) + 1; }

    // The standard place of element z in the 18-column table.
    int standardCell(int z)
    {
        if (z >= 57 && z <= 71)
            return gridCell(kLanthanideRow, kFBlockFirstColumn + (z - 57));
        if (z >= 89 && z <= 103)
            return gridCell(kActinideRow, kFBlockFirstColumn + (z - 89));
        constexpr int periodEnd[] = { 2, 10, 18, 36, 54, 86, 118 };
        int period = 1;
        while (z > periodEnd[period - 1])
            ++period;
        const int first = period == 1 ? 1 : periodEnd[period - 2] + 1;
        const int k = z - first; // position within the period
        int group = 0;
        if (period == 1)
            group = z == 1 ? 1 : 18;
        else if (period <= 3)
            group = k < 2 ? k + 1 : k + 11;
        else if (period <= 5)
            group = k + 1;
        else
            group = k < 2 ? k + 1 : k - 14 + 1; // after the 15 f-block elements: groups 4 to 18
        return gridCell(period, group);
    }

    class DefaultTable : public testing::Test {
    protected:
        void SetUp() override
        {
            if (!QFile::exists(kSource))
                GTEST_SKIP() << "no bundled table source at " << kSource.toStdString();
            QFile file(kSource);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            text_ = file.readAll();
            try {
                table_ = authoring::fromJson(text_);
            } catch (const authoring::SourceFailure& failure) {
                FAIL() << failure.what();
            }
        }

        static bool visible(const ElementRecord& r) { return r.Hidden != -1; }

        QByteArray text_;
        TableSource table_;
    };

    TEST_F(DefaultTable, HoldsEveryElementOnceAtItsStandardPlace)
    {
        static const QRegularExpression numberAndName(QStringLiteral(R"(^(\d+) / (\S.*)$)"));
        QMap<int, int> cellOf; // atomic number -> cell
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const ElementRecord& r = table_.cells(cell);
            const auto match = numberAndName.match(r.Data(1));
            if (!match.hasMatch())
                continue;
            const int z = match.captured(1).toInt();
            EXPECT_TRUE(visible(r)) << "element " << z << " in cell " << cell << " is hidden";
            EXPECT_FALSE(cellOf.contains(z)) << "element " << z << " in cells " << cellOf.value(z) << " and " << cell;
            cellOf.insert(z, cell);
        }
        EXPECT_EQ(cellOf.size(), 118);
        for (int z = 1; z <= 118; ++z) {
            ASSERT_TRUE(cellOf.contains(z)) << "element " << z << " is missing";
            EXPECT_EQ(cellOf.value(z), standardCell(z)) << "element " << z;
        }
        // Spot checks of the numbering, independent of the formula above.
        EXPECT_EQ(cellOf.value(2), 1) << "helium: rightmost cell of the first row";
        EXPECT_EQ(cellOf.value(1), 18) << "hydrogen: leftmost cell of the first row";
        EXPECT_EQ(cellOf.value(26), 3 * 18 + 11) << "iron: row 4, column 8";
        EXPECT_EQ(cellOf.value(118), 6 * 18 + 1) << "oganesson: row 7, column 18";
    }

    TEST_F(DefaultTable, VisibleSymbolsAreUnique)
    {
        QMap<QString, int> seen;
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const ElementRecord& r = table_.cells(cell);
            if (!visible(r))
                continue;
            const QString caption = r.Symbol.toText();
            EXPECT_FALSE(caption.isEmpty()) << "cell " << cell << " is visible with no caption";
            EXPECT_FALSE(seen.contains(caption))
                << caption.toStdString() << " in cells " << seen.value(caption) << " and " << cell;
            seen.insert(caption, cell);
        }
    }

    TEST_F(DefaultTable, EveryRecordKeepsTheBudget)
    {
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const ElementRecord& r = table_.cells(cell);
            ASSERT_EQ(r.Symbol.type(), VarType::String) << "cell " << cell;
            qint64 bytes = 0;
            for (const QString& text : { r.Symbol.textPayload(), r.QuickInfo, r.Data(1), r.Data(2), r.Data(3),
                     r.Data(4), r.Data(5), r.Data(6), r.Data(7), r.Data(8) }) {
                const auto encoded = toWindows1252(text);
                ASSERT_TRUE(encoded) << "cell " << cell << ": " << text.toStdString();
                bytes += encoded->size();
            }
            EXPECT_LE(bytes, 185) << "cell " << cell;
        }
    }

    TEST_F(DefaultTable, EveryVisibleCellIsReadable)
    {
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const ElementRecord& r = table_.cells(cell);
            if (!visible(r))
                continue;
            const auto fore = fixedColor(r.ForeColor);
            const auto back = fixedColor(r.BackColor);
            ASSERT_TRUE(fore && back) << "cell " << cell << ": colours must be RGB or window text";
            EXPECT_GE(contrastRatio(*fore, *back), kMinimumContrast) << "cell " << cell;
        }
    }

    TEST_F(DefaultTable, BuildsIntoAFileThatChecksCleanAndDumpsBackToTheSource)
    {
        QTemporaryDir dir;
        const QString tbf = dir.filePath(QStringLiteral("DEFAULT.TBF"));
        const ToolRun build = runTool({ QStringLiteral("build"), kSource, tbf });
        ASSERT_EQ(build.exitCode, 0) << testing::PrintToString(build);
        EXPECT_TRUE(build.err.isEmpty()) << build.err.toStdString();

        const ToolRun check = runTool({ QStringLiteral("check"), tbf });
        EXPECT_EQ(check.exitCode, 0) << testing::PrintToString(check);
        EXPECT_FALSE(check.out.contains(QStringLiteral("warning"))) << check.out.toStdString();

        // Round trip: dump, build again, the same bytes.
        const ToolRun dump = runTool({ QStringLiteral("dump"), tbf, QStringLiteral("--json") });
        ASSERT_EQ(dump.exitCode, 0);
        const QString again = writeFile(dir, QStringLiteral("again.json"), dump.rawOut);
        const QString rebuilt = dir.filePath(QStringLiteral("again.tbf"));
        ASSERT_EQ(runTool({ QStringLiteral("build"), again, rebuilt }).exitCode, 0);
        EXPECT_EQ(readAll(rebuilt), readAll(tbf));

        // The committed source is in the canonical form, one line per cell, so that diffs stay per element.
        EXPECT_EQ(dump.rawOut, text_) << "regenerate data/default-table.json in the form dump --json prints";
    }

} // namespace
} // namespace tabulo::test
