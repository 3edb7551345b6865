/*
 * Carries Linux file names, which are raw bytes, in QString and back without loss. Decoding maps
 * each byte outside valid UTF-8 to U+DC00 plus the byte, and encoding writes those code units back
 * as bytes. isEscapedByte keeps the low halves of surrogate pairs apart from kept bytes. The other
 * functions build on this scheme, and displayFileName serves only for reading.
 */
#include "file_name.h"

#include "utf8.h"
#include "win1252.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tabulo {

namespace {

    constexpr char16_t kEscapeBase = 0xDC00;

    // The low half of a surrogate pair may fall in the same range; after its high half it belongs to
    // that character. Decoding never puts a kept byte right after a high half.
    bool isEscapedByte(QStringView name, qsizetype i)
    {
        const char16_t u = name.at(i).unicode();
        return u >= 0xDC80 && u <= 0xDCFF && !(i > 0 && name.at(i - 1).isHighSurrogate());
    }

} // namespace

QString decodeFileName(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto [n, code] = utf8SequenceAt(bytes, i);
        if (n == 0) {
            // n is 0 when no valid sequence starts at i: that byte alone is kept, so 0xE9 becomes
            // U+DCE9 and decoding resumes at the next byte.
            name.append(QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes.at(i)))));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            name.append(QChar(QChar::highSurrogate(code)));
            name.append(QChar(QChar::lowSurrogate(code)));
        } else {
            name.append(QChar(static_cast<char16_t>(code)));
        }
        i += n;
    }
    return name;
}

QByteArray encodeFileName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    // Runs of ordinary text go through Qt's UTF-8 encoder; the kept bytes go back as they came.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        // i runs one past the end to flush the last run: for "caf" + U+DCE9, "caf" is encoded at i
        // = 3 and byte 0xE9 appended, and the empty run at i = 4 adds nothing.
        if (i < name.size() && !isEscapedByte(name, i))
            continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        if (i < name.size())
            bytes += static_cast<char>(name.at(i).unicode() - kEscapeBase);
        runStart = i + 1;
    }
    return bytes;
}

QString localFileName(const QUrl& url)
{
    // The still-encoded path is ASCII; its %XX escapes become raw bytes before decodeFileName sees
    // them, so "caf%E9" keeps its byte as U+DCE9.
    const QString path = decodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    const QString host = url.host(QUrl::FullyDecoded);
    return host.isEmpty() ? path : QStringLiteral("//") + host + path;
}

QString displayFileName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapedByte(name, i)) {
            const char byte = static_cast<char>(name.at(i).unicode() - kEscapeBase);
            shown[i] = fromWindows1252(&byte, 1).at(0);
        }
    }
    return shown;
}

QString absoluteFileName(const QString& name)
{
    if (name.isEmpty())
        return name;
    QString joined = name;
    if (!name.startsWith(u'/')) {
        QByteArray folder(4096, Qt::Uninitialized);
        // getcwd fails with ERANGE while the buffer is too short, so the buffer doubles from 4096
        // until the folder fits; any other error leaves the name relative, as it came.
        while (::getcwd(folder.data(), static_cast<std::size_t>(folder.size())) == nullptr) {
            if (errno != ERANGE)
                return name;
            folder.resize(folder.size() * 2);
        }
        folder.truncate(static_cast<qsizetype>(std::strlen(folder.constData())));
        joined = decodeFileName(folder) + u'/' + name;
    }
    // With the current folder /home/x, "./a//b" becomes /home/x/a/b, and "/" alone gives "/".
    QStringList steps = joined.split(u'/', Qt::SkipEmptyParts);
    steps.removeAll(QStringLiteral("."));
    return u'/' + steps.join(u'/');
}

} // namespace tabulo
