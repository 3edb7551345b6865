// Cells on the clipboard: the CSV table's rows for a few cells, as a spreadsheet copies and pastes
// them, read back to the same records with or without the header row; a row that cannot be a cell is
// refused at its line and column.

#include "build_file.h"
#include "csv_source.h"
#include "fixture_writer.h"
#include "qt_printing.h"
#include "spreadsheet_text.h"
#include "table_source.h"

#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::cellsFromCsv;
    using authoring::cellsToCsv;
    using authoring::CsvCell;
    using authoring::SourceFailure;

    // Cells whose texts need quoting, a raw floating-point caption and a system colour.
    QList<CsvCell> someCells()
    {
        QList<CsvCell> cells;
        for (int i : { 26, 3, 199 })
            cells << CsvCell { i, sampleCell(i), {} };
        cells[0].record.QuickInfo = QStringLiteral("Iron, \"ferrum\"\nline two; \u20AC");
        cells[0].record.Data(2) = QStringLiteral("\ttabbed ");
        cells[1].record.Symbol = TaggedValue::single(0.0f);
        cells[1].symbolPayload = QByteArray::fromHex("0000C07F"); // a NaN
        cells[2].record.ForeColor = static_cast<Int32>(0x80000008);
        cells[2].record.Hidden = -1;
        return cells;
    }

    void expectSameCells(const QList<CsvCell>& got, const QList<CsvCell>& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].cell, want[k].cell);
            // The same when they build into the same bytes: a NaN caption equals no value.
            EXPECT_EQ(authoring::cellRecord(1, got[k].record, got[k].symbolPayload),
                authoring::cellRecord(1, want[k].record, want[k].symbolPayload))
                << "row " << k + 1;
        }
    }

    QString withoutHeader(const QString& text) { return text.mid(text.indexOf(u'\n') + 1); }

    TEST(CsvCells, RoundTripWithAndWithoutTheHeaderRowByCommasAndByTabs)
    {
        const QList<CsvCell> cells = someCells();
        const QString csv = cellsToCsv(cells);
        EXPECT_TRUE(csv.startsWith(QStringLiteral("Cell,Place,Symbol,Symbol type,")));
        EXPECT_TRUE(csv.contains(QStringLiteral("\r\n26,\"grid row 2, column 11\",")));
        EXPECT_EQ(csv.count(QStringLiteral("\r\n")), cells.size() + 1) << "one line per row, line breaks in texts kept";

        const QString tabs = spreadsheetText(csv);
        for (const QString& text : { csv, withoutHeader(csv), tabs, withoutHeader(tabs) }) {
            SCOPED_TRACE(text.toStdString());
            try {
                expectSameCells(cellsFromCsv(text), cells);
            } catch (const SourceFailure& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
    }

    TEST(CsvCells, RowsFromElsewhereNeedNoCellNumberNorTheFileInformationColumns)
    {
        // A row typed into a spreadsheet and copied: no Cell, no Place, the columns that a cell has not
        // left out, and tabs between the fields.
        const QString row
            = QStringLiteral("\t\tXx\t8\t0\t#000000\t#FFFFFF\tUnobtainium, \"Ub\"\t0\ta\tb\tc\td\te\tf\tg\th\n");
        const QList<CsvCell> got = cellsFromCsv(row);
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got[0].cell, 0);
        EXPECT_EQ(got[0].record.Symbol, TaggedValue::text(QStringLiteral("Xx")));
        EXPECT_EQ(got[0].record.BackColor, 0xFFFFFF);
        // LibreOffice Calc puts a text holding quotes on the clipboard as it is, unquoted.
        EXPECT_EQ(got[0].record.QuickInfo, QStringLiteral("Unobtainium, \"Ub\""));
        EXPECT_EQ(got[0].record.Data(8), QStringLiteral("h"));
    }

    struct Refused {
        const char* name;
        std::function<QString()> text;
        QString place;
        QString why;
    };
    void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

    // Cell 26's row (line 3) edited as `edit` says, after the header row and cell 3's row.
    QString editedRow(const std::function<void(CsvCell&)>& edit)
    {
        QList<CsvCell> cells { CsvCell { 3, sampleCell(3), {} }, CsvCell { 26, sampleCell(26), {} } };
        edit(cells[1]);
        return cellsToCsv(cells);
    }

    const Refused kRefused[] = {
        { "DoesNotFit", [] { return editedRow([](CsvCell& c) { c.record.QuickInfo = QString(200, u'x'); }); },
            QStringLiteral("line 3, column \"QuickInfo\""), QStringLiteral("bytes") },
        { "NoWindows1252Form",
            [] { return editedRow([](CsvCell& c) { c.record.Data(3) = QStringLiteral("\u03A9"); }); },
            QStringLiteral("line 3, column \"Melt / Boil (Freeze)\""), QStringLiteral("Windows-1252") },
        { "NotAColour", [] { return editedRow([](CsvCell&) {}).replace(QStringLiteral("#"), QStringLiteral("?")); },
            QStringLiteral("line 2, column \"ForeColor\""), QStringLiteral("expected a colour") },
        { "TooFewFields", [] { return QStringLiteral("26,Fe,8\r\n"); }, QStringLiteral("line 1"),
            QStringLiteral("3 fields where a cell's row has 21 columns") },
        { "FileInformationInACell",
            [] {
                return withoutHeader(editedRow([](CsvCell&) {
                })).replace(QStringLiteral(",,,,\r\n"), QStringLiteral(",Ada,,,\r\n"));
            },
            QStringLiteral("line 1, column \"AuthorName\""), QStringLiteral("a cell has no AuthorName") },
        { "NoRows", [] { return cellsToCsv({}); }, QStringLiteral("line 1"), QStringLiteral("no cell's row") },
    };

    class CsvCellsRefuse : public testing::TestWithParam<Refused> { };

    TEST_P(CsvCellsRefuse, NamingTheLineAndTheColumn)
    {
        try {
            const QList<CsvCell> got = cellsFromCsv(GetParam().text());
            ADD_FAILURE() << "taken: " << got.size() << " rows";
        } catch (const SourceFailure& failure) {
            EXPECT_EQ(failure.place, GetParam().place) << failure.what();
            EXPECT_TRUE(failure.problem.contains(GetParam().why)) << failure.what();
        }
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, CsvCellsRefuse, testing::ValuesIn(kRefused),
        [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabulo::test
