#pragma once

#include "exit_codes.h"

#include <QByteArray>
#include <QString>

namespace tabulo::tool {

// The readable dump of the first kFileLength bytes of a file: every record that can be read, and
// for each one that cannot, where and why. Sets `unreadable` when any record cannot be read.
QString dumpText(const QString& path, const QByteArray& bytes, bool& unreadable);

} // namespace tabulo::tool
