#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tabulo {

// Data files store text in Windows-1252. The five bytes that 1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same value, as Windows does.
QString fromWindows1252(const char* bytes, qsizetype size);
inline QString fromWindows1252(const QByteArray& bytes) { return fromWindows1252(bytes.constData(), bytes.size()); }

// The same, written into `text`, whose storage is reused when it is unshared and large enough: a
// reader that decodes thousands of short texts need not allocate for each of them.
void decodeWindows1252Into(QString& text, const char* bytes, qsizetype size);

// The reverse, for writers. Returns nothing when a character has no Windows-1252 form.
std::optional<QByteArray> toWindows1252(const QString& text);

} // namespace tabulo
