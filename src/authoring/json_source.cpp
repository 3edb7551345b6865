/*
 * Converts a TableSource to and from the TBF 1.0 JSON text. toJson writes a fixed layout by hand:
 * the format name, the header value, file-information records 2 and 3, then every cell in order,
 * one object per line. fromJson parses with QJsonDocument and reads through ObjectReader, which
 * refuses missing and unknown fields, checks types and ranges, and throws SourceFailure naming the
 * place. Each file-information record and each cell must appear exactly once, in any order, so a
 * returned table has all of them filled.
 */
#include "json_source.h"

#include "json_text.h"
#include "text_lines.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <limits>

namespace tabulo::authoring {

namespace {

    const QString kFormatName = QStringLiteral("TBF 1.0");

    // These bounds are for the 16-bit fields; kInt32Min is the low end for a colour given as a
    // number.
    constexpr qint64 kInt16Min = std::numeric_limits<Int16>::min();
    constexpr qint64 kInt16Max = std::numeric_limits<Int16>::max();
    constexpr qint64 kInt32Min = std::numeric_limits<Int32>::min();

} // namespace

// ---------------------------------------------------------------------------------------------------
// JSON out

namespace {

    // "type" is always written first. With a raw payload, "bits" replaces "value", and readValue
    // reads "bits" only for Single, Double and Date.
    QByteArray valueJson(const TaggedValue& v, const QByteArray& rawPayload)
    {
        QByteArray out = "{\"type\": " + QByteArray::number(static_cast<int>(v.type()));
        if (!rawPayload.isEmpty())
            return out + ", \"bits\": \"" + bitsText(rawPayload).toLatin1() + "\"}";
        switch (v.type()) {
        case VarType::Empty:
        case VarType::Null:
            // Empty and Null carry no value field, only the type code.
            break;
        case VarType::Integer:
        case VarType::Long:
        case VarType::Currency:
        case VarType::Boolean:
            // The payload is widened to qlonglong so that one 64-bit QByteArray::number overload
            // formats every integer type.
            out += ", \"value\": " + QByteArray::number(static_cast<qlonglong>(v.integerPayload()));
            break;
        case VarType::Single:
            out += ", \"value\": " + json::number(static_cast<float>(v.floatPayload()));
            break;
        case VarType::Double:
        case VarType::Date:
            out += ", \"value\": " + json::number(v.floatPayload());
            break;
        case VarType::String:
            out += ", \"value\": " + json::string(v.textPayload());
            break;
        }
        return out + "}";
    }

    // The record number is written so the reader can place the record wherever it stands in the
    // array.
    QByteArray infoJson(int record, const FileInfoRecord& info)
    {
        return "{\"record\": " + QByteArray::number(record) + ", \"AuthorName\": " + json::string(info.AuthorName)
            + ", \"CreatedOn\": " + json::string(info.CreatedOn) + ", \"ExtraNumber\": "
            + QByteArray::number(info.ExtraNumber) + ", \"ExtraText\": " + json::string(info.ExtraText) + "}";
    }

    // Colours go through json::color as quoted strings, and readColor reads back either a "0x" hex
    // string or a plain number.
    QByteArray cellJson(int cell, const ElementRecord& r, const QByteArray& symbolPayload)
    {
        QByteArray out = "{\"cell\": " + QByteArray::number(cell) + ", \"Hidden\": " + QByteArray::number(r.Hidden)
            + ", \"Symbol\": " + valueJson(r.Symbol, symbolPayload) + ", \"ForeColor\": \"" + json::color(r.ForeColor)
            + "\", \"BackColor\": \"" + json::color(r.BackColor) + "\", \"QuickInfo\": " + json::string(r.QuickInfo)
            + ", \"HideProperties\": " + QByteArray::number(r.HideProperties) + ", \"Data\": [";
        // Data is an array of exactly kPropertyRows strings, with Data(1) first.
        for (int row = 1; row <= kPropertyRows; ++row)
            out += (row > 1 ? ", " : "") + json::string(r.Data(row));
        return out + "]}";
    }

} // namespace

// The field order is fixed here, but the reader finds fields by key, so their order does not
// matter on reading.
QByteArray toJson(const TableSource& table)
{
    QByteArray out;
    out += "{\n";
    out += "  \"format\": " + json::string(kFormatName) + ",\n";
    out += "  \"header\": " + valueJson(table.header.value, table.header.rawPayload) + ",\n";
    out += "  \"fileInfo\": [\n";
    // info[0] is written as record 2 and info[1] as record 3.
    out += "    " + infoJson(2, table.info[0]) + ",\n";
    out += "    " + infoJson(3, table.info[1]) + "\n";
    out += "  ],\n";
    out += "  \"cells\": [\n";
    // The last cell gets no trailing comma, which keeps the output valid JSON.
    for (int cell = 1; cell <= kCellCount; ++cell)
        out += "    " + cellJson(cell, table.cells(cell), table.symbolPayload(cell))
            + (cell < kCellCount ? ",\n" : "\n");
    out += "  ]\n";
    out += "}\n";
    return out;
}

// ---------------------------------------------------------------------------------------------------
// JSON in

namespace {

    // Reads one JSON object strictly: every key it has must be asked for, so a misspelt field name is
    // refused rather than silently left at zero.
    class ObjectReader {
    public:
        // A value that is not an object fails at once, so every later call works on an object.
        ObjectReader(const QJsonValue& value, QString where)
            : where_(std::move(where))
        {
            if (!value.isObject())
                fail(where_,
                    QCoreApplication::translate("JsonSource", "expected an object, found %1")
                        .arg(json::describe(value)));
            object_ = value.toObject();
        }

        // It is marked noreturn so callers can use it like a throw inside branches that must
        // return a value.
        [[noreturn]] static void fail(const QString& where, const QString& what) { throw SourceFailure(where, what); }

        // The top-level reader has an empty where, so its keys are named bare; a reader made for
        // "header" names its type as "header, type".
        QString place(const QString& key) const { return where_.isEmpty() ? key : where_ + QStringLiteral(", ") + key; }

        // Marks the key as used, which is what finish checks. has() marks nothing, so a key that
        // is only probed still counts as unknown.
        QJsonValue take(const QString& key)
        {
            if (!object_.contains(key))
                fail(where_, QCoreApplication::translate("JsonSource", "the field \"%1\" is missing").arg(key));
            used_.insert(key);
            return object_.value(key);
        }
        bool has(const QString& key) const { return object_.contains(key); }

        // json::integer checks the value against lo..hi and names the failing place.
        qint64 integer(const QString& key, qint64 lo, qint64 hi)
        {
            return json::integer(take(key), place(key), lo, hi);
        }
        QString text(const QString& key)
        {
            const QJsonValue v = take(key);
            if (!v.isString())
                fail(place(key),
                    QCoreApplication::translate("JsonSource", "expected a string, found %1").arg(json::describe(v)));
            return v.toString();
        }

        // Must run after every take; any key never taken is reported as an unknown field, placed
        // at the object rather than at the key.
        void finish() const
        {
            for (auto it = object_.begin(); it != object_.end(); ++it) {
                if (!used_.contains(it.key()))
                    fail(where_, QCoreApplication::translate("JsonSource", "unknown field \"%1\"").arg(it.key()));
            }
        }

    private:
        QString where_;
        QJsonObject object_;
        QSet<QString> used_;
    };

    SourceValue readValue(const QJsonValue& json, const QString& where)
    {
        ObjectReader in(json, where);
        // The type code is read first because it decides which other key is read. The 0..0xFFFF
        // range keeps the cast to uint16 lossless before isKnownVarType checks it.
        const qint64 code = in.integer(QStringLiteral("type"), 0, 0xFFFF);
        if (!isKnownVarType(static_cast<std::uint16_t>(code)))
            ObjectReader::fail(in.place(QStringLiteral("type")),
                QCoreApplication::translate(
                    "JsonSource", "type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)")
                    .arg(code));
        const auto type = static_cast<VarType>(code);
        const QString value = QStringLiteral("value");
        SourceValue out;
        switch (type) {
        case VarType::Empty:
            // Empty leaves out default-constructed; a "value" key given anyway stays untaken and
            // makes finish throw.
            break;
        case VarType::Null:
            out.value = TaggedValue::null();
            break;
        case VarType::Integer:
        case VarType::Boolean:
        case VarType::Long:
        case VarType::Currency: {
            // wholeRange gives the bounds for this type, so an integer too wide for it fails here
            // with the value's place.
            const auto [lo, hi] = wholeRange(type);
            out = integerValue(type, in.integer(value, lo, hi), in.place(value));
            break;
        }
        case VarType::Single:
        case VarType::Double:
        case VarType::Date: {
            const QString bits = QStringLiteral("bits");
            // "bits" is read only when "value" is absent; with both present, "value" is read and
            // the untaken "bits" makes finish throw.
            if (in.has(bits) && !in.has(value)) {
                const QJsonValue text = in.take(bits);
                if (!text.isString())
                    ObjectReader::fail(in.place(bits),
                        QCoreApplication::translate("JsonSource", "expected a hexadecimal string, found %1")
                            .arg(json::describe(text)));
                out = floatFromBits(type, text.toString(), in.place(bits));
            } else {
                const QJsonValue number = in.take(value);
                if (!number.isDouble())
                    ObjectReader::fail(in.place(value),
                        QCoreApplication::translate("JsonSource", "expected a number, found %1")
                            .arg(json::describe(number)));
                out = floatFromNumber(type, number.toDouble(), in.place(value));
            }
            break;
        }
        case VarType::String:
            out.value = TaggedValue::text(in.text(value));
            break;
        }
        in.finish();
        return out;
    }

    // A number is accepted from the Int32 minimum up to 0xFFFFFFFF and keeps its low 32 bits, so
    // 4294967295 and -1 give the same colour.
    Int32 readColor(ObjectReader& in, const QString& key)
    {
        const QJsonValue v = in.take(key);
        const QString where = in.place(key);
        if (v.isDouble())
            return static_cast<Int32>(static_cast<quint32>(json::integer(v, where, kInt32Min, 0xFFFFFFFFll)));
        const QString text = v.toString();
        // A string needs a "0x" prefix (in either case) and 1 to 8 hex digits; "0x00C0C0C0" is 10
        // characters, the longest allowed.
        bool ok = v.isString() && text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) && text.size() > 2
            && text.size() <= 10;
        const quint32 bits = ok ? text.mid(2).toUInt(&ok, 16) : 0;
        if (!ok)
            ObjectReader::fail(where,
                QCoreApplication::translate("JsonSource",
                    "expected a colour such as \"0x00C0C0C0\" (0x00BBGGRR, or 0x800000nn for a system "
                    "colour), found %1")
                    .arg(json::describe(v)));
        return static_cast<Int32>(bits);
    }

    FileInfoRecord readInfo(const QJsonValue& json, int record)
    {
        ObjectReader in(json, fileInfoPlace(record));
        FileInfoRecord info;
        info.AuthorName = in.text(QStringLiteral("AuthorName"));
        info.CreatedOn = in.text(QStringLiteral("CreatedOn"));
        info.ExtraNumber = static_cast<Int16>(in.integer(QStringLiteral("ExtraNumber"), kInt16Min, kInt16Max));
        info.ExtraText = in.text(QStringLiteral("ExtraText"));
        // "record" is taken only so that finish accepts it; fromJson has already read it to pick
        // the slot.
        in.take(QStringLiteral("record"));
        in.finish();
        return info;
    }

    ElementRecord readCell(ObjectReader& in, QByteArray& symbolPayload)
    {
        ElementRecord r;
        r.Hidden = static_cast<Int16>(in.integer(QStringLiteral("Hidden"), kInt16Min, kInt16Max));
        SourceValue symbol = readValue(in.take(QStringLiteral("Symbol")), in.place(QStringLiteral("Symbol")));
        r.Symbol = symbol.value;
        // The raw payload goes out through symbolPayload, since ElementRecord holds only the typed
        // value.
        symbolPayload = symbol.rawPayload;
        r.ForeColor = readColor(in, QStringLiteral("ForeColor"));
        r.BackColor = readColor(in, QStringLiteral("BackColor"));
        r.QuickInfo = in.text(QStringLiteral("QuickInfo"));
        r.HideProperties = static_cast<Int16>(in.integer(QStringLiteral("HideProperties"), kInt16Min, kInt16Max));
        const QJsonValue data = in.take(QStringLiteral("Data"));
        const QString dataWhere = in.place(QStringLiteral("Data"));
        // The length is checked before any element, so a wrong-sized array fails as a whole rather
        // than at one row.
        if (!data.isArray() || data.toArray().size() != kPropertyRows)
            ObjectReader::fail(dataWhere,
                QCoreApplication::translate(
                    "JsonSource", "expected an array of %n strings, found %1", nullptr, kPropertyRows)
                    .arg(json::describe(data)));
        const QJsonArray rows = data.toArray();
        for (int row = 1; row <= kPropertyRows; ++row) {
            const QJsonValue v = rows.at(row - 1);
            if (!v.isString())
                ObjectReader::fail(in.place(dataName(row)),
                    QCoreApplication::translate("JsonSource", "expected a string, found %1").arg(json::describe(v)));
            r.Data(row) = v.toString();
        }
        in.finish();
        return r;
    }

    // A failure here is named by the bare key, since this helper is used only on the top-level
    // reader.
    QJsonArray array(ObjectReader& in, const QString& key)
    {
        const QJsonValue v = in.take(key);
        if (!v.isArray())
            ObjectReader::fail(
                key, QCoreApplication::translate("JsonSource", "expected an array, found %1").arg(json::describe(v)));
        return v.toArray();
    }

} // namespace

TableSource fromJson(const QByteArray& text)
{
    refuseOversizedSource(text.size());
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw SourceFailure(lineColumn(text, error.offset), error.errorString());

    // A top-level array is handed to ObjectReader so that its own check reports what was found
    // instead of an object.
    ObjectReader top(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), QString());
    const QString format = top.text(QStringLiteral("format"));
    if (format != kFormatName)
        ObjectReader::fail(QStringLiteral("format"),
            QCoreApplication::translate("JsonSource", "\"%1\" is not \"%2\"").arg(format, kFormatName));

    TableSource table;
    table.header = readValue(top.take(QStringLiteral("header")), QStringLiteral("header"));

    const QJsonArray infos = array(top, QStringLiteral("fileInfo"));
    // Slot 0 tracks record 2 and slot 1 tracks record 3.
    bool haveInfo[2] = { false, false };
    for (const QJsonValue& v : infos) {
        // This first reader only fetches "record" to pick the slot and catch duplicates; readInfo
        // then reads the same object in full with its own reader, whose finish does the strict
        // check.
        ObjectReader probe(v, QStringLiteral("fileInfo"));
        const int record = static_cast<int>(probe.integer(QStringLiteral("record"), 2, 3));
        if (haveInfo[record - 2])
            ObjectReader::fail(QStringLiteral("fileInfo"),
                QCoreApplication::translate("JsonSource", "record %1 is given twice").arg(record));
        haveInfo[record - 2] = true;
        table.infoRecord(record) = readInfo(v, record);
    }
    for (int record = 2; record <= 3; ++record) {
        if (!haveInfo[record - 2])
            ObjectReader::fail(QStringLiteral("fileInfo"),
                QCoreApplication::translate("JsonSource", "record %1 is missing").arg(record));
    }

    const QJsonArray cells = array(top, QStringLiteral("cells"));
    QSet<int> seen;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // The cell number is read under an index-based name such as "cells[4]", since the cell is
        // not known until this read succeeds. The full read then uses the cell's own place.
        ObjectReader probe(cells.at(i), QStringLiteral("cells[%1]").arg(i));
        const int cell = static_cast<int>(probe.integer(QStringLiteral("cell"), 1, kCellCount));
        if (seen.contains(cell))
            ObjectReader::fail(cellPlace(cell), QCoreApplication::translate("JsonSource", "the cell is given twice"));
        seen.insert(cell);
        ObjectReader in(cells.at(i), cellPlace(cell));
        in.take(QStringLiteral("cell"));
        // readCell writes the raw Symbol payload straight into the reference that
        // symbolPayload(cell) yields.
        table.cells(cell) = readCell(in, table.symbolPayload(cell));
    }
    // Since duplicates were refused above, seeing every cell from 1 to kCellCount means there were
    // exactly kCellCount entries.
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (!seen.contains(cell))
            ObjectReader::fail(cellPlace(cell),
                QCoreApplication::translate("JsonSource", "the cell is missing; a file has all %1").arg(kCellCount));
    }
    // The top object's leftover keys are checked last, after every known key has been taken.
    top.finish();
    return table;
}

} // namespace tabulo::authoring
