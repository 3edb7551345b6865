#pragma once

// The CSV form of a table, for authors who keep their tables in a spreadsheet. One header row names the
// columns; then one row for the header record, one for each file-information record and one per cell,
// each naming its record in the Cell column. tools/README.md describes the layout.

#include "table_source.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tabulo::authoring {

// The column headers in the order toCsv writes them.
const QStringList& csvColumns();

// UTF-8 with a byte-order mark, so that spreadsheets take it as UTF-8; commas; CRLF line ends; the
// rows in file order (records 1 to 3, then cells 1 to 216), so that, while no text holds a line break, line k + 1 holds
// record k.
QByteArray toCsv(const TableSource& table);

// Reads what toCsv writes and what a spreadsheet saves of it: comma or semicolon separators (the header
// row decides), quoted fields with quotes and line breaks inside, UTF-8 with or without a byte-order
// mark, and Windows-1252 when the bytes are not UTF-8 and hold no UTF-8 character either. Columns are
// found by their headers, rows by their Cell column, in any order. Throws SourceFailure naming the
// line, the column by its header and the cell; whatever it returns, buildFile accepts.
TableSource fromCsv(const QByteArray& bytes);

// One cell's row of the CSV table, for the clipboard: the cell's number and its content.
struct CsvCell {
    int cell = 0; // 0 when a pasted row does not name one
    ElementRecord record;
    QByteArray symbolPayload;
    int line = 0; // for a row read, the line where it starts
};

// The header row, then one row per cell in the given order, in UTF-8 without a byte-order mark: what
// a spreadsheet pastes as one row per cell.
QString cellsToCsv(const QList<CsvCell>& cells);

// Cell rows as cellsToCsv writes them or a spreadsheet copies them: with the header row (columns in
// any order) or without it (the columns in csvColumns order), separated by commas, semicolons or tabs
// (the first row decides). The Cell column is read when it holds a cell number, never required; Place
// is not read. Every row must fit a record. Throws SourceFailure naming the line and the column.
QList<CsvCell> cellsFromCsv(const QString& text);

} // namespace tabulo::authoring
