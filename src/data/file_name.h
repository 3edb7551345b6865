#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace tabulo {

// File names on Linux are bytes, mostly but not always UTF-8. The program carries them in its text
// type without loss: a byte that is not part of valid UTF-8 becomes the code point U+DC00 + byte
// (U+DC80 to U+DCFF, lone surrogates that no decoded text contains), and goes back to that byte
// when the name is used. A code unit of that range right after a high surrogate is no kept byte but
// the low half of a character beyond U+FFFF ("💡" is U+D83D U+DCA1). Qt's own conversion would turn
// kept bytes into U+FFFD for good.
QString decodeFileName(const QByteArray& bytes);
QByteArray encodeFileName(const QString& name);

// The local file that a file: address names, from the bytes that its path percent-encodes: a file
// manager sends "caf\xE9.tbf" as "caf%E9.tbf", which QUrl::toLocalFile() would turn into U+FFFD.
// A host other than none is kept in front, as toLocalFile() keeps it.
QString localFileName(const QUrl& url);

// The name as a person reads it: the bytes kept above shown as Windows-1252 characters, the
// likeliest origin of a name that is not UTF-8.
QString displayFileName(const QString& name);

// The name from the root: a relative name is put after the current folder's own bytes (Qt would
// decode them lossily), "." steps and doubled slashes left out. ".." is kept, as a link before it may
// lead elsewhere. A relative name stays so when the current folder is gone.
QString absoluteFileName(const QString& name);

} // namespace tabulo
