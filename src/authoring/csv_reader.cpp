// The CSV table read, with libcsv: a whole table (fromCsv) and cells' rows from the clipboard
// (cellsFromCsv). Which encoding a file is in, csv_encoding.cpp decides.

#include "csv_source.h"

#include "build_file.h"
#include "csv_encoding.h"
#include "csv_table.h"
#include "stored_color.h"
#include "text_lines.h"
#include "win1252.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <array>
#include <charconv>
#include <cmath>
#include <csv.h>
#include <optional>

namespace tabulo::authoring {

using namespace csv;

namespace {

    // A header row with more fields than this is refused before they are all kept.
    constexpr int kMaxFields = 64;

    // Which columns a row of this record fills; the others stay empty.
    bool applies(int column, int record)
    {
        // Cell and Place are allowed on every row. The header row (record 1) holds only Symbol and
        // Symbol type. File-information rows (records 2 up to kFirstElementRecord - 1) hold the
        // columns from Author name on. Cell rows hold only the columns before Author name. For
        // example, applies(SymbolColumn, 1) is true, and applies(AuthorNameColumn,
        // kFirstElementRecord) is false.
        if (column == CellColumn || column == PlaceColumn)
            return true;
        if (record == 1)
            return column == SymbolColumn || column == SymbolTypeColumn;
        if (record < kFirstElementRecord)
            return column >= AuthorNameColumn;
        return column < AuthorNameColumn;
    }

    // The column that holds a field that buildFile names.
    int columnOfField(const QString& field)
    {
        // Maps a field name from buildFile's failure to the column it came from. "header" is the
        // header row's value, in the Symbol column. "Data(n)" reads the one character after
        // "Data(", so "Data(3)" gives FirstDataColumn + 2. Any other name is matched exactly
        // against csvColumns(), and -1 means it has no column.
        if (field == u"header")
            return SymbolColumn;
        if (field.startsWith(QStringLiteral("Data(")))
            return FirstDataColumn + field.mid(5, 1).toInt() - 1;
        const qsizetype at = csvColumns().indexOf(field);
        return at < 0 ? -1 : static_cast<int>(at);
    }

    // The separator that the header row uses: the more frequent of comma and semicolon outside quotes,
    // and of tab too for rows copied from a spreadsheet, which puts tabs between cells.
    char separatorOf(const QByteArray& bytes, qsizetype from, bool tabs = false)
    {
        // Only the first row is counted: the scan stops at the first line break outside quotes. A
        // quoted header name that holds a break is therefore counted whole. A doubled quote flips
        // `quoted` twice, so it leaves the count unchanged.
        int commas = 0;
        int semicolons = 0;
        int tabCount = 0;
        bool quoted = false;
        for (qsizetype i = from; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\n' || c == '\r'))
                break;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == ';')
                ++semicolons;
            else if (!quoted && tabs && c == '\t')
                ++tabCount;
        }
        // Tabs win ties and are only counted when `tabs` is set. For example, a copied row with 3
        // tabs and 3 commas is split on tabs. When reading a file, tabCount stays 0, so a tab is
        // never chosen there.
        if (tabCount > 0 && tabCount >= commas && tabCount >= semicolons)
            return '\t';
        // Reached when nothing separates the names, for example a one-field header line.
        if (commas == 0 && semicolons == 0)
            throw SourceFailure(lineText(1),
                QCoreApplication::translate("CsvSource",
                    "the first line must be the header row, its column names separated by commas or "
                    "semicolons (%1, ...)")
                    .arg(columnList(csvColumns().mid(0, 3))));
        // Commas win a tie: 2 commas and 2 semicolons give ','.
        return semicolons > commas ? ';' : ',';
    }

    // `fields` stops growing at kMaxFields while `count` goes on. This lets readHeader report the
    // true number of fields, and lets isBlank tell that an overlong row was cut.
    struct CsvRow {
        int line = 0; // where the row starts
        QList<QByteArray> fields; // the first kMaxFields
        qsizetype count = 0; // all of them
    };

    // Follows the quotes as libcsv reads them (strictly, blanks included), for what its errors do not
    // say: the line where the quoted field that a misquote belongs to starts.
    class QuoteTracker {
    public:
        // One tracker follows a whole file, because a quoted field may run over many lines.
        explicit QuoteTracker(char separator)
            : separator_(separator)
        {
        }

        // Follows one line; the line that its first misquote belongs to, if it has one.
        std::optional<int> follow(QByteArrayView line, int number)
        {
            // state_ and openedOn_ carry over between calls, so a field opened on one line is
            // still known as open on the next.
            for (const char c : line) {
                // Each line is fed with its break, so a break ends a field just as the separator
                // does.
                const bool fieldEnd = c == separator_ || c == '\n' || c == '\r';
                switch (state_) {
                case State::FieldStart:
                    // A quote opens a quoted field only as the field's very first byte. Because
                    // blanks count as content, a blank before the quote makes the field unquoted,
                    // and that quote is then a misquote.
                    if (c == '"') {
                        state_ = State::Quoted;
                        openedOn_ = number;
                    } else if (!fieldEnd) {
                        state_ = State::Unquoted;
                    }
                    break;
                case State::Unquoted:
                    if (c == '"')
                        return number; // a quote inside a field that does not start with one
                    if (fieldEnd)
                        state_ = State::FieldStart;
                    break;
                case State::Quoted:
                    if (c == '"')
                        state_ = State::QuoteAfterQuoted;
                    break;
                case State::QuoteAfterQuoted: // a doubled quote, or the end of the field
                    if (c == '"')
                        state_ = State::Quoted;
                    else if (fieldEnd)
                        state_ = State::FieldStart;
                    else
                        return openedOn_; // more text after the closing quote
                    break;
                }
            }
            return std::nullopt;
        }

        // The line where a quoted field that is still open starts.
        std::optional<int> openField() const
        {
            // Used after csv_fini, to point at the start of a field that is still unclosed at the
            // end of the text.
            return state_ == State::Quoted ? std::optional<int>(openedOn_) : std::nullopt;
        }

    private:
        enum class State { FieldStart, Unquoted, Quoted, QuoteAfterQuoted };
        char separator_;
        State state_ = State::FieldStart;
        int openedOn_ = 0;
    };

    // Splits the bytes into rows with libcsv and hands them on one at a time, so that memory stays bound
    // by the longest row. libcsv reports no positions: the bytes go in one line at a time, and a row
    // starts on the first line that is fed while no row is open. Its callbacks are C: they note, never throw.
    // A spreadsheet's rows on the clipboard are tab-separated and not quoted: LibreOffice Calc puts a
    // text holding a quote there as it is. With tabs, a quote inside a field is kept as it stands.
    template <typename OnRow> void splitRows(const QByteArray& bytes, qsizetype from, char separator, OnRow onRow)
    {
        // The state is handed to libcsv as `data` and cast back in the callbacks. `rowEnded` is
        // how a callback tells the loop that a row is complete, without acting on the row itself.
        struct State {
            CsvRow row;
            bool rowEnded = false;
        } state;
        // Every field raises `count`, but only the first kMaxFields are kept: a row of 70 fields
        // keeps 64 and counts 70.
        const auto onField = [](void* text, std::size_t size, void* data) {
            CsvRow& row = static_cast<State*>(data)->row;
            if (row.count++ < kMaxFields)
                row.fields.append(QByteArray(static_cast<const char*>(text), static_cast<qsizetype>(size)));
        };
        // This only flags the end of a row; the loop hands the row on once csv_parse has returned,
        // so onRow may throw.
        const auto onRowEnd = [](int, void* data) { static_cast<State*>(data)->rowEnded = true; };

        csv_parser parser;
        // With tabs, CSV_STRICT is left off. CSV_STRICT_FINI is always set, so a quoted field
        // still open at the end is still reported by csv_fini. If the parser cannot start, the
        // failure has no place.
        if (csv_init(&parser, separator == '\t' ? CSV_STRICT_FINI : CSV_STRICT | CSV_STRICT_FINI) != 0)
            throw SourceFailure(QString(), QCoreApplication::translate("CsvSource", "the CSV reader could not start"));
        // Frees the parser on every way out, including exceptions thrown by onRow or by misquoted.
        const auto freeParser = qScopeGuard([&] { csv_free(&parser); });
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        // Spaces around a field are part of it: a text keeps its blanks, byte for byte.
        csv_set_space_func(&parser, [](unsigned char) { return 0; });

        int line = 1;
        // True while a row begun on an earlier line has not ended, so that row.line keeps that
        // row's first line.
        bool inRow = false;
        QuoteTracker quotes(separator);
        // libcsv stops on `line`; `misquote` is the line that the field at fault starts on, as far as known.
        const auto misquoted = [&](int line, std::optional<int> misquote) {
            // Errors other than a parse error are reported in libcsv's own words.
            if (csv_error(&parser) != CSV_EPARSE)
                return SourceFailure(lineText(line),
                    QCoreApplication::translate("CsvSource", "the CSV reader failed: %1")
                        .arg(QString::fromLatin1(csv_strerror(csv_error(&parser)))));
            const int at = misquote.value_or(line);
            if (at == line)
                return SourceFailure(lineText(at),
                    QCoreApplication::translate("CsvSource",
                        "the quotes do not pair up: a field with a quote, separator or line break in it is quoted "
                        "whole, each quote inside doubled"));
            return SourceFailure(lineText(at),
                QCoreApplication::translate("CsvSource",
                    "the quotes do not pair up (the quoted field that starts here runs on to line %1): a field with "
                    "a quote, separator or line break in it is quoted whole, each quote inside doubled")
                    .arg(line));
        };
        while (from < bytes.size()) {
            // One line and its break: LF, CR LF or a lone CR, each of which ends a row outside quotes.
            const qsizetype end = nextLineStart(bytes, from);
            // A line that is only a break opens no row, so a row after blank lines is numbered
            // from its first non-blank line.
            const bool blank = bytes.at(from) == '\n' || bytes.at(from) == '\r';
            // The start line is set only when no row is open, so a row that runs over several
            // lines keeps its first line.
            if (!inRow)
                state.row.line = line;
            // Cleared before each line, so `rowEnded` reflects only the bytes fed now.
            state.rowEnded = false;
            const QByteArrayView text = QByteArrayView(bytes).sliced(from, end - from);
            // The tracker reads the line before libcsv does, so the misquote's line is ready if
            // the parse fails.
            const std::optional<int> misquote = quotes.follow(text, line);
            const auto size = static_cast<std::size_t>(text.size());
            // csv_parse returns how many bytes it took; fewer than it was given means it stopped
            // on an error in this line.
            if (csv_parse(&parser, text.data(), size, onField, onRowEnd, &state) != size)
                throw misquoted(line, misquote);
            // The row is handed on as soon as it ends, and then replaced by an empty one. This way
            // only one row is held at a time.
            if (state.rowEnded) {
                onRow(state.row);
                state.row = CsvRow {};
                inRow = false;
            } else if (!blank) {
                inRow = true;
            }
            from = end;
            ++line;
        }
        // csv_fini ends a last row that has no line break after it, through the same callbacks. It
        // fails if a quoted field is still open; the failure is placed where the tracker saw that
        // field open, or else at the row's start.
        state.rowEnded = false;
        if (csv_fini(&parser, onField, onRowEnd, &state) != 0)
            throw SourceFailure(lineText(quotes.openField().value_or(state.row.line)),
                QCoreApplication::translate("CsvSource", "the quoted field that starts here is never closed"));
        if (state.rowEnded)
            onRow(state.row);
    }

    // A whole number written in decimal, with blanks around it allowed.
    std::optional<qint64> wholeNumber(const QString& text)
    {
        // Blanks are trimmed and one leading '+' is dropped before std::from_chars reads the
        // number. Any character outside Latin-1, text left over, or a value beyond 64 bits gives
        // nothing. For example, " +42 " gives 42, while "4 2" and the empty text give nothing.
        QByteArray digits = text.trimmed().toLatin1();
        if (digits.startsWith('+'))
            digits.remove(0, 1);
        qint64 value = 0;
        const char* end = digits.constData() + digits.size();
        const auto result = std::from_chars(digits.constData(), end, value);
        if (digits.isEmpty() || result.ec != std::errc() || result.ptr != end)
            return std::nullopt;
        return value;
    }

    // splitRows hands rows to take() one by one. The first row sets fieldOf_, which tells where
    // each column's field is. In Table mode, later rows fill table_ and lineOf_, and finish() then
    // checks and builds the table. In Cells mode, rows are checked and collected in cells_.
    class CsvReader {
    public:
        // A whole table, or cell rows for the clipboard.
        enum class Rows { Table, Cells };

        explicit CsvReader(bool utf8, Rows rows = Rows::Table)
            : utf8_(utf8)
            , rows_(rows)
        {
        }

        void take(const CsvRow& row)
        {
            // Only the first row that splitRows hands on can be a header; blank lines before it
            // are not rows.
            if (!haveHeader_) {
                haveHeader_ = true;
                // A table must start with its header row, and readHeader refuses anything else.
                // Clipboard rows may omit the header. In that case fieldOf_ maps each column to
                // the field at the same position, and this first row falls through to be read as a
                // cell.
                if (rows_ == Rows::Table || isHeaderRow(row))
                    return readHeader(row);
                // No header row: the columns stand in the table's order.
                for (int column = 0; column < ColumnCount; ++column)
                    fieldOf_.at(static_cast<std::size_t>(column)) = column;
            }
            if (rows_ == Rows::Cells)
                return readCellRow(row);
            readRow(row);
        }

        const QList<CsvCell>& cells() const { return cells_; }

        // Every record from 1 to kRecordCount must have had a row. buildFile then checks the
        // values. A failure that names a record and a field with a known column is placed at that
        // row's line and column; any other failure passes on unchanged.
        TableSource finish()
        {
            for (int record = 1; record <= kRecordCount; ++record) {
                if (lineOf_.at(static_cast<std::size_t>(record)) == 0)
                    throw SourceFailure(rowDescription(record),
                        QCoreApplication::translate("CsvSource",
                            "there is no row for it; a table has a row for the header, for file info 2 "
                            "and 3, and for each of the %n cells",
                            nullptr, kCellCount));
            }
            // What would not fit a record is found here, where its line and column are known.
            try {
                buildFile(table_);
            } catch (const SourceFailure& failure) {
                const int column = columnOfField(failure.field);
                if (failure.record < 1 || failure.record > kRecordCount || column < 0)
                    throw;
                throw SourceFailure(place(lineOf_.at(static_cast<std::size_t>(failure.record)), column, failure.record),
                    failure.problem);
            }
            return table_;
        }

    private:
        QString decode(const QByteArray& bytes) const
        {
            return utf8_ ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
        }

        static QString place(int line, int column = -1, int record = 0)
        {
            QString where = column >= 0
                ? QCoreApplication::translate("CsvSource", "line %1, column \"%2\"").arg(line).arg(columnHeader(column))
                : lineText(line);
            if (record > 0)
                where = QCoreApplication::translate("CsvSource", "%1, %2").arg(where, rowDescription(record));
            return where;
        }

        void readHeader(const CsvRow& row)
        {
            if (row.line != 1)
                throw SourceFailure(place(1),
                    QCoreApplication::translate(
                        "CsvSource", "the first line must be the header row, naming the columns"));
            // Refused here because the fields past kMaxFields were never kept.
            if (row.count > kMaxFields)
                throw SourceFailure(place(1),
                    QCoreApplication::translate("CsvSource", "%n columns; a table has %1: %2", nullptr, int(row.count))
                        .arg(ColumnCount)
                        .arg(columnList(csvColumns())));
            // -1 marks a column that the header has not named yet.
            fieldOf_.fill(-1);
            for (qsizetype i = 0; i < row.fields.size(); ++i) {
                // Names are trimmed and compared without regard to case, so " cell " matches the
                // Cell column.
                const QString name = decode(row.fields.at(i)).trimmed();
                qsizetype column = -1;
                for (qsizetype c = 0; c < ColumnCount && column < 0; ++c) {
                    if (name.compare(csvColumns().at(c), Qt::CaseInsensitive) == 0)
                        column = c;
                }
                // An empty name is checked before an unknown one, and its column is given by
                // position, counting from 1.
                if (name.isEmpty())
                    throw SourceFailure(
                        QCoreApplication::translate("tabulo::authoring", "line %1, column %2").arg(1).arg(i + 1),
                        QCoreApplication::translate("CsvSource", "the header row leaves this column without a name"));
                if (column < 0)
                    throw SourceFailure(
                        QCoreApplication::translate("CsvSource", "line %1, column \"%2\"").arg(1).arg(name),
                        QCoreApplication::translate("CsvSource", "not a column of a table; the columns are %1")
                            .arg(columnList(csvColumns())));
                auto& field = fieldOf_.at(static_cast<std::size_t>(column));
                // Holds the field index already taken by this column, so a second field with the
                // same name is refused.
                if (field >= 0)
                    throw SourceFailure(place(1, static_cast<int>(column)),
                        QCoreApplication::translate("CsvSource", "the column is there twice"));
                field = static_cast<int>(i);
            }
            // No unknown or repeated names were allowed, so naming every column means the header
            // has exactly ColumnCount fields, each column mapped to one.
            for (int column = 0; column < ColumnCount; ++column) {
                if (fieldOf_.at(static_cast<std::size_t>(column)) < 0)
                    throw SourceFailure(place(1),
                        QCoreApplication::translate("CsvSource", "the column \"%1\" is missing")
                            .arg(columnHeader(column)));
            }
        }

        // The record that a row's Cell column names.
        int recordOf(const QString& text, int line) const
        {
            // Blanks are trimmed and inner runs of blanks collapsed. The header row's name gives
            // 1, a file-information row's name gives its record, and a cell number from 1 to
            // kCellCount goes through recordOfCell. For example, "  12 " reads as cell 12.
            const QString name = text.simplified();
            if (name.compare(headerRowName(), Qt::CaseInsensitive) == 0)
                return 1;
            for (int record = 2; record < kFirstElementRecord; ++record) {
                if (name.compare(infoRowName(record), Qt::CaseInsensitive) == 0)
                    return record;
            }
            const auto cell = wholeNumber(name);
            if (cell && *cell >= 1 && *cell <= kCellCount)
                return recordOfCell(static_cast<int>(*cell));
            throw SourceFailure(place(line, CellColumn),
                QCoreApplication::translate(
                    "CsvSource", "\"%1\" is neither a cell number from 1 to %2 nor \"%3\", \"%4\" or \"%5\"")
                    .arg(text)
                    .arg(kCellCount)
                    .arg(headerRowName(), infoRowName(2), infoRowName(3)));
        }

        // A first row whose first field is the Cell column's header is the header row.
        bool isHeaderRow(const CsvRow& row) const
        {
            // Compared trimmed and without regard to case, as readHeader compares names.
            return !row.fields.isEmpty()
                && decode(row.fields.first()).trimmed().compare(columnHeader(CellColumn), Qt::CaseInsensitive) == 0;
        }

        static bool isBlank(const CsvRow& row)
        {
            // A row is blank when every kept field is empty or blanks. A row cut at kMaxFields is
            // never blank, so it goes on to the field-count check.
            bool empty = true;
            for (const QByteArray& field : row.fields)
                empty = empty && field.trimmed().isEmpty();
            return empty && row.count <= kMaxFields;
        }

        // A row without a header row may leave out the trailing file-information columns, which a cell
        // has not, as a spreadsheet does when they are empty.
        void readCellRow(const CsvRow& row)
        {
            if (isBlank(row))
                return;
            // When the Author name column is in its table position, rows may stop before it; this
            // is always the case without a header row. Otherwise a row needs every column.
            const qsizetype least = fieldOf_.at(AuthorNameColumn) == AuthorNameColumn ? AuthorNameColumn : ColumnCount;
            if (row.count < least || row.count > ColumnCount)
                throw SourceFailure(place(row.line),
                    QCoreApplication::translate(
                        "CsvSource", "%n fields where a cell's row has %1 columns: %2", nullptr, int(row.count))
                        .arg(ColumnCount)
                        .arg(columnList(csvColumns())));
            std::array<QString, ColumnCount> text;
            for (int column = 0; column < ColumnCount; ++column) {
                const int field = fieldOf_.at(static_cast<std::size_t>(column));
                // Fields that a shorter row lacks stay empty strings.
                if (field < row.fields.size())
                    text.at(static_cast<std::size_t>(column)) = decode(row.fields.at(field));
            }
            const auto at = [&](int column) -> const QString& { return text.at(static_cast<std::size_t>(column)); };
            const int line = row.line;
            for (int column = AuthorNameColumn; column < ColumnCount; ++column) {
                if (!at(column).trimmed().isEmpty())
                    throw SourceFailure(place(line, column),
                        QCoreApplication::translate(
                            "CsvSource", "a cell has no %1; leave this column empty (found \"%2\")")
                            .arg(columnHeader(column), at(column)));
            }
            CsvCell cell;
            cell.line = line;
            // The Cell column is optional here. Without a number from 1 to kCellCount, cell.cell
            // keeps its initial value.
            if (const auto number = wholeNumber(at(CellColumn)); number && *number >= 1 && *number <= kCellCount)
                cell.cell = static_cast<int>(*number);
            // Record 0 leaves the row description out of each place, because a clipboard row
            // stands for no record of a table.
            readCell(at, line, 0, cell.record, cell.symbolPayload);
            try {
                // The values are checked as cellRecord would build them, for the cell that was
                // named, or for cell 1 when no number was given.
                cellRecord(cell.cell > 0 ? cell.cell : 1, cell.record, cell.symbolPayload);
            } catch (const SourceFailure& failure) {
                // Located at the line and column; the field and the numbers stay for an editor's words.
                SourceFailure located(place(line, columnOfField(failure.field)), failure.problem, 0, failure.field);
                located.text = failure.text;
                located.line = line;
                throw located;
            }
            cells_ << cell;
        }

        template <typename At>
        void readCell(const At& at, int line, int record, ElementRecord& r, QByteArray& symbolPayload) const
        {
            // Hidden and Hide properties are stored as 16-bit values, so anything outside -32768
            // to 32767 is refused with its place.
            const auto int16At = [&](int column) {
                return static_cast<Int16>(integer(at(column), place(line, column, record), -32768, 32767));
            };
            r.Hidden = int16At(HiddenColumn);
            const SourceValue symbol = value(at(SymbolTypeColumn), at(SymbolColumn), line, record);
            r.Symbol = symbol.value;
            symbolPayload = symbol.rawPayload;
            r.ForeColor = color(at(ForeColorColumn), place(line, ForeColorColumn, record));
            r.BackColor = color(at(BackColorColumn), place(line, BackColorColumn, record));
            r.QuickInfo = at(QuickInfoColumn);
            r.HideProperties = int16At(HidePropertiesColumn);
            // The kPropertyRows data columns follow each other from FirstDataColumn: row 1 is
            // FirstDataColumn, row 2 the next column, and so on.
            for (int row = 1; row <= kPropertyRows; ++row)
                r.Data(row) = at(FirstDataColumn + row - 1);
        }

        void readRow(const CsvRow& row)
        {
            // Blank rows are dropped before the count check, so rows of empty separators pass too.
            if (isBlank(row))
                return; // a spreadsheet's trailing blank rows
            // The header mapped every column to a distinct field, so a row of exactly ColumnCount
            // fields has a field for each column.
            if (row.count != ColumnCount)
                throw SourceFailure(place(row.line),
                    QCoreApplication::translate(
                        "CsvSource", "%n fields where the header row names %1 columns", nullptr, int(row.count))
                        .arg(ColumnCount));

            std::array<QString, ColumnCount> text;
            for (int column = 0; column < ColumnCount; ++column)
                text.at(static_cast<std::size_t>(column))
                    = decode(row.fields.at(fieldOf_.at(static_cast<std::size_t>(column))));
            const auto at = [&](int column) -> const QString& { return text.at(static_cast<std::size_t>(column)); };

            const int line = row.line;
            const int record = recordOf(at(CellColumn), line);
            // lineOf_ both catches a repeated record and tells finish() which records still lack a
            // row.
            int& seen = lineOf_.at(static_cast<std::size_t>(record));
            if (seen != 0)
                throw SourceFailure(place(line, CellColumn, record),
                    QCoreApplication::translate("CsvSource", "the row is there twice, first on line %1").arg(seen));
            seen = line;

            const QString where = at(PlaceColumn).simplified();
            // Place may be left empty. If it is given, it must match the record that the Cell
            // column chose, ignoring case and extra blanks.
            if (!where.isEmpty() && where.compare(rowPlace(record), Qt::CaseInsensitive) != 0)
                throw SourceFailure(place(line, PlaceColumn, record),
                    QCoreApplication::translate("CsvSource",
                        "\"%1\" is not where this row's record stands (%2); the Cell column decides, so "
                        "leave Place as it is or empty")
                        .arg(at(PlaceColumn), rowPlace(record)));

            // The check covers the columns from Symbol on, and reports a stray value with the kind
            // of row it is in.
            for (int column = SymbolColumn; column < ColumnCount; ++column) {
                if (!applies(column, record) && !at(column).trimmed().isEmpty())
                    throw SourceFailure(place(line, column, record),
                        (record == 1 ? QCoreApplication::translate(
                             "CsvSource", "the header row has no %1; leave this column empty (found \"%2\")")
                                : record < kFirstElementRecord
                                ? QCoreApplication::translate("CsvSource",
                                    "a file-information row has no %1; leave this column empty (found \"%2\")")
                                : QCoreApplication::translate(
                                    "CsvSource", "a cell has no %1; leave this column empty (found \"%2\")"))
                            .arg(columnHeader(column), at(column)));
            }

            const auto int16At = [&](int column) {
                return static_cast<Int16>(integer(at(column), place(line, column, record), -32768, 32767));
            };
            // Cell records follow the file-information records. Record kFirstElementRecord is cell
            // 1, the next record is cell 2, and so on.
            if (record == 1) {
                table_.header = value(at(SymbolTypeColumn), at(SymbolColumn), line, record);
            } else if (record < kFirstElementRecord) {
                FileInfoRecord& info = table_.infoRecord(record);
                info.AuthorName = at(AuthorNameColumn);
                info.CreatedOn = at(CreatedOnColumn);
                info.ExtraNumber = int16At(ExtraNumberColumn);
                info.ExtraText = at(ExtraTextColumn);
            } else {
                const int cell = record - kFirstElementRecord + 1;
                readCell(at, line, record, table_.cells(cell), table_.symbolPayload(cell));
            }
        }

        // Reads a whole number with wholeNumber and keeps it inside lo to hi, inclusive. Text that
        // is not a number is refused with the same message as an out-of-range one.
        static qint64 integer(const QString& text, const QString& where, qint64 lo, qint64 hi)
        {
            const auto v = wholeNumber(text);
            if (!v || *v < lo || *v > hi)
                throw SourceFailure(where,
                    QCoreApplication::translate("CsvSource", "expected a whole number from %1 to %2, found \"%3\"")
                        .arg(lo)
                        .arg(hi)
                        .arg(text));
            return *v;
        }

        // Symbol and Symbol type: the tagged value of a cell or of the header.
        static SourceValue value(const QString& typeText, const QString& text, int line, int record)
        {
            const QString typeWhere = place(line, SymbolTypeColumn, record);
            const QString where = place(line, SymbolColumn, record);
            // The type code is read first, from 0 to 0xFFFF. It must be a type known to the file
            // format before the Symbol text is read by that type.
            const qint64 code = integer(typeText, typeWhere, 0, 0xFFFF);
            if (!isKnownVarType(static_cast<std::uint16_t>(code)))
                throw SourceFailure(typeWhere,
                    QCoreApplication::translate(
                        "CsvSource", "type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11; 8 is text)")
                        .arg(code));
            const auto type = static_cast<VarType>(code);
            switch (type) {
            case VarType::Empty:
            case VarType::Null: {
                // Empty and Null carry no value, so their text must be blank. Empty returns a
                // default SourceValue, while Null sets a null value.
                if (!text.trimmed().isEmpty())
                    throw SourceFailure(where,
                        QCoreApplication::translate(
                            "CsvSource", "a value of type %1 has none; leave this column empty (found \"%2\")")
                            .arg(code)
                            .arg(text));
                SourceValue out;
                if (type == VarType::Null)
                    out.value = TaggedValue::null();
                return out;
            }
            case VarType::Integer:
            case VarType::Long:
            case VarType::Currency:
            case VarType::Boolean: {
                // Each whole-number type has its own range from wholeRange. integerValue then
                // builds the value from the checked number.
                const auto [lo, hi] = wholeRange(type);
                return integerValue(type, integer(text, where, lo, hi), where);
            }
            case VarType::Single:
            case VarType::Double:
            case VarType::Date:
                return floatValue(type, text, where);
            case VarType::String: {
                SourceValue out;
                // Text is kept exactly as written, blanks included.
                out.value = TaggedValue::text(text);
                return out;
            }
            }
            return {};
        }

        static SourceValue floatValue(VarType type, const QString& text, const QString& where)
        {
            // "bits " (in any case) hands the remaining hexadecimal text to floatFromBits. Any
            // other text is read by std::from_chars, which takes a point and no comma and does not
            // depend on the locale. Infinite values and NaN, and numbers too large to hold, are
            // refused; they can only be written as bits.
            const QString trimmed = text.trimmed();
            if (trimmed.startsWith(QStringLiteral("bits "), Qt::CaseInsensitive))
                return floatFromBits(type, trimmed.mid(5).trimmed(), where);
            QByteArray digits = trimmed.toLatin1();
            if (digits.startsWith('+'))
                digits.remove(0, 1);
            double v = 0;
            const char* end = digits.constData() + digits.size();
            const auto result = std::from_chars(digits.constData(), end, v);
            if (digits.isEmpty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(v))
                throw SourceFailure(where,
                    QCoreApplication::translate("CsvSource",
                        "expected a number such as 1.5 or 6.02e23 (with a point), or \"bits\" and the "
                        "value's IEEE bits such as \"bits 0x7FC00000\"; found \"%1\"")
                        .arg(text));
            return floatFromNumber(type, v, where);
        }

        // Three forms are accepted. "#RRGGBB" is swapped into the file's 0x00BBGGRR order:
        // "#FF8000" becomes 0x000080FF. "system:" is followed by a known name or an index. "0x" is
        // followed by the stored value itself.
        static Int32 color(const QString& text, const QString& where)
        {
            const QString t = text.trimmed();
            const auto hexDigits = [](const QString& s) {
                bool ok = !s.isEmpty();
                for (QChar c : s)
                    ok = ok && c.unicode() < 0x80 && std::isxdigit(static_cast<unsigned char>(c.unicode()));
                return ok;
            };
            if (t.size() == 7 && t.startsWith(u'#') && hexDigits(t.mid(1))) {
                const quint32 rgb = t.mid(1).toUInt(nullptr, 16);
                // #RRGGBB on the page, 0x00BBGGRR in the file.
                return static_cast<Int32>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
            }
            // A system colour is matched by its stored name, ignoring case, or by its index
            // written in decimal. It is stored with the top bit set: "system: 5" gives 0x80000005.
            // A name with an empty entry can only be given by number. A "system:" text that
            // matches nothing falls through to the error.
            if (t.startsWith(QStringLiteral("system:"), Qt::CaseInsensitive)) {
                const QString name = t.mid(7).simplified();
                for (int index = 0; index <= kLastSystemColor; ++index) {
                    const QString& known = kSystemColorNames.at(static_cast<std::size_t>(index)).stored;
                    if ((!known.isEmpty() && name.compare(known, Qt::CaseInsensitive) == 0)
                        || name == QString::number(index))
                        return static_cast<Int32>(0x80000000u | static_cast<quint32>(index));
                }
            }
            // At most 8 hex digits after "0x", taken as the stored value itself, so "0x80000005"
            // means the same as "system: 5".
            if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) && t.size() <= 10 && hexDigits(t.mid(2)))
                return static_cast<Int32>(t.mid(2).toUInt(nullptr, 16));
            throw SourceFailure(where,
                QCoreApplication::translate("CsvSource",
                    "expected a colour: \"#RRGGBB\" (red, green, blue), \"system: \" and the name of a "
                    "system colour such as \"system: window text\", or the value in the file as "
                    "\"0x\" and hexadecimal digits; found \"%1\"")
                    .arg(text));
        }

        bool utf8_;
        Rows rows_;
        QList<CsvCell> cells_;
        bool haveHeader_ = false;
        // For each column, the index of its field within a row.
        std::array<int, ColumnCount> fieldOf_ {}; // each column's field in a row
        // Records count from 1, so slot 0 is not used.
        std::array<int, kRecordCount + 1> lineOf_ {}; // the line of each record's row; 0 while there is none
        TableSource table_;
    };

} // namespace

// Clipboard text arrives as a QString, so it is encoded as UTF-8 and read as UTF-8, with no
// encoding check. Tabs are allowed as the separator. The size and NUL checks come before any
// parsing.
QList<CsvCell> cellsFromCsv(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    refuseOversizedSource(bytes.size());
    refuseNulBytes(bytes, 0);
    CsvReader reader(true, CsvReader::Rows::Cells);
    splitRows(bytes, 0, separatorOf(bytes, 0, true), [&reader](const CsvRow& row) { reader.take(row); });
    // Rows that are all blank, or a header row alone, leave no cells, and that is refused.
    if (reader.cells().isEmpty())
        throw SourceFailure(lineText(1),
            QCoreApplication::translate("CsvSource", "there is no cell's row; a row has the columns %1")
                .arg(columnList(csvColumns())));
    return reader.cells();
}

TableSource fromCsv(const QByteArray& bytes)
{
    refuseOversizedSource(bytes.size());
    // encodingOf refuses an empty file and UTF-16, and finds where the text starts. The separator
    // is then taken from the header row after any byte-order mark.
    const Encoding encoding = encodingOf(bytes);
    try {
        CsvReader reader(encoding.utf8);
        splitRows(bytes, encoding.from, separatorOf(bytes, encoding.from),
            [&reader](const CsvRow& row) { reader.take(row); });
        return reader.finish();
    } catch (const SourceFailure& failure) {
        // Failures from encodingOf happen outside this try and are not changed. A failure while
        // reading gets the line of the first NUL added only when the text holds one.
        if (bytes.indexOf('\0', encoding.from) < 0)
            throw;
        throw withNulBytes(failure, bytes, encoding.from);
    }
}

} // namespace tabulo::authoring
