#pragma once

#include <QString>

namespace tabulo {

// Opens a file for reading as every reader of the program does (data files, sources, recovery copies):
// only a regular file is taken, and a FIFO or a device is refused at once instead of waiting for a writer
// that may never come. Returns the descriptor, which the caller closes. Throws FileFailure with the
// system's reason, or "Not a regular file".
int openRegularFile(const QString& path);

} // namespace tabulo
