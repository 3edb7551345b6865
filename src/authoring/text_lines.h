#pragma once

// Lines of an author's source as their editors count them: LF, CR LF and a lone CR each end one.
// Every message that names a line counts it here.

#include <QByteArrayView>
#include <QString>

namespace tabulo::authoring {

// Where the next line starts: past the line break of the line that holds `from`, or the end of `text`.
qsizetype nextLineStart(QByteArrayView text, qsizetype from);

// The 1-based line that holds the byte at `offset`; an offset at the end lies on the last line.
int lineAt(QByteArrayView text, qsizetype offset);

// "line 12, column 7", the column counted in bytes from the line's start.
QString lineColumn(QByteArrayView text, qsizetype offset);

} // namespace tabulo::authoring
