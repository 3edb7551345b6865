#pragma once

// What the editor writes besides the table's own file: a picture, an SVG or a PDF of the viewer's table
// window, a web page that works like the viewer, the CSV and JSON sources that `tbftool dump` prints;
// and the table on a printer.

#include "table_print.h"
#include "table_source.h"

#include <QPageLayout>
#include <QString>

class QPrinter;

namespace tabulo::editor {

enum class ExportFormat { Png, Svg, Pdf, Html, Csv, Json };

// "png", ... : the file name's suffix for the format.
QString exportSuffix(ExportFormat format);

struct PageOptions {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    print::RenderOptions render;
    QPageLayout layout() const { return print::tablePageLayout(size, orientation); }
};

struct ExportRequest {
    QString path;
    ExportFormat format = ExportFormat::Pdf;
    // PNG and PDF take all of it; SVG, the client area alone, only the drawing options; the web page only the
    // white background.
    PageOptions page;
};

// Writes the export atomically. Throws FileFailure when it cannot be written.
void writeExport(const authoring::TableSource& table, const ExportRequest& request);

// Draws the table on the printer's page as the viewer's window shows it. Throws Failure when it cannot.
void printTable(const authoring::TableSource& table, QPrinter& printer, const print::RenderOptions& options);

} // namespace tabulo::editor
