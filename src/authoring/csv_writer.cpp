// The CSV table written: a whole table (toCsv) and cells' rows for the clipboard (cellsToCsv).

#include "csv_source.h"

#include "csv_table.h"
#include "grid_geometry.h"
#include "json_text.h"
#include "stored_color.h"

#include <array>
#include <functional>

namespace tabulo::authoring {

using namespace csv;

namespace {

    // A non-empty raw payload wins over the typed value and is written as "bits " followed by its
    // bit text. Empty and Null both give an empty field, so only the Symbol type column tells them
    // apart.
    QString valueText(const SourceValue& v)
    {
        if (!v.rawPayload.isEmpty())
            return QStringLiteral("bits ") + bitsText(v.rawPayload);
        switch (v.value.type()) {
        case VarType::Empty:
        case VarType::Null:
            return {};
        case VarType::Integer:
        case VarType::Long:
        case VarType::Currency:
        case VarType::Boolean:
            // Boolean and Currency are written as their integer payload, not as words or decimals.
            return QString::number(v.value.integerPayload());
        case VarType::Single:
            // Narrowing to float selects the float formatting, so a Single is written at float
            // precision.
            return QString::fromLatin1(json::number(static_cast<float>(v.value.floatPayload())));
        case VarType::Double:
        case VarType::Date:
            return QString::fromLatin1(json::number(v.value.floatPayload()));
        case VarType::String:
            return v.value.textPayload();
        }
        return {};
    }

    // An RGB colour becomes "#RRGGBB" in upper case, with each channel padded to two hex digits. A
    // system colour becomes "system: " followed by its stored name, or by its index when the name
    // is empty.
    QString colorText(Int32 value)
    {
        try {
            const CellColor c = decodeColor(value);
            if (c.kind == CellColor::Kind::Rgb)
                return QStringLiteral("#%1%2%3")
                    .arg(c.red, 2, 16, QLatin1Char('0'))
                    .arg(c.green, 2, 16, QLatin1Char('0'))
                    .arg(c.blue, 2, 16, QLatin1Char('0'))
                    .toUpper();
            const QString& name = kSystemColorNames.at(static_cast<std::size_t>(c.systemIndex)).stored;
            return QStringLiteral("system: ") + (name.isEmpty() ? QString::number(c.systemIndex) : name);
        } catch (const DisplayFailure&) {
            return QString::fromLatin1(json::color(value)); // a value the cells refuse, carried as it is
        }
    }

    // A field is quoted when it holds a comma or semicolon (either separator the reader accepts),
    // a quote, a line break, or a leading or trailing space or tab. Inside the quotes each quote
    // is doubled, so a"b is written as "a""b".
    QByteArray csvField(const QString& text)
    {
        QByteArray bytes = text.toUtf8();
        const bool quote = bytes.contains(',') || bytes.contains(';') || bytes.contains('"') || bytes.contains('\n')
            || bytes.contains('\r') || bytes.startsWith(' ') || bytes.endsWith(' ') || bytes.startsWith('\t')
            || bytes.endsWith('\t');
        if (!quote)
            return bytes;
        return '"' + bytes.replace('"', "\"\"") + '"';
    }

} // namespace

namespace {

    using RowWriter = std::function<void(const std::array<QString, ColumnCount>&)>;

    // The header row, then the rows that `rows` writes.
    QByteArray csvRows(const std::function<void(const RowWriter&)>& rows)
    {
        // Each row is its ColumnCount fields joined by commas and ended by CRLF. A field the row
        // never set is an empty string and comes out empty.
        QByteArray out;
        const auto writeRow = [&out](const std::array<QString, ColumnCount>& fields) {
            for (int column = 0; column < ColumnCount; ++column) {
                if (column > 0)
                    out += ',';
                out += csvField(fields.at(static_cast<std::size_t>(column)));
            }
            out += "\r\n";
        };
        std::array<QString, ColumnCount> header;
        for (int column = 0; column < ColumnCount; ++column)
            header.at(static_cast<std::size_t>(column)) = columnHeader(column);
        // The header row is written before any record, so a reader can find the columns by name.
        writeRow(header);
        rows(writeRow);
        return out;
    }

    // Fills every column except Cell, Place and the four file-information columns. The Symbol type
    // column holds the numeric VarType code, which is what separates values with the same text.
    void setCellFields(std::array<QString, ColumnCount>& f, const ElementRecord& r, const QByteArray& symbolPayload)
    {
        const auto set = [&f](int column, const QString& text) { f.at(static_cast<std::size_t>(column)) = text; };
        set(SymbolColumn, valueText({ r.Symbol, symbolPayload }));
        set(SymbolTypeColumn, QString::number(static_cast<int>(r.Symbol.type())));
        set(HiddenColumn, QString::number(r.Hidden));
        set(ForeColorColumn, colorText(r.ForeColor));
        set(BackColorColumn, colorText(r.BackColor));
        set(QuickInfoColumn, r.QuickInfo);
        set(HidePropertiesColumn, QString::number(r.HideProperties));
        // Data(1) to Data(kPropertyRows) go to consecutive columns, starting at FirstDataColumn.
        for (int row = 1; row <= kPropertyRows; ++row)
            set(FirstDataColumn + row - 1, r.Data(row));
    }
} // namespace

QString cellsToCsv(const QList<CsvCell>& cells)
{
    // The rows are built as UTF-8 bytes and decoded back into a QString, with no byte-order mark
    // prepended.
    return QString::fromUtf8(csvRows([&cells](const RowWriter& writeRow) {
        for (const CsvCell& c : cells) {
            std::array<QString, ColumnCount> f;
            // The cell number is written as it is, including 0 for a row that named no cell.
            f.at(CellColumn) = QString::number(c.cell);
            f.at(PlaceColumn) = placeNameInFiles(c.cell);
            setCellFields(f, c.record, c.symbolPayload);
            writeRow(f);
        }
    }));
}

QByteArray toCsv(const TableSource& table)
{
    // EF BB BF is the UTF-8 byte-order mark and goes before the header row.
    return "\xEF\xBB\xBF" + csvRows([&table](const RowWriter& writeRow) {
        for (int record = 1; record <= kRecordCount; ++record) {
            std::array<QString, ColumnCount> f;
            const auto set = [&f](int column, const QString& text) { f.at(static_cast<std::size_t>(column)) = text; };
            set(CellColumn, rowName(record));
            set(PlaceColumn, rowPlace(record));
            // Record 1 fills only Cell, Place, Symbol and Symbol type. File-information rows fill
            // Cell, Place and the four info columns, leaving the cell columns empty.
            if (record == 1) {
                set(SymbolColumn, valueText(table.header));
                set(SymbolTypeColumn, QString::number(static_cast<int>(table.header.value.type())));
            } else if (record < kFirstElementRecord) {
                const FileInfoRecord& info = table.infoRecord(record);
                set(AuthorNameColumn, info.AuthorName);
                set(CreatedOnColumn, info.CreatedOn);
                set(ExtraNumberColumn, QString::number(info.ExtraNumber));
                set(ExtraTextColumn, info.ExtraText);
            } else {
                // Turns the record number back into a 1-based cell number, the same arithmetic
                // that rowName uses.
                const int cell = record - kFirstElementRecord + 1;
                setCellFields(f, table.cells(cell), table.symbolPayload(cell));
            }
            writeRow(f);
        }
    });
}

} // namespace tabulo::authoring
