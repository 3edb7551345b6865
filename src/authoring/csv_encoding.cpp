#include "csv_encoding.h"

#include "csv_table.h"
#include "text_lines.h"
#include "utf8.h"

#include <QCoreApplication>
#include <algorithm>

namespace tabulo::authoring::csv {

namespace {

    // Where the bytes from `from` on are, and are not, UTF-8.
    struct Utf8Scan {
        qsizetype firstBad = -1; // the first byte that starts no UTF-8 sequence
        qsizetype firstWide = -1; // the first character of two or more bytes
        qsizetype wideLength = 0;
    };

    Utf8Scan scanUtf8(QByteArrayView bytes, qsizetype from)
    {
        Utf8Scan scan;
        for (qsizetype at = from; at < bytes.size() && (scan.firstBad < 0 || scan.firstWide < 0);) {
            const qsizetype length = utf8SequenceAt(bytes, at).length;
            if (length == 0 && scan.firstBad < 0)
                scan.firstBad = at;
            if (length > 1 && scan.firstWide < 0) {
                scan.firstWide = at;
                scan.wideLength = length;
            }
            at += std::max<qsizetype>(length, 1);
        }
        return scan;
    }

    QString byteText(const QByteArray& bytes, qsizetype at)
    {
        return QStringLiteral("0x") + QString::fromLatin1(QByteArray(1, bytes.at(at)).toHex().toUpper());
    }

} // namespace

void refuseNulBytes(const QByteArray& bytes, qsizetype from)
{
    // Column names never hold a NUL; UTF-16 puts one beside every ASCII character.
    if (QByteArrayView(bytes).sliced(from, nextLineStart(bytes, from) - from).contains('\0'))
        throw SourceFailure(lineText(1),
            QCoreApplication::translate("CsvSource",
                "the header row holds NUL bytes, as text in UTF-16 does; save the file as CSV in UTF-8 "
                "or Windows-1252"));
}

Encoding encodingOf(const QByteArray& bytes)
{
    const auto lineOf = [&bytes](qsizetype at) { return lineText(lineAt(bytes, at)); };
    Encoding encoding;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding.from = 3;
        refuseNulBytes(bytes, encoding.from);
        const Utf8Scan scan = scanUtf8(bytes, encoding.from);
        if (scan.firstBad >= 0)
            throw SourceFailure(lineOf(scan.firstBad),
                QCoreApplication::translate(
                    "CsvSource", "byte %1 is not UTF-8, in a file that starts with the UTF-8 byte-order mark")
                    .arg(byteText(bytes, scan.firstBad)));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        throw SourceFailure(lineText(1),
            QCoreApplication::translate("CsvSource", "the file is UTF-16; save it as CSV in UTF-8 or Windows-1252"));
    } else {
        refuseNulBytes(bytes, encoding.from);
        // Bytes that are not UTF-8 make the file Windows-1252, byte for byte, unless it holds UTF-8
        // characters as well: then one of the two readings garbles it, so neither is taken.
        const Utf8Scan scan = scanUtf8(bytes, encoding.from);
        if (scan.firstBad >= 0 && scan.firstWide >= 0)
            throw SourceFailure(lineOf(scan.firstBad),
                QCoreApplication::translate("CsvSource",
                    "byte %1 is not UTF-8, yet %2 holds UTF-8 (\"%3\"); save the whole file in one "
                    "encoding, UTF-8 or Windows-1252")
                    .arg(byteText(bytes, scan.firstBad), lineOf(scan.firstWide),
                        QString::fromUtf8(bytes.sliced(scan.firstWide, scan.wideLength))));
        encoding.utf8 = scan.firstBad < 0;
    }
    if (encoding.from == bytes.size())
        throw SourceFailure(lineText(1), QCoreApplication::translate("CsvSource", "the file is empty"));
    return encoding;
}

SourceFailure withNulBytes(const SourceFailure& failure, const QByteArray& bytes, qsizetype from)
{
    const qsizetype nul = bytes.indexOf('\0', from);
    return SourceFailure(failure.place,
        QCoreApplication::translate("CsvSource",
            "%1 (the file holds NUL bytes, the first on %2; it may be UTF-16: save it as CSV in UTF-8 or "
            "Windows-1252)")
            .arg(failure.problem, lineText(lineAt(bytes, nul))),
        failure.record, failure.field);
}

} // namespace tabulo::authoring::csv
