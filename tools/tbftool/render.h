#pragma once

#include "exit_codes.h"
#include "table_print.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace tabulo::tool {

// PNG: the table (the window's client area, and a worksheet's lines), in pixels. SVG and PDF, for
// print: the same as vector shapes and real text; the PDF on one A4 landscape page, centred. HTML: a
// web page that works like the viewer, one self-contained file.
enum class RenderFormat { Png, Svg, Pdf, Html };

// By the output's extension, in any case; nothing for another one.
std::optional<RenderFormat> renderFormatFor(const QString& path);

// Loads `path` into the viewer's own table window, offscreen, and writes `target` in `format`; a PNG
// at the table's size times `scale`, or with `wholeWindow` the whole window's, menu bar included.
// Needs a QApplication.
ExitCode renderTable(const QString& path, const QString& target, RenderFormat format, double scale, bool wholeWindow,
    const print::RenderOptions& options, QTextStream& out, QTextStream& err);

} // namespace tabulo::tool
