// The CSV source: what a spreadsheet saves reads back to the same table, whatever its separator, encoding,
// quoting, line ends and order of rows and columns; what cannot be used is refused at its line, column
// and cell.

#include "build_file.h"
#include "csv_source.h"
#include "fixture_writer.h"
#include "qt_printing.h"
#include "table_source.h"
#include "win1252.h"

#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::fromCsv;
    using authoring::SourceFailure;
    using authoring::TableSource;
    using authoring::toCsv;

    using Rows = QList<QStringList>;

    // The table every test starts from, read back from the bytes the fixture builder writes, so
    // each call returns a fresh copy that a test may edit freely.
    TableSource sampleTable() { return authoring::readTable(TbfBuilder().bytes()); }

    // The rows of a CSV that toCsv wrote (UTF-8, commas), for tests to edit as a spreadsheet would.
    Rows rowsOf(const QByteArray& csv)
    {
        // Splits text as toCsv writes it: UTF-8, commas, rows ended by "\r\n", quotes doubled
        // inside quoted fields. Every U+FEFF is dropped, which removes the byte-order mark at the
        // front.
        const QString text = QString::fromUtf8(csv).remove(QChar(0xFEFF));
        // Starts with one row holding one empty field, so the first character always has a field
        // to go into.
        Rows rows { QStringList { QString() } };
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
            // Inside quotes a doubled quote stands for one literal quote and the second is
            // skipped, so "a""b" gives a"b.
            if (quoted && c == u'"' && next == u'"') {
                rows.last().last() += c;
                ++i;
            } else if (c == u'"') {
                // A lone quote only opens or closes quoting and is never kept, so "x,y" gives the
                // single field x,y.
                quoted = !quoted;
            } else if (!quoted && c == u',') {
                rows.last() << QString();
            } else if (!quoted && c == u'\r' && next == u'\n') {
                rows << QStringList { QString() };
                ++i;
            } else {
                rows.last().last() += c;
            }
        }
        // Each row toCsv writes ends with "\r\n", so the loop always leaves one row holding a
        // single empty field after the last real one.
        rows.removeLast(); // after the last line end
        return rows;
    }

    // Every field quoted, as some spreadsheets save.
    QString csvText(const Rows& rows, QChar separator = u',', const QString& lineEnd = QStringLiteral("\r\n"))
    {
        // Quotes every field and doubles the quotes inside it, so a field a"b comes out as "a""b";
        // fields are joined by `separator` and every row, the last included, ends with `lineEnd`.
        QString out;
        for (const QStringList& row : rows) {
            QStringList fields;
            // The field is taken by value, so replace edits a copy and `rows` stays as it was.
            for (QString field : row)
                fields << u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
            out += fields.join(separator) + lineEnd;
        }
        return out;
    }

    // UTF-8 with no byte-order mark in front, unlike the bytes toCsv returns, whose first three
    // bytes the tests drop with mid(3) when they want none.
    QByteArray utf8(const QString& text) { return text.toUtf8(); }

    // Two tables are the same when they build into the same bytes.
    void expectSameTable(const QByteArray& csv, const TableSource& expected)
    {
        // fromCsv throws SourceFailure when it refuses the text; catching it turns a refusal into
        // one failed expectation instead of an exception leaving the test.
        try {
            EXPECT_EQ(authoring::buildFile(fromCsv(csv)), authoring::buildFile(expected));
        } catch (const SourceFailure& failure) {
            ADD_FAILURE() << "refused: " << failure.what();
        }
    }

    // Row k of the sample's CSV holds record k; cell 26 is record 29, on line 30.
    constexpr int kCell26 = 29;
    // Indexes of the first nine columns of a row as toCsv writes them, the header row included;
    // they index each row's QStringList.
    enum Column { Cell, Place, Symbol, SymbolType, Hidden, ForeColor, BackColor, QuickInfo, HideProperties };
    // The first Data column comes right after HideProperties, so kData1Column + 2 is Data(3), the
    // column named "Melt / Boil (Freeze)".
    constexpr int kData1Column = 9;
    // A file-information column after the eight Data columns (9 to 16); cell rows must leave it
    // empty.
    constexpr int kAuthorNameColumn = 17;

    // One input the CSV reader must refuse; `csv` builds the bytes only when the case runs, and
    // `why` is a piece that the reported problem must contain.
    struct Refusal {
        const char* name;
        std::function<QByteArray()> csv;
        QString place; // where the message must point
        QString why;
    };
    // Lets gtest print a case by its name instead of its members.
    void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

    // Edits the parsed sample and writes it with toCsv, so the CSV itself is well formed and only
    // the edited value can be refused.
    QByteArray editedTable(const std::function<void(TableSource&)>& edit)
    {
        TableSource table = sampleTable();
        edit(table);
        return toCsv(table);
    }

    // Edits the fields as text, for what toCsv never writes (unknown columns, lost rows, malformed
    // numbers), then writes them back with every field quoted, in UTF-8 with no byte-order mark.
    QByteArray editedRows(const std::function<void(Rows&)>& edit)
    {
        Rows rows = rowsOf(toCsv(sampleTable()));
        edit(rows);
        return utf8(csvText(rows));
    }

    // The sample with cell 26's Symbol of that type code and text.
    QByteArray symbolRows(const QString& type, const QString& symbol)
    {
        return editedRows([&](Rows& r) {
            r[kCell26][SymbolType] = type;
            r[kCell26][Symbol] = symbol;
        });
    }

    // The sample's rows, every field quoted and ended by `lineEnd`: "°" (two bytes in UTF-8) in cell 1's row,
    // on line 5, and `bytes` in the quick info on line `line`.
    QByteArray utf8WithBytes(int line, const QByteArray& bytes, const QString& lineEnd = QStringLiteral("\n"))
    {
        Rows rows = rowsOf(toCsv(sampleTable()));
        rows[4][kData1Column + 2] = QStringLiteral("-272 \u00B0C");
        // A placeholder, since a QString cannot carry bytes that are not UTF-8; it is swapped for
        // the raw bytes once the text is encoded.
        rows[line - 1][QuickInfo] = QStringLiteral("Caf@");
        // Every field is quoted, so the quick info comes out as "Caf" followed by the raw bytes,
        // inside its quotes.
        return utf8(csvText(rows, u',', lineEnd)).replace("Caf@", "Caf" + bytes);
    }

    // The sample's CSV in UTF-16 with no byte-order mark.
    QByteArray utf16(QStringEncoder::Encoding encoding)
    {
        // QStringEncoder's default flags write no byte-order mark.
        QStringEncoder encoder(encoding);
        // mid(3) drops the three-byte UTF-8 byte-order mark that toCsv writes first, so no U+FEFF
        // reaches the UTF-16 bytes.
        return encoder(QString::fromUtf8(toCsv(sampleTable()).mid(3)));
    }

    const Refusal kRefusals[] = {
        { "TextTooLongForTheRecord",
            [] { return editedTable([](TableSource& t) { t.cells(26).QuickInfo = QString(190, u'q'); }); },
            QStringLiteral(R"(line 30, column "QuickInfo", cell 26 (record 29))"),
            QStringLiteral("share 185 bytes in Windows-1252") },
        { "TextLongerThanAByteCountHolds",
            [] { return editedTable([](TableSource& t) { t.cells(26).Data(8) = QString(70000, u'x'); }); },
            QStringLiteral("line 30, column \"Additional Comments\", cell 26 (record 29)"),
            QStringLiteral("70000 bytes in Windows-1252") },
        { "CharacterWithNoWindows1252Form",
            [] { return editedTable([](TableSource& t) { t.cells(26).Data(3) = QStringLiteral("1 \u03A9"); }); },
            QStringLiteral("line 30, column \"Melt / Boil (Freeze)\", cell 26 (record 29)"), QStringLiteral("U+03A9") },
        { "AuthorTooLong",
            [] { return editedTable([](TableSource& t) { t.infoRecord(3).AuthorName = QString(220, u'a'); }); },
            QStringLiteral(R"(line 4, column "AuthorName", file info 3 (record 3))"), QStringLiteral("219") },
        { "UnknownColumn", [] { return editedRows([](Rows& r) { r[0][QuickInfo] = QStringLiteral("Quick Info"); }); },
            QStringLiteral(R"(line 1, column "Quick Info")"),
            QStringLiteral(R"(not a column of a table; the columns are "Cell", "Place", "Symbol", )") },
        // One column whose name holds a comma reads as one name, not two.
        { "TooManyColumns", [] { return editedRows([](Rows& r) { r[0] << QStringList(50, QStringLiteral("x")); }); },
            QStringLiteral("line 1"), QStringLiteral(R"("Specific Gravity", "Discoverer, Year", "Isotopes")") },
        { "MissingColumn",
            [] {
                // Dropping the last field of every row, the header row's included, keeps each
                // row's count equal to the header's while the last column, ExtraText, is gone.
                return editedRows([](Rows& rows) {
                    for (QStringList& row : rows)
                        row.removeLast();
                });
            },
            QStringLiteral("line 1"), QStringLiteral(R"(the column "ExtraText" is missing)") },
        { "ColumnTwice", [] { return editedRows([](Rows& r) { r[0][HideProperties] = QStringLiteral("quickinfo"); }); },
            QStringLiteral(R"(line 1, column "QuickInfo")"), QStringLiteral("there twice") },
        { "CellTwice", [] { return editedRows([](Rows& r) { r[kCell26 + 1][Cell] = QStringLiteral("26"); }); },
            QStringLiteral(R"(line 31, column "Cell", cell 26 (record 29))"), QStringLiteral("first on line 30") },
        { "CellOutOfRange", [] { return editedRows([](Rows& r) { r[kCell26][Cell] = QStringLiteral("217"); }); },
            QStringLiteral(R"(line 30, column "Cell")"),
            QStringLiteral("\"217\" is neither a cell number from 1 to 216") },
        { "CellMissing", [] { return editedRows([](Rows& r) { r.removeAt(103); }); },
            QStringLiteral("cell 100 (record 103)"), QStringLiteral("there is no row for it") },
        { "FileInformationMissing", [] { return editedRows([](Rows& r) { r.removeAt(2); }); },
            QStringLiteral("file info 2 (record 2)"), QStringLiteral("there is no row for it") },
        { "ColourWithFiveDigits",
            [] { return editedRows([](Rows& r) { r[kCell26][ForeColor] = QStringLiteral("#12345"); }); },
            QStringLiteral(R"(line 30, column "ForeColor", cell 26 (record 29))"),
            QStringLiteral("expected a colour") },
        { "UnknownSystemColour",
            [] { return editedRows([](Rows& r) { r[kCell26][BackColor] = QStringLiteral("system: sky blue"); }); },
            QStringLiteral(R"(line 30, column "BackColor", cell 26 (record 29))"),
            QStringLiteral("\"system: sky blue\"") },
        { "HiddenInWords", [] { return editedRows([](Rows& r) { r[kCell26][Hidden] = QStringLiteral("yes"); }); },
            QStringLiteral(R"(line 30, column "Hidden", cell 26 (record 29))"),
            QStringLiteral("whole number from -32768 to 32767") },
        { "TypeCodeNine", [] { return editedRows([](Rows& r) { r[kCell26][SymbolType] = QStringLiteral("9"); }); },
            QStringLiteral(R"(line 30, column "Symbol type", cell 26 (record 29))"), QStringLiteral("type code 9") },
        { "DecimalComma",
            [] {
                // csvText quotes the field, so "1,5" stays one field and the refusal comes from
                // reading the number, not from a field count.
                return editedRows([](Rows& r) {
                    r[kCell26][SymbolType] = QStringLiteral("5");
                    r[kCell26][Symbol] = QStringLiteral("1,5");
                });
            },
            QStringLiteral(R"(line 30, column "Symbol", cell 26 (record 29))"), QStringLiteral("expected a number") },
        { "InfinityInWords",
            [] {
                // The reader takes no word for a non-finite value; its message points at the bits
                // form instead.
                return editedRows([](Rows& r) {
                    r[kCell26][SymbolType] = QStringLiteral("5");
                    r[kCell26][Symbol] = QStringLiteral("inf");
                });
            },
            QStringLiteral(R"(line 30, column "Symbol", cell 26 (record 29))"), QStringLiteral("bits 0x7FC00000") },
        // Just past each end of a kind's range: the refusal names the range.
        { "SinglePastItsRange", [] { return symbolRows(QStringLiteral("4"), QStringLiteral("-3.5e38")); },
            QStringLiteral(R"(line 30, column "Symbol", cell 26 (record 29))"),
            QStringLiteral("-3.402823e+38 to 3.402823e+38") },
        { "LongPastItsRange", [] { return symbolRows(QStringLiteral("3"), QStringLiteral("2147483648")); },
            QStringLiteral(R"(line 30, column "Symbol", cell 26 (record 29))"),
            QStringLiteral("from -2147483648 to 2147483647") },
        { "CurrencyPastSixtyFourBits",
            [] { return symbolRows(QStringLiteral("6"), QStringLiteral("-9223372036854775809")); },
            QStringLiteral(R"(line 30, column "Symbol", cell 26 (record 29))"),
            QStringLiteral("from -9223372036854775808 to 9223372036854775807") },
        { "FieldMissingInARow", [] { return editedRows([](Rows& r) { r[kCell26].removeLast(); }); },
            QStringLiteral("line 30"), QStringLiteral("20 fields where the header row names 21 columns") },
        { "PlaceThatContradictsTheCell",
            [] { return editedRows([](Rows& r) { r[kCell26][Place] = QStringLiteral("grid row 1, column 1"); }); },
            QStringLiteral(R"(line 30, column "Place", cell 26 (record 29))"),
            QStringLiteral("(grid row 2, column 11)") },
        { "FileInformationInACellRow",
            [] { return editedRows([](Rows& r) { r[kCell26][kAuthorNameColumn] = QStringLiteral("Ada"); }); },
            QStringLiteral(R"(line 30, column "AuthorName", cell 26 (record 29))"),
            QStringLiteral("a cell has no AuthorName") },
        { "QuickInfoInTheHeaderRow", [] { return editedRows([](Rows& r) { r[1][QuickInfo] = QStringLiteral("x"); }); },
            QStringLiteral(R"(line 2, column "QuickInfo", header (record 1))"),
            QStringLiteral("the header row has no QuickInfo") },
        { "QuoteInsideAnUnquotedField",
            [] {
                // csvText writes the field as "MARK"; replacing that with MA"RK leaves one quote
                // in the middle of an unquoted field.
                return editedRows([](Rows& r) {
                    r[kCell26][kData1Column] = QStringLiteral("MARK");
                }).replace("\"MARK\"", "MA\"RK");
            },
            QStringLiteral("line 30"), QStringLiteral("the quotes do not pair up") },
        // The field opened on line 30 runs on until a quote on line 31 closes it, followed by more text.
        { "QuoteLeftOpenAtTheEndOfItsLine",
            [] { return toCsv(sampleTable()).replace(",Element 26,", ",\"Element 26,"); }, QStringLiteral("line 30"),
            QStringLiteral("the quotes do not pair up") },
        { "QuoteNeverClosed", [] { return toCsv(sampleTable()) + "1,\"open"; }, QStringLiteral("line 221"),
            QStringLiteral("never closed") },
        { "QuoteNeverClosedInARowOverTwoLines", [] { return toCsv(sampleTable()) + "1,\"two\nlines\",\"open"; },
            QStringLiteral("line 222"), QStringLiteral("never closed") },
        { "Utf16", [] { return QByteArray("\xFF\xFE") + QStringLiteral("Cell,Place").toUtf8(); },
            QStringLiteral("line 1"), QStringLiteral("UTF-16") },
        { "Utf16LittleEndianWithoutAByteOrderMark", [] { return utf16(QStringEncoder::Utf16LE); },
            QStringLiteral("line 1"), QStringLiteral("UTF-16") },
        { "Utf16BigEndianWithoutAByteOrderMark", [] { return utf16(QStringEncoder::Utf16BE); },
            QStringLiteral("line 1"), QStringLiteral("UTF-16") },
        // The whole message, past the NUL, with a hint at what such bytes mean.
        { "NulByteInAField",
            [] { return editedRows([](Rows& r) { r[kCell26][Hidden] = QStringLiteral("1") + QChar(0) + u'2'; }); },
            QStringLiteral(R"(line 30, column "Hidden", cell 26 (record 29))"), QStringLiteral("may be UTF-16") },
        // UTF-8 and bytes that are not: neither encoding reads the file right.
        { "StrayLegacyByteInUtf8", [] { return utf8WithBytes(30, "\xE9"); }, QStringLiteral("line 30"),
            QStringLiteral("not UTF-8") },
        { "StrayLegacyByteInUtf8WithCrLineEnds", [] { return utf8WithBytes(50, "\xE9", QStringLiteral("\r")); },
            QStringLiteral("line 50"), QStringLiteral("not UTF-8") },
        { "CutUtf8SequenceWithCrLfLineEnds", [] { return utf8WithBytes(50, "\xE2\x82", QStringLiteral("\r\n")); },
            QStringLiteral("line 50"), QStringLiteral("not UTF-8") },
        { "ByteOrderMarkButNotUtf8WithCrLineEnds",
            [] { return "\xEF\xBB\xBF" + utf8WithBytes(50, "\xB0", QStringLiteral("\r")); }, QStringLiteral("line 50"),
            QStringLiteral("not UTF-8") },
        { "ByteOrderMarkButNotUtf8",
            [] {
                // toCsv's bytes start with the UTF-8 byte-order mark; the placeholder becomes
                // 0xB0, a continuation byte that cannot stand alone in UTF-8.
                return editedTable([](TableSource& t) {
                    t.cells(26).QuickInfo = QStringLiteral("XX");
                }).replace("XX", "\xB0");
            },
            QStringLiteral("line 30"), QStringLiteral("not UTF-8") },
        { "Empty", [] { return QByteArray("\xEF\xBB\xBF"); }, QStringLiteral("line 1"), QStringLiteral("empty") },
        { "HeaderRowNotFirst", [] { return "\r\n" + toCsv(sampleTable()).mid(3); }, QStringLiteral("line 1"),
            QStringLiteral("the first line must be the header row") },
        { "TooBig", [] { return QByteArray(authoring::kMaxSourceBytes + 1, ','); }, QString(),
            QStringLiteral("more than the 4194304") },
    };

    class CsvRefuses : public testing::TestWithParam<Refusal> { };

    TEST_P(CsvRefuses, NamesTheLineTheColumnAndTheCell)
    {
        // fromCsv must throw; returning at all fails the case.
        try {
            fromCsv(GetParam().csv());
            FAIL() << "accepted";
        } catch (const SourceFailure& failure) {
            const QString& place = GetParam().place;
            EXPECT_TRUE(failure.place == place || failure.place.startsWith(place + QStringLiteral(", ")))
                << failure.message().toStdString();
            EXPECT_TRUE(failure.problem.contains(GetParam().why)) << failure.message().toStdString();
            // The whole message must end with the problem, so nothing in the message, such as a
            // NUL taken from a field, cuts it short.
            EXPECT_TRUE(failure.message().endsWith(failure.problem))
                << "the whole message: " << failure.message().toStdString();
        }
    }

    // Names each instance after its Refusal, giving names such as
    // Tbftool/CsvRefuses.NamesTheLineTheColumnAndTheCell/Empty.
    INSTANTIATE_TEST_SUITE_P(Tbftool, CsvRefuses, testing::ValuesIn(kRefusals),
        [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

    // A table with what Windows-1252 has beyond ASCII, as a spreadsheet in another locale saves it.
    TableSource europeanTable()
    {
        // Characters Windows-1252 holds beyond ASCII, a comma and a semicolon that need quoting
        // under either separator, and a line break inside a text.
        TableSource table = sampleTable();
        table.cells(5).QuickInfo = QStringLiteral("\u20AC 5 \u2013 \u201Cquoted\u201D, Zo\u00EB; \u00C5ngstr\u00F6m");
        table.cells(5).Data(8) = QStringLiteral("two\nlines");
        table.infoRecord(3).AuthorName = QStringLiteral("Ren\u00E9e M\u00FCller");
        return table;
    }

    TEST(CsvSource, SemicolonsAndWindows1252)
    {
        const TableSource table = europeanTable();
        // Rewrites the table with semicolons, "\n" line ends and every field quoted, then encodes
        // it in Windows-1252; the reader must find the separator and the encoding by itself.
        const auto bytes = toWindows1252(csvText(rowsOf(toCsv(table)), u';', QStringLiteral("\n")));
        // toWindows1252 gives no value when some character has no Windows-1252 form.
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(bytes->contains('\x80')) << "the euro sign as its Windows-1252 byte";
        expectSameTable(*bytes, table);
    }

    TEST(CsvSource, Utf8WithoutAByteOrderMarkAndTheQuotingOfOtherWriters)
    {
        const TableSource table = europeanTable();
        // With the byte-order mark dropped, the reader must tell UTF-8 from the bytes alone.
        expectSameTable(toCsv(table).mid(3), table); // quoted only where needed
        expectSameTable(utf8(csvText(rowsOf(toCsv(table)))), table); // every field quoted
    }

    TEST(CsvSource, RowsAndColumnsInAnyOrderBlankRowsAndEveryLineEnd)
    {
        const TableSource table = sampleTable();
        Rows rows = rowsOf(toCsv(table));
        // Columns rotated, data rows reversed, the spreadsheet's own spelling of names, blank rows.
        for (QStringList& row : rows)
            row.move(0, row.size() - 1);
        // Keeps the column names first and reverses the data rows, so record 1's row ends up last.
        std::reverse(rows.begin() + 1, rows.end());
        // The Cell column's name in another case, with spaces around it.
        rows[0].last() = QStringLiteral(" cell ");
        rows.last().last() = QStringLiteral("  HEADER "); // record 1's row, its Cell column now the last
        for (qsizetype i = 1; i < rows.size(); ++i) {
            QStringList& row = rows[i];
            // The Cell value is now each row's last field; only cell 26's row holds "26".
            if (row.last() == u"26") {
                row.last() = QStringLiteral(" 26 ");
                row[Place - 1] = QString(); // Place may be left empty
                // The colour in lower case must read the same as it was written.
                row[ForeColor - 1] = row[ForeColor - 1].toLower();
            }
        }
        // A row of empty fields and a row of single spaces, each with the header's field count,
        // must both be passed over as blank.
        rows << QStringList(rows[0].size(), QString()) << QStringList(rows[0].size(), QStringLiteral(" "));
        // Each line end the reader must accept: "\r\n", "\n" and "\r".
        for (const QString& lineEnd : { QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r") }) {
            SCOPED_TRACE(lineEnd.toStdString());
            expectSameTable(utf8(csvText(rows, u',', lineEnd)), table);
        }
    }

    TEST(CsvSource, ColourNamesAndRawValues)
    {
        TableSource table = sampleTable();
        // 0x80000008 is a system colour, which toCsv writes by name as "system: window text".
        table.cells(1).ForeColor = static_cast<Int32>(0x80000008u);
        // The value holds blue, green, red from its high byte down, so 0x00336699 is red 0x99,
        // green 0x66, blue 0x33, written #996633.
        table.cells(1).BackColor = 0x00336699; // #996633
        table.cells(2).ForeColor = static_cast<Int32>(0x80000019u); // index 25 has no name
        table.cells(2).BackColor = static_cast<Int32>(0xFFFFFFFFu); // refused by the cells, carried
        const QString text = QString::fromUtf8(toCsv(table));
        EXPECT_TRUE(text.contains(QStringLiteral(",system: window text,#996633,"))) << text.left(800).toStdString();
        // A system colour with no name is written by its index, and a value that is no colour as
        // raw hex.
        EXPECT_TRUE(text.contains(QStringLiteral(",system: 25,0xFFFFFFFF,")));

        Rows rows = rowsOf(toCsv(table));
        // rows[4] and rows[5] are cells 1 and 2; each colour is spelled another way the reader
        // must take: other case and runs of spaces, padding around #996633, the raw value in place
        // of "system: 25".
        rows[4][ForeColor] = QStringLiteral("SYSTEM:  Window   Text");
        rows[4][BackColor] = QStringLiteral(" #996633 ");
        rows[5][ForeColor] = QStringLiteral("0x80000019");
        expectSameTable(utf8(csvText(rows)), table);
    }

    TEST(CsvSource, NumbersAndBitsComeOutAsTheFileReaderReadsThem)
    {
        // A type code and a Symbol text for cells 1 to 6 in turn, each a form the reader must turn
        // into what the file reader makes of the built file.
        const std::pair<QString, QString> symbols[] = {
            { QStringLiteral("4"), QStringLiteral("bits 0x3F800000") }, // 1, as bits
            { QStringLiteral("5"), QStringLiteral("-0") },
            { QStringLiteral("4"), QStringLiteral("bits 0x7F800001") }, // a signalling NaN
            { QStringLiteral("7"), QStringLiteral(" 45000.75 ") },
            { QStringLiteral("4"), QStringLiteral("+0.1") },
            { QStringLiteral("6"), QStringLiteral("-9223372036854775808") },
        };
        // rows[4 + i] is cell i + 1.
        Rows rows = rowsOf(toCsv(sampleTable()));
        for (int i = 0; i < static_cast<int>(std::size(symbols)); ++i) {
            rows[4 + i][SymbolType] = symbols[i].first;
            rows[4 + i][Symbol] = symbols[i].second;
        }
        const TableSource table = fromCsv(utf8(csvText(rows)));
        // Builds the file from the CSV's table and reads it back, so `back` holds what the file
        // reader makes of those bytes.
        const TableSource back = authoring::readTable(authoring::buildFile(table));
        for (int cell = 1; cell <= static_cast<int>(std::size(symbols)); ++cell) {
            // The payload holds raw bits kept beside the value; when the read-back has none, the
            // values themselves must match.
            EXPECT_EQ(table.symbolPayload(cell), back.symbolPayload(cell)) << "cell " << cell;
            if (back.symbolPayload(cell).isEmpty()) {
                EXPECT_EQ(table.cells(cell).Symbol, back.cells(cell).Symbol) << "cell " << cell;
            }
        }
        EXPECT_TRUE(table.symbolPayload(1).isEmpty()) << "the bits of an ordinary number are that number";
        // Cell 3's signalling NaN keeps its bits, stored low byte first: 0x7F800001 becomes 01 00
        // 80 7F.
        EXPECT_EQ(table.symbolPayload(3), QByteArray::fromHex("0100807F"));
    }

    TEST(CsvSource, LinesInsideQuotedFieldsCount)
    {
        // Three line breaks inside cell 1's last text put cell 26 three lines further down.
        const QByteArray csv = editedTable([](TableSource& t) {
            // The three breaks are "\n", "\r\n" and "\r"; the pair "\r\n" counts as one line end,
            // and all three sit inside one quoted field.
            t.cells(1).Data(8) = QStringLiteral("a\nb\r\nc\rd");
            // 300 characters cannot fit the quick info, so this is the value that gets refused.
            t.cells(26).QuickInfo = QString(300, u'q');
        });
        try {
            // Must throw; only the line number in the place is under test.
            fromCsv(csv);
            FAIL() << "accepted";
        } catch (const SourceFailure& failure) {
            // 30 + 3 = 33: line counting goes on inside quoted fields.
            EXPECT_TRUE(failure.place.startsWith(QStringLiteral(R"(line 33, column "QuickInfo", cell 26)")))
                << failure.what();
        }
    }

} // namespace
} // namespace tabulo::test
