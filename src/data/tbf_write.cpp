/*
 * Produces the byte form of each field and record that TbfImage reads, in the same field order, so
 * tests and tools can build data files the reader takes back. Integers and codes come from
 * littleEndian, and texts carry a 16-bit byte count before their Windows-1252 bytes. padRecord
 * fills each record with zeros to 219 bytes, and file joins the header, two identical
 * file-information records and the 216 cells.
 */
#include "failure.h"
#include "tbf_format.h"
#include "win1252.h"

#include <QtEndian>
#include <bit>
#include <limits>

namespace tabulo::tbfwrite {

namespace {

    template <typename T> QByteArray littleEndian(T v)
    {
        // Writes exactly sizeof(T) bytes, least significant first.
        QByteArray bytes(sizeof(T), Qt::Uninitialized);
        qToLittleEndian(v, bytes.data());
        return bytes;
    }

    // Doubles go out as their bit pattern, so -0 and NaNs keep their exact bytes.
    QByteArray float64(double v) { return littleEndian(std::bit_cast<quint64>(v)); }

    // The integers, byte counts and type codes written here take what the record layout counts them as.
    static_assert(sizeof(Int16) == kInt16Bytes && sizeof(Int32) == kInt32Bytes);
    static_assert(sizeof(quint16) == kTextCountBytes && sizeof(quint16) == kTypeCodeBytes);

} // namespace

QByteArray int16(Int16 v) { return littleEndian<qint16>(v); }
QByteArray int32(Int32 v) { return littleEndian<qint32>(v); }

QByteArray text(const QString& v)
{
    const std::optional<QByteArray> bytes = toWindows1252(v);
    // A field writer does not know where its bytes will go, so failures carry record 0 and offset
    // 0.
    if (!bytes)
        throw FormatFailure(0, QStringLiteral("text"), 0, QStringLiteral("a character with no Windows-1252 form"));
    if (bytes->size() > std::numeric_limits<quint16>::max())
        throw FormatFailure(0, QStringLiteral("text"), 0,
            QStringLiteral("%1 bytes, more than a byte count can hold").arg(bytes->size()));
    return littleEndian<quint16>(static_cast<quint16>(bytes->size())) + *bytes;
}

QByteArray tagged(const TaggedValue& v)
{
    // The type code comes first; Empty and Null write only it, 2 bytes in all.
    QByteArray bytes = littleEndian<quint16>(static_cast<quint16>(v.type()));
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
        break;
    case VarType::Integer:
    case VarType::Boolean:
        // The payload is narrowed to the field's width, which holds any value a factory function
        // of that kind made.
        bytes += int16(static_cast<Int16>(v.integerPayload()));
        break;
    case VarType::Long:
        bytes += int32(static_cast<Int32>(v.integerPayload()));
        break;
    case VarType::Single:
        bytes += littleEndian(std::bit_cast<quint32>(static_cast<float>(v.floatPayload())));
        break;
    case VarType::Double:
    case VarType::Date:
        bytes += float64(v.floatPayload());
        break;
    case VarType::Currency:
        bytes += littleEndian<qint64>(v.integerPayload());
        break;
    case VarType::String:
        bytes += text(v.textPayload());
        break;
    }
    return bytes;
}

// Record 1 therefore starts with type code 8, then the byte count and the text.
QByteArray header(const QString& headerText) { return tagged(TaggedValue::text(headerText)); }

QByteArray fileInfo(const FileInfoRecord& info)
{
    return text(info.AuthorName) + text(info.CreatedOn) + int16(info.ExtraNumber) + text(info.ExtraText);
}

QByteArray element(const ElementRecord& record)
{
    QByteArray bytes = int16(record.Hidden) + tagged(record.Symbol) + int32(record.ForeColor) + int32(record.BackColor)
        + text(record.QuickInfo) + int16(record.HideProperties);
    for (int i = 1; i <= kPropertyRows; ++i)
        bytes += text(record.Data(i));
    return bytes;
}

QByteArray padRecord(const QByteArray& bytes, int record)
{
    if (bytes.size() > kRecordLength)
        throw FormatFailure(record, QStringLiteral("record"), qint64(record - 1) * kRecordLength,
            QStringLiteral("%1 bytes, more than the %2 a record holds").arg(bytes.size()).arg(kRecordLength));
    QByteArray padded = bytes;
    // A 100-byte element gets 119 zero bytes, which the reader never reaches.
    padded.append(kRecordLength - bytes.size(), '\0');
    return padded;
}

QByteArray file(const FileInfoRecord& info, const IndexedArray<ElementRecord, 1, kCellCount>& cells)
{
    QByteArray bytes;
    bytes.reserve(kFileLength);
    bytes += padRecord(header(), 1);
    bytes += padRecord(fileInfo(info), 2);
    // Record 3 repeats record 2. Cell i goes to record i + 3, so cell 216 fills record 219 and the
    // file totals 219 × 219 bytes.
    bytes += padRecord(fileInfo(info), 3);
    for (int i = 1; i <= kCellCount; ++i)
        bytes += padRecord(element(cells(i)), i + kFirstElementRecord - 1);
    return bytes;
}

} // namespace tabulo::tbfwrite
