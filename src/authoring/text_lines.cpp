/*
 * Turns a byte offset in a source text into a 1-based line and column for messages. nextLineStart
 * counts "\n", "\r" and "\r\n" each as one break, and positionOf walks those breaks from the
 * text's start up to the offset.
 */
#include "text_lines.h"

#include <QCoreApplication>
#include <algorithm>

namespace tabulo::authoring {

namespace {

    struct Position {
        int line = 1;
        qsizetype lineStart = 0;
    };

    Position positionOf(QByteArrayView text, qsizetype offset)
    {
        offset = std::clamp<qsizetype>(offset, 0, text.size());
        Position at;
        // Stops once the next line would start past the offset, or when nextLineStart no longer
        // moves forward at the end of the text.
        for (qsizetype next = nextLineStart(text, 0); next <= offset && next > at.lineStart;
             next = nextLineStart(text, next)) {
            const char last = text.at(next - 1);
            if (last != '\n' && last != '\r')
                break; // the end of a text with no final line break
            at.lineStart = next;
            ++at.line;
        }
        return at;
    }

} // namespace

qsizetype nextLineStart(QByteArrayView text, qsizetype from)
{
    qsizetype at = from;
    while (at < text.size() && text.at(at) != '\n' && text.at(at) != '\r')
        ++at;
    if (at == text.size())
        return at;
    return text.at(at) == '\r' && at + 1 < text.size() && text.at(at + 1) == '\n' ? at + 2 : at + 1;
}

int lineAt(QByteArrayView text, qsizetype offset) { return positionOf(text, offset).line; }

QString lineColumn(QByteArrayView text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const Position at = positionOf(text, offset);
    return QCoreApplication::translate("tabulo::authoring", "line %1, column %2")
        .arg(at.line)
        .arg(offset - at.lineStart + 1);
}

} // namespace tabulo::authoring
