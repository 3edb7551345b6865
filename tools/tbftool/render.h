#pragma once

#include "exit_codes.h"

#include <QString>
#include <QTextStream>

namespace tabulo::tool {

// Loads `path` into the viewer's own table window, offscreen, and saves the window's client area and
// menu as a PNG of the window's size times `scale`. Needs a QApplication.
ExitCode renderTable(const QString& path, const QString& png, double scale, QTextStream& out, QTextStream& err);

} // namespace tabulo::tool
