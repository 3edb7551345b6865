#pragma once

// Which encoding a CSV source is in: UTF-8 with or without a byte-order mark, or Windows-1252 byte for
// byte; UTF-16, and a file that mixes UTF-8 with other bytes, are refused. Private to the authoring
// library.

#include "table_source.h"

#include <QByteArray>

namespace tabulo::authoring::csv {

struct Encoding {
    qsizetype from = 0; // where the text starts, after a byte-order mark
    bool utf8 = true; // else Windows-1252
};

// Throws SourceFailure naming the line: an empty file, UTF-16, a byte that is not UTF-8 after the UTF-8
// byte-order mark or in a file that holds UTF-8 characters too, NUL bytes in the header row.
Encoding encodingOf(const QByteArray& bytes);

// NUL bytes in the header row, which UTF-16 puts beside every ASCII character, refused before
// anything else could be made of them.
void refuseNulBytes(const QByteArray& bytes, qsizetype from);

// What went wrong in reading a text that holds NUL bytes may have come from them, as UTF-16 is full
// of them: the failure, told with the line of the first.
SourceFailure withNulBytes(const SourceFailure& failure, const QByteArray& bytes, qsizetype from);

} // namespace tabulo::authoring::csv
