#include "table_source.h"

#include "byte_named_file.h"
#include "json_text.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

namespace tabulo::authoring {

namespace {

    int floatPayloadSize(VarType t) { return t == VarType::Single ? 4 : 8; }

    // JSON numbers cannot carry NaN, the infinities or negative zero.
    bool jsonCarries(double v) { return std::isfinite(v) && !(v == 0 && std::signbit(v)); }

    // The payload bytes of a floating-point value at `offset` (where its type code starts), when JSON
    // cannot carry the value. Taken from the file's bytes so that every NaN keeps its exact bits.
    QByteArray rawFloatPayload(const TaggedValue& v, const QByteArray& bytes, qint64 offset)
    {
        if (!isFloatKind(v.type()) || jsonCarries(v.floatPayload()))
            return {};
        const qint64 start = offset + 2;
        const int n = floatPayloadSize(v.type());
        QByteArray payload = bytes.mid(start, n);
        payload.append(n - payload.size(), '\0'); // past the end of the file the reader reads zeros
        return payload;
    }

} // namespace

QString dataName(int row)
{
    // Asked for every text of every cell by the checks: made once.
    static const std::array<QString, kPropertyRows> names = [] {
        std::array<QString, kPropertyRows> made;
        for (int r = 1; r <= kPropertyRows; ++r)
            made.at(static_cast<std::size_t>(r - 1)) = QStringLiteral("Data(%1)").arg(r);
        return made;
    }();
    return names.at(static_cast<std::size_t>(row - 1));
}

void refuseOversizedSource(qint64 size)
{
    if (size > kMaxSourceBytes)
        throw SourceFailure(QString(),
            QCoreApplication::translate("tabulo::authoring",
                "more than %1 MiB: more than the %n bytes that a table's source may take", nullptr,
                int(kMaxSourceBytes))
                .arg(kMaxSourceBytes >> 20));
}

bool isFloatKind(VarType t) { return t == VarType::Single || t == VarType::Double || t == VarType::Date; }

QString bitsText(const QByteArray& rawPayload)
{
    QByteArray bigEndian(rawPayload); // the payload is little-endian
    std::reverse(bigEndian.begin(), bigEndian.end());
    return QStringLiteral("0x") + QString::fromLatin1(bigEndian.toHex().toUpper());
}

SourceValue floatFromBits(VarType type, const QString& text, const QString& where)
{
    const int size = floatPayloadSize(type);
    const QString digits = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? text.mid(2) : QString();
    bool ok = digits.size() == size * 2;
    for (QChar c : digits)
        ok = ok && c.unicode() < 0x80 && std::isxdigit(static_cast<unsigned char>(c.unicode()));
    const int digitCount = size * 2;
    if (!ok)
        throw SourceFailure(where,
            QCoreApplication::translate("tabulo::authoring",
                "expected \"0x\" and %n hexadecimal digits, the IEEE bits of the value, found \"%1\"", nullptr,
                digitCount)
                .arg(text));
    SourceValue out;
    out.rawPayload = QByteArray::fromHex(digits.toLatin1());
    std::reverse(out.rawPayload.begin(), out.rawPayload.end()); // little-endian in the file
    double v = 0;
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
    if (type == VarType::Single && !fitsSingle(v))
        throw SourceFailure(where,
            QCoreApplication::translate(
                "tabulo::authoring", "%1 is beyond the range of a single-precision number, %2 to %3")
                .arg(v)
                .arg(QString::fromLatin1(json::number(static_cast<float>(-largestShown(VarType::Single)))),
                    QString::fromLatin1(json::number(static_cast<float>(largestShown(VarType::Single))))));
    SourceValue out;
    out.value = type == VarType::Single ? TaggedValue::single(static_cast<float>(v))
        : type == VarType::Double       ? TaggedValue::doubleValue(v)
                                        : TaggedValue::date(v);
    // A value that the sources write as bits (a negative zero, here) carries them, as readTable gives it.
    if (!jsonCarries(out.value.floatPayload())) {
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

SourceValue integerValue(VarType type, qint64 v, const QString& where)
{
    const auto [lo, hi] = wholeRange(type);
    if (v < lo || v > hi)
        throw SourceFailure(where,
            QCoreApplication::translate("tabulo::authoring", "%1 is not a whole number from %2 to %3")
                .arg(v)
                .arg(lo)
                .arg(hi));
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
        out.value = TaggedValue::currency(v);
        break;
    }
    return out;
}

QString cellPlace(int cell)
{
    return QCoreApplication::translate("tabulo::authoring", "cell %1 (record %2)").arg(cell).arg(recordOfCell(cell));
}

QString fileInfoPlace(int record)
{
    //: A place in a table's source: the entry of the "fileInfo" list whose "record" is %1 ("fileInfo" is a
    //: name in the file and stays as it is). A field's name may follow after a comma.
    return QCoreApplication::translate("tabulo::authoring", "record %1 in fileInfo").arg(record);
}

QByteArray readDataFile(const QString& path)
{
    // Open it as the viewer does, so that what the viewer cannot open is refused here too.
    TbfFile file = TbfFile::open(path);
    QFile in;
    QString reason;
    if (!openForReading(in, path, reason))
        throw FileFailure(path, reason);
    QByteArray bytes = in.read(kFileLength);
    if (in.error() != QFileDevice::NoError)
        throw FileFailure(path, in.errorString());
    return bytes;
}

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

} // namespace tabulo::authoring
