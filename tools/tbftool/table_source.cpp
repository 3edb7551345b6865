/*
 * Converts a TBF table between the file's bytes and a JSON text, in both directions, with
 * TableSource as the shared form. readDataFile loads the bytes and readTable decodes the header,
 * the two file-info records and every cell through TbfImage; toJson then writes them out in a
 * fixed order. fromJson parses the JSON strictly through ObjectReader, refusing unknown, missing
 * or repeated fields, records and cells, and buildFile lays each record out through RecordWriter,
 * refusing any field that takes a record past its length. Alongside each header and Symbol value
 * travels a rawPayload: the exact bytes of a floating-point value that JSON cannot carry, so that
 * NaN bits and negative zero survive file to JSON to file.
 */
#include "table_source.h"

#include "byte_named_file.h"
#include "json_text.h"
#include "text_lines.h"
#include "win1252.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace tabulo::tool {

namespace {

    // Cells 1 to 198 fill eleven grid rows of 18; cells from 199 on belong to the top row instead
    // (see gridPlace).
    constexpr int kColumns = 18;
    constexpr int kFirstTopRowCell = 199;
    const QString kFormatName = QStringLiteral("TBF 1.0");

    QString dataName(int row) { return QStringLiteral("Data(%1)").arg(row); }

    // Every type other than Single gets 8 bytes, which covers Double and Date.
    int floatPayloadSize(VarType t) { return t == VarType::Single ? 4 : 8; }

    // JSON numbers cannot carry NaN, the infinities or negative zero.
    bool jsonCarries(double v) { return std::isfinite(v) && !(v == 0 && std::signbit(v)); }

    // The payload bytes of a floating-point value at `offset` (where its type code starts), when JSON
    // cannot carry the value. Taken from the file's bytes so that every NaN keeps its exact bits.
    QByteArray rawFloatPayload(const TaggedValue& v, const QByteArray& bytes, qint64 offset)
    {
        // An empty result means "write the value itself"; only floating-point values that fail
        // jsonCarries get bytes.
        if (!isFloatKind(v.type()) || jsonCarries(v.floatPayload()))
            return {};
        // `offset` points at the two-byte type code, and the payload follows it.
        const qint64 start = offset + 2;
        const int n = floatPayloadSize(v.type());
        QByteArray payload = bytes.mid(start, n);
        // Example: if the file ends 3 bytes into an 8-byte payload, mid gives 3 bytes and 5 zero
        // bytes are appended.
        payload.append(n - payload.size(), '\0'); // past the end of the file the reader reads zeros
        return payload;
    }

    // Bounds shared by integerRange, readColor, readInfo and readCell.
    constexpr qint64 kInt16Min = std::numeric_limits<Int16>::min();
    constexpr qint64 kInt16Max = std::numeric_limits<Int16>::max();
    constexpr qint64 kInt32Min = std::numeric_limits<Int32>::min();
    constexpr qint64 kInt32Max = std::numeric_limits<Int32>::max();

} // namespace

// Date is stored like Double, with an 8-byte payload.
bool isFloatKind(VarType t) { return t == VarType::Single || t == VarType::Double || t == VarType::Date; }

// Example: a Single 1.0 stored as the bytes 00 00 80 3F is shown as "0x3F800000"; floatFromBits
// undoes exactly this.
QString bitsText(const QByteArray& rawPayload)
{
    QByteArray bigEndian(rawPayload); // the payload is little-endian
    std::reverse(bigEndian.begin(), bigEndian.end());
    return QStringLiteral("0x") + QString::fromLatin1(bigEndian.toHex().toUpper());
}

// Accepts "0x" or "0X" and exactly twice the payload size in hex digits; text without the prefix
// leaves `digits` empty, which never matches 8 or 16 and so is refused.
SourceValue floatFromBits(VarType type, const QString& text, const QString& where)
{
    const int size = floatPayloadSize(type);
    const QString digits = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? text.mid(2) : QString();
    bool ok = digits.size() == size * 2;
    // The ASCII test comes first so that std::isxdigit only ever sees a value in its defined
    // unsigned-char range, and non-ASCII digits are refused.
    for (QChar c : digits)
        ok = ok && c.unicode() < 0x80 && std::isxdigit(static_cast<unsigned char>(c.unicode()));
    if (!ok)
        throw SourceFailure(where,
            QStringLiteral("expected \"0x\" and %1 hexadecimal digits, the IEEE bits of the value, found \"%2\"")
                .arg(size * 2)
                .arg(text));
    SourceValue out;
    out.rawPayload = QByteArray::fromHex(digits.toLatin1());
    std::reverse(out.rawPayload.begin(), out.rawPayload.end()); // little-endian in the file
    double v = 0;
    // `v` only chooses the tagged value and decides whether JSON could carry it; the exact bits
    // that get written stay in rawPayload.
    if (size == 4) {
        float f;
        std::memcpy(&f, out.rawPayload.constData(), 4); // little-endian host, as the reader assumes
        v = f;
    } else {
        std::memcpy(&v, out.rawPayload.constData(), 8);
    }
    out.value = type == VarType::Single ? TaggedValue::single(static_cast<float>(v))
        : type == VarType::Double       ? TaggedValue::doubleValue(v)
                                        : TaggedValue::date(v);
    // Bits of an ordinary number are that number: the value is then the one readTable gives.
    if (jsonCarries(v))
        out.rawPayload.clear();
    return out;
}

SourceValue floatFromNumber(VarType type, double v, const QString& where)
{
    // Anything from halfway to the next power of two on rounds to infinity, not to the largest single.
    const double singleLimit = double(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (type == VarType::Single && std::fabs(v) >= singleLimit)
        throw SourceFailure(where, QStringLiteral("%1 is beyond the range of a single-precision number").arg(v));
    SourceValue out;
    // For Single the cast rounds to the nearest float, so a JSON value with more precision is
    // stored rounded.
    out.value = type == VarType::Single ? TaggedValue::single(static_cast<float>(v))
        : type == VarType::Double       ? TaggedValue::doubleValue(v)
                                        : TaggedValue::date(v);
    // A value that the sources write as bits (a negative zero, here) carries them, as readTable gives it.
    if (!jsonCarries(out.value.floatPayload())) {
        // Uninitialized is enough because the memcpy below fills all 4 or 8 bytes. buildFile then
        // takes the rawPayload path, giving the same bytes readTable would report for that file.
        out.rawPayload = QByteArray(floatPayloadSize(type), Qt::Uninitialized);
        if (type == VarType::Single) {
            const auto f = static_cast<float>(out.value.floatPayload());
            std::memcpy(out.rawPayload.data(), &f, 4); // little-endian host, as the reader assumes
        } else {
            const double d = out.value.floatPayload();
            std::memcpy(out.rawPayload.data(), &d, 8);
        }
    }
    return out;
}

// Integer, Boolean and any other type get the Int16 range; Currency gets the whole qint64 range.
std::pair<qint64, qint64> integerRange(VarType type)
{
    switch (type) {
    case VarType::Long:
        return { kInt32Min, kInt32Max };
    case VarType::Currency:
        return { std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max() };
    default:
        return { kInt16Min, kInt16Max };
    }
}

// The range check comes before the narrowing casts, so none of them can truncate; for example a
// Long of 3000000000 is refused because it exceeds 2147483647.
SourceValue integerValue(VarType type, qint64 v, const QString& where)
{
    const auto [lo, hi] = integerRange(type);
    if (v < lo || v > hi)
        throw SourceFailure(where, QStringLiteral("%1 is not a whole number from %2 to %3").arg(v).arg(lo).arg(hi));
    SourceValue out;
    switch (type) {
    case VarType::Integer:
        out.value = TaggedValue::integer(static_cast<Int16>(v));
        break;
    case VarType::Boolean:
        out.value = TaggedValue::boolean(static_cast<Int16>(v));
        break;
    case VarType::Long:
        out.value = TaggedValue::longInteger(static_cast<Int32>(v));
        break;
    default:
        // Currency, the remaining type that readValue passes here, keeps the full 64-bit value.
        out.value = TaggedValue::currency(v);
        break;
    }
    return out;
}

QString cellPlace(int cell) { return QStringLiteral("cell %1 (record %2)").arg(cell).arg(recordOfCell(cell)); }

// Examples: cell 1 is grid row 1, column 18; cell 18 is row 1, column 1; cell 19 is row 2, column
// 18; cell 200 is top row, column 2.
QString gridPlace(int cell)
{
    if (cell >= kFirstTopRowCell)
        return QStringLiteral("top row, column %1").arg(cell - kFirstTopRowCell + 1);
    // Grid rows run right to left: cell 1 is the rightmost cell of row 1.
    const int row = (cell - 1) / kColumns + 1;
    const int column = kColumns - (cell - 1) % kColumns;
    return QStringLiteral("grid row %1, column %2").arg(row).arg(column);
}

QByteArray readDataFile(const QString& path)
{
    // Open it as the viewer does, so that what the viewer cannot open is refused here too.
    TbfFile file = TbfFile::open(path);
    QFile in;
    QString reason;
    if (!openForReading(in, path, reason))
        throw FileFailure(path, reason);
    // At most kFileLength bytes are read, so extra bytes in a longer file are ignored. A shorter
    // file gives fewer bytes, and rawFloatPayload pads any float payload it cuts off.
    QByteArray bytes = in.read(kFileLength);
    if (in.error() != QFileDevice::NoError)
        throw FileFailure(path, in.errorString());
    return bytes;
}

// The header is decoded at file offset 0. The layout that readElement fills gives the Symbol's
// offset in the same whole-file terms, so rawFloatPayload can take that payload from `bytes`
// directly.
TableSource readTable(const QByteArray& bytes)
{
    const TbfImage image(bytes);
    TableSource table;
    table.header.value = image.readHeader();
    table.header.rawPayload = rawFloatPayload(table.header.value, bytes, 0);
    table.info[0] = image.readFileInfo(2);
    table.info[1] = image.readFileInfo(3);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        ElementLayout layout;
        table.cells(cell) = image.readElement(recordOfCell(cell), &layout);
        table.symbolPayload(cell) = rawFloatPayload(table.cells(cell).Symbol, bytes, layout.Symbol);
    }
    return table;
}

// ---------------------------------------------------------------------------------------------------
// JSON out

namespace {

    // When bits are present they replace "value" entirely. This is the shape readValue expects:
    // "bits" without "value".
    QByteArray valueJson(const TaggedValue& v, const QByteArray& rawPayload)
    {
        QByteArray out = "{\"type\": " + QByteArray::number(static_cast<int>(v.type()));
        if (!rawPayload.isEmpty())
            return out + ", \"bits\": \"" + bitsText(rawPayload).toLatin1() + "\"}";
        switch (v.type()) {
        case VarType::Empty:
        case VarType::Null:
            break;
        case VarType::Integer:
        case VarType::Long:
        case VarType::Currency:
        case VarType::Boolean:
            out += ", \"value\": " + QByteArray::number(static_cast<qlonglong>(v.integerPayload()));
            break;
        case VarType::Single:
            // Narrowed to float so that the Single value goes through json::number's float
            // overload.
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

    // The record number comes first, and fromJson uses it to route the object to record 2 or 3.
    QByteArray infoJson(int record, const FileInfoRecord& info)
    {
        return "{\"record\": " + QByteArray::number(record) + ", \"AuthorName\": " + json::string(info.AuthorName)
            + ", \"CreatedOn\": " + json::string(info.CreatedOn) + ", \"ExtraNumber\": "
            + QByteArray::number(info.ExtraNumber) + ", \"ExtraText\": " + json::string(info.ExtraText) + "}";
    }

    // Colours are written as strings by json::color. "Data" is an array of kPropertyRows strings
    // in row order, and readCell requires exactly that count.
    QByteArray cellJson(int cell, const ElementRecord& r, const QByteArray& symbolPayload)
    {
        QByteArray out = "{\"cell\": " + QByteArray::number(cell) + ", \"Hidden\": " + QByteArray::number(r.Hidden)
            + ", \"Symbol\": " + valueJson(r.Symbol, symbolPayload) + ", \"ForeColor\": \"" + json::color(r.ForeColor)
            + "\", \"BackColor\": \"" + json::color(r.BackColor) + "\", \"QuickInfo\": " + json::string(r.QuickInfo)
            + ", \"HideProperties\": " + QByteArray::number(r.HideProperties) + ", \"Data\": [";
        for (int row = 1; row <= kPropertyRows; ++row)
            out += (row > 1 ? ", " : "") + json::string(r.Data(row));
        return out + "]}";
    }

} // namespace

// Assembled by hand with a fixed field order and indentation; fromJson accepts the fields in any
// order, because ObjectReader looks them up by key.
QByteArray toJson(const TableSource& table)
{
    QByteArray out;
    out += "{\n";
    out += "  \"format\": " + json::string(kFormatName) + ",\n";
    out += "  \"header\": " + valueJson(table.header.value, table.header.rawPayload) + ",\n";
    out += "  \"fileInfo\": [\n";
    out += "    " + infoJson(2, table.info[0]) + ",\n";
    out += "    " + infoJson(3, table.info[1]) + "\n";
    out += "  ],\n";
    out += "  \"cells\": [\n";
    // Every cell but the last gets a trailing comma, which keeps the array valid JSON.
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
        // A value that is not an object is refused here, so every later take works on an object.
        // `where` prefixes all messages and is empty for the top level.
        ObjectReader(const QJsonValue& value, QString where)
            : where_(std::move(where))
        {
            if (!value.isObject())
                fail(where_, QStringLiteral("expected an object, found %1").arg(json::describe(value)));
            object_ = value.toObject();
        }

        [[noreturn]] static void fail(const QString& where, const QString& what) { throw SourceFailure(where, what); }

        // Examples: at the top level place("format") is just "format"; in a cell reader it becomes
        // "cell 5 (record …), Hidden".
        QString place(const QString& key) const { return where_.isEmpty() ? key : where_ + QStringLiteral(", ") + key; }

        // Only take marks a key used. has does not, so a key that is looked at with has but never
        // taken is still refused by finish.
        QJsonValue take(const QString& key)
        {
            if (!object_.contains(key))
                fail(where_, QStringLiteral("the field \"%1\" is missing").arg(key));
            used_.insert(key);
            return object_.value(key);
        }
        bool has(const QString& key) const { return object_.contains(key); }

        // json::integer enforces lo and hi and names the field on failure.
        qint64 integer(const QString& key, qint64 lo, qint64 hi)
        {
            return json::integer(take(key), place(key), lo, hi);
        }
        QString text(const QString& key)
        {
            const QJsonValue v = take(key);
            if (!v.isString())
                fail(place(key), QStringLiteral("expected a string, found %1").arg(json::describe(v)));
            return v.toString();
        }

        // Must run after every take for the object. Any key not taken by then is reported as
        // unknown.
        void finish() const
        {
            for (auto it = object_.begin(); it != object_.end(); ++it) {
                if (!used_.contains(it.key()))
                    fail(where_, QStringLiteral("unknown field \"%1\"").arg(it.key()));
            }
        }

    private:
        QString where_;
        QJsonObject object_;
        // The keys taken so far; finish compares them against the object's own keys.
        QSet<QString> used_;
    };

    SourceValue readValue(const QJsonValue& json, const QString& where)
    {
        ObjectReader in(json, where);
        // Limiting the code to 0 to 0xFFFF first means the uint16 cast cannot wrap before
        // isKnownVarType judges it.
        const qint64 code = in.integer(QStringLiteral("type"), 0, 0xFFFF);
        if (!isKnownVarType(static_cast<std::uint16_t>(code)))
            ObjectReader::fail(in.place(QStringLiteral("type")),
                QStringLiteral("type code %1 is not one a TBF 1.0 file can hold (0 to 8, 11)").arg(code));
        const auto type = static_cast<VarType>(code);
        const QString value = QStringLiteral("value");
        SourceValue out;
        switch (type) {
        case VarType::Empty:
            break;
        case VarType::Null:
            out.value = TaggedValue::null();
            break;
        case VarType::Integer:
        case VarType::Boolean:
        case VarType::Long:
        // The same range goes to json::integer and to integerValue. The first refusal here comes
        // from json::integer, and integerValue then does the narrowing.
        case VarType::Currency: {
            const auto [lo, hi] = integerRange(type);
            out = integerValue(type, in.integer(value, lo, hi), in.place(value));
            break;
        }
        case VarType::Single:
        case VarType::Double:
        case VarType::Date: {
            const QString bits = QStringLiteral("bits");
            // "bits" is used only when "value" is absent. With both present, "value" is taken and
            // "bits" is left untaken, so finish refuses the object.
            if (in.has(bits) && !in.has(value)) {
                const QJsonValue text = in.take(bits);
                if (!text.isString())
                    ObjectReader::fail(in.place(bits),
                        QStringLiteral("expected a hexadecimal string, found %1").arg(json::describe(text)));
                out = floatFromBits(type, text.toString(), in.place(bits));
            } else {
                const QJsonValue number = in.take(value);
                if (!number.isDouble())
                    ObjectReader::fail(
                        in.place(value), QStringLiteral("expected a number, found %1").arg(json::describe(number)));
                out = floatFromNumber(type, number.toDouble(), in.place(value));
            }
            break;
        }
        case VarType::String:
            out.value = TaggedValue::text(in.text(value));
            break;
        }
        // Catches fields the type does not use, such as a "value" on Empty or a "bits" on Integer.
        in.finish();
        return out;
    }

    // A JSON number may run from the Int32 minimum up to 0xFFFFFFFF; the upper half wraps through
    // quint32. For example, 2147483653 (0x80000005) becomes -2147483643. A negative number comes
    // back unchanged.
    Int32 readColor(ObjectReader& in, const QString& key)
    {
        const QJsonValue v = in.take(key);
        const QString where = in.place(key);
        if (v.isDouble())
            return static_cast<Int32>(static_cast<quint32>(json::integer(v, where, kInt32Min, 0xFFFFFFFFll)));
        const QString text = v.toString();
        // Between 3 and 10 characters means 1 to 8 hex digits, so the 32-bit toUInt cannot
        // overflow. toUInt clears `ok` for any non-hex digit.
        bool ok = v.isString() && text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) && text.size() > 2
            && text.size() <= 10;
        const quint32 bits = ok ? text.mid(2).toUInt(&ok, 16) : 0;
        if (!ok)
            ObjectReader::fail(where,
                QStringLiteral("expected a colour such as \"0x00C0C0C0\" (0x00BBGGRR, or 0x800000nn for a system "
                               "colour), found %1")
                    .arg(json::describe(v)));
        return static_cast<Int32>(bits);
    }

    // "record" is taken only to mark it used; fromJson's probe has already checked its value.
    FileInfoRecord readInfo(const QJsonValue& json, int record)
    {
        ObjectReader in(json, QStringLiteral("fileInfo record %1").arg(record));
        FileInfoRecord info;
        info.AuthorName = in.text(QStringLiteral("AuthorName"));
        info.CreatedOn = in.text(QStringLiteral("CreatedOn"));
        info.ExtraNumber = static_cast<Int16>(in.integer(QStringLiteral("ExtraNumber"), kInt16Min, kInt16Max));
        info.ExtraText = in.text(QStringLiteral("ExtraText"));
        in.take(QStringLiteral("record"));
        in.finish();
        return info;
    }

    // `in` is created by fromJson, which has already taken "cell"; the Symbol's raw payload goes
    // out through `symbolPayload` into the table.
    ElementRecord readCell(ObjectReader& in, QByteArray& symbolPayload)
    {
        ElementRecord r;
        r.Hidden = static_cast<Int16>(in.integer(QStringLiteral("Hidden"), kInt16Min, kInt16Max));
        SourceValue symbol = readValue(in.take(QStringLiteral("Symbol")), in.place(QStringLiteral("Symbol")));
        r.Symbol = symbol.value;
        symbolPayload = symbol.rawPayload;
        r.ForeColor = readColor(in, QStringLiteral("ForeColor"));
        r.BackColor = readColor(in, QStringLiteral("BackColor"));
        r.QuickInfo = in.text(QStringLiteral("QuickInfo"));
        r.HideProperties = static_cast<Int16>(in.integer(QStringLiteral("HideProperties"), kInt16Min, kInt16Max));
        const QJsonValue data = in.take(QStringLiteral("Data"));
        const QString dataWhere = in.place(QStringLiteral("Data"));
        if (!data.isArray() || data.toArray().size() != kPropertyRows)
            ObjectReader::fail(dataWhere,
                QStringLiteral("expected an array of %1 strings, found %2")
                    .arg(kPropertyRows)
                    .arg(json::describe(data)));
        const QJsonArray rows = data.toArray();
        // Data(row) counts from 1 and the array from 0, so row 1 is element 0.
        for (int row = 1; row <= kPropertyRows; ++row) {
            const QJsonValue v = rows.at(row - 1);
            if (!v.isString())
                ObjectReader::fail(
                    in.place(dataName(row)), QStringLiteral("expected a string, found %1").arg(json::describe(v)));
            r.Data(row) = v.toString();
        }
        in.finish();
        return r;
    }

    // The key alone names the place, because this is only used on the top-level reader, whose
    // `where` is empty.
    QJsonArray array(ObjectReader& in, const QString& key)
    {
        const QJsonValue v = in.take(key);
        if (!v.isArray())
            ObjectReader::fail(key, QStringLiteral("expected an array, found %1").arg(json::describe(v)));
        return v.toArray();
    }

} // namespace

TableSource fromJson(const QByteArray& text)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw SourceFailure(lineColumn(text, error.offset), error.errorString());

    // An array at the top level still reaches ObjectReader, so it is refused with the usual
    // "expected an object" message.
    ObjectReader top(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), QString());
    const QString format = top.text(QStringLiteral("format"));
    if (format != kFormatName)
        ObjectReader::fail(QStringLiteral("format"), QStringLiteral("\"%1\" is not \"%2\"").arg(format, kFormatName));

    TableSource table;
    table.header = readValue(top.take(QStringLiteral("header")), QStringLiteral("header"));

    const QJsonArray infos = array(top, QStringLiteral("fileInfo"));
    bool haveInfo[2] = { false, false };
    for (const QJsonValue& v : infos) {
        // The probe reads only "record" and is never finished; readInfo then reads the whole
        // object again with its own reader. The range 2 to 3 makes record - 2 a valid index into
        // haveInfo.
        ObjectReader probe(v, QStringLiteral("fileInfo"));
        const int record = static_cast<int>(probe.integer(QStringLiteral("record"), 2, 3));
        if (haveInfo[record - 2])
            ObjectReader::fail(QStringLiteral("fileInfo"), QStringLiteral("record %1 is given twice").arg(record));
        haveInfo[record - 2] = true;
        table.infoRecord(record) = readInfo(v, record);
    }
    // Repeats are refused above and each entry must be record 2 or 3, so an accepted array holds
    // exactly those two.
    for (int record = 2; record <= 3; ++record) {
        if (!haveInfo[record - 2])
            ObjectReader::fail(QStringLiteral("fileInfo"), QStringLiteral("record %1 is missing").arg(record));
    }

    const QJsonArray cells = array(top, QStringLiteral("cells"));
    QSet<int> seen;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // The cell number is not yet known, so the probe's messages name the array index; after
        // that they use cellPlace.
        ObjectReader probe(cells.at(i), QStringLiteral("cells[%1]").arg(i));
        const int cell = static_cast<int>(probe.integer(QStringLiteral("cell"), 1, kCellCount));
        if (seen.contains(cell))
            ObjectReader::fail(cellPlace(cell), QStringLiteral("the cell is given twice"));
        seen.insert(cell);
        ObjectReader in(cells.at(i), cellPlace(cell));
        // Marks "cell" used so that readCell's finish does not refuse it.
        in.take(QStringLiteral("cell"));
        table.cells(cell) = readCell(in, table.symbolPayload(cell));
    }
    // With the range 1 to kCellCount and repeats refused, this check means every cell appears
    // exactly once.
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (!seen.contains(cell))
            ObjectReader::fail(cellPlace(cell), QStringLiteral("the cell is missing; a file has all 216"));
    }
    // Runs last, after every top-level key has been taken, so any other key is refused.
    top.finish();
    return table;
}

// ---------------------------------------------------------------------------------------------------
// Bytes out

namespace {

    // Lays out one record field by field, so that a refusal can name the field that does not fit.
    class RecordWriter {
    public:
        // `textBudget`: the bytes the record's texts share, what its fixed fields leave of the 219.
        RecordWriter(int record, QString where, qint64 textBudget)
            : record_(record)
            , where_(std::move(where))
            , textBudget_(textBudget)
        {
        }

        // countBytes 0: fixed fields count only toward the record's length, not toward the text
        // budget.
        void fixed(const QString& field, const QByteArray& bytes) { add(field, bytes, 0); }

        // countBytes 2: tbfwrite::text puts the two-byte count before the characters, and only the
        // characters count against the budget.
        void text(const QString& field, const QString& value) { add(field, encodeText(field, value), 2); }

        // A raw payload is written as the type code followed by the kept bytes, bypassing
        // tbfwrite::tagged so that NaN bits are kept. A text Symbol is the code, then its count
        // and characters, with the characters counted against the budget. Any other value goes
        // through tbfwrite::tagged.
        void tagged(const QString& field, const SourceValue& v)
        {
            QByteArray bytes = tbfwrite::int16(static_cast<Int16>(v.value.type()));
            if (!v.rawPayload.isEmpty()) {
                bytes += v.rawPayload;
                add(field, bytes, 0);
            } else if (v.value.type() == VarType::String) {
                add(field, bytes + encodeText(field, v.value.textPayload()), 4);
            } else {
                add(field, tbfwrite::tagged(v.value), 0);
            }
        }

        QByteArray finish() const { return tbfwrite::padRecord(bytes_, record_); }

    private:
        QString place(const QString& field) const { return where_ + QStringLiteral(", ") + field; }

        // The byte count and the characters; refuses a character that Windows-1252 has no byte for.
        QByteArray encodeText(const QString& field, const QString& value) const
        {
            // Checks one character at a time, treating a surrogate pair as one, so the message
            // names the first character with no Windows-1252 form. The reported position counts
            // UTF-16 units, so after an emoji the positions run two higher.
            for (qsizetype i = 0; i < value.size(); ++i) {
                const bool pair
                    = value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate();
                const QString one = value.mid(i, pair ? 2 : 1);
                if (!toWindows1252(one)) {
                    const char32_t code
                        = pair ? QChar::surrogateToUcs4(value.at(i), value.at(i + 1)) : value.at(i).unicode();
                    throw SourceFailure(place(field),
                        QStringLiteral("the character \"%1\" (U+%2) at position %3 has no Windows-1252 form")
                            .arg(one)
                            .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'))
                            .arg(i + 1),
                        record_, field);
                }
                if (pair)
                    ++i;
            }
            // Far beyond any record, and beyond what a byte count holds: refused here, not by the writer.
            const qsizetype size = toWindows1252(value)->size();
            if (size > 0xFFFF)
                throw SourceFailure(place(field),
                    QStringLiteral("%1 bytes in Windows-1252, far more than the %2 a record holds")
                        .arg(size)
                        .arg(kRecordLength),
                    record_, field);
            return tbfwrite::text(value);
        }

        // `countBytes`: how many of `bytes` are not characters (type code, byte count); 0 for a fixed field.
        // A text that takes the texts past their budget is refused at once, though the record's own end
        // still lies ahead: that text is the one to shorten.
        void add(const QString& field, const QByteArray& bytes, int countBytes)
        {
            // A textBudget_ of 0 turns off the budget check; the header record uses this. Example:
            // in a fileInfo record with a budget of 211, an AuthorName of 200 bytes followed by a
            // CreatedOn of 20 reaches 220 at CreatedOn, so needed is 219 - 211 + 220 = 228, which
            // is 9 more than a record holds.
            bytes_ += bytes;
            if (countBytes > 0)
                textBytes_ += bytes.size() - countBytes;
            if (textBudget_ > 0 && textBytes_ > textBudget_) {
                const qint64 needed = kRecordLength - textBudget_ + textBytes_;
                throw SourceFailure(place(field),
                    QStringLiteral("the record needs at least %1 bytes, %2 more than the %3 a record holds; its texts "
                                   "share %4 bytes in Windows-1252, and up to here they take %5")
                        .arg(needed)
                        .arg(needed - kRecordLength)
                        .arg(kRecordLength)
                        .arg(textBudget_)
                        .arg(textBytes_),
                    record_, field);
            }
            // This length check still matters for records without a budget, and for fixed fields
            // after the texts.
            if (bytes_.size() <= kRecordLength)
                return;
            throw SourceFailure(place(field),
                QStringLiteral("the record needs %1 bytes up to the end of this field, %2 more than the %3 a record "
                               "holds")
                    .arg(bytes_.size())
                    .arg(bytes_.size() - kRecordLength)
                    .arg(kRecordLength),
                record_, field);
        }

        int record_;
        QString where_;
        qint64 textBudget_;
        QByteArray bytes_;
        qint64 textBytes_ = 0;
    };

} // namespace

// Records are appended in order: the header, fileInfo records 2 and 3, then the cells in cell
// order. Each is padded by its own writer.
QByteArray buildFile(const TableSource& table)
{
    QByteArray file;
    file.reserve(kFileLength);

    // Budget 0: only the record's length limits the header.
    RecordWriter header(1, QStringLiteral("record 1"), 0);
    header.tagged(QStringLiteral("header"), table.header);
    file += header.finish();

    for (int record = 2; record <= 3; ++record) {
        const FileInfoRecord& info = table.infoRecord(record);
        // Three byte counts and ExtraNumber: 8 bytes; the three texts share the other 211.
        RecordWriter out(record, QStringLiteral("fileInfo record %1").arg(record), kRecordLength - 8);
        out.text(QStringLiteral("AuthorName"), info.AuthorName);
        out.text(QStringLiteral("CreatedOn"), info.CreatedOn);
        out.fixed(QStringLiteral("ExtraNumber"), tbfwrite::int16(info.ExtraNumber));
        out.text(QStringLiteral("ExtraText"), info.ExtraText);
        file += out.finish();
    }

    for (int cell = 1; cell <= kCellCount; ++cell) {
        const ElementRecord& r = table.cells(cell);
        // Hidden, the colours, HideProperties and nine byte counts take 30 bytes, the Symbol its code and
        // payload (a text Symbol: code and byte count, its characters sharing the budget).
        const qint64 symbolFixed = r.Symbol.type() == VarType::String ? 4
            : table.symbolPayload(cell).isEmpty()                     ? tbfwrite::tagged(r.Symbol).size()
                                                                      : 2 + table.symbolPayload(cell).size();
        RecordWriter out(recordOfCell(cell), cellPlace(cell), kRecordLength - 30 - symbolFixed);
        out.fixed(QStringLiteral("Hidden"), tbfwrite::int16(r.Hidden));
        // Pairs the Symbol with its kept bytes so that tagged takes the raw path whenever
        // readTable or fromJson kept any.
        out.tagged(QStringLiteral("Symbol"), { r.Symbol, table.symbolPayload(cell) });
        out.fixed(QStringLiteral("ForeColor"), tbfwrite::int32(r.ForeColor));
        out.fixed(QStringLiteral("BackColor"), tbfwrite::int32(r.BackColor));
        out.text(QStringLiteral("QuickInfo"), r.QuickInfo);
        out.fixed(QStringLiteral("HideProperties"), tbfwrite::int16(r.HideProperties));
        for (int row = 1; row <= kPropertyRows; ++row)
            out.text(dataName(row), r.Data(row));
        file += out.finish();
    }
    return file;
}

} // namespace tabulo::tool
