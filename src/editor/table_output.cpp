/*
 * Turns a table into the files the editor exports and into printed pages. CSV and JSON come
 * straight from the table source; every other format, and printing, first loads the table into a
 * viewer window through load, from the bytes Save would write, and renders from that window.
 * writeExport gathers the result in memory and writes the target only afterwards, through an
 * atomic file, so a failed render leaves the target untouched.
 */
#include "table_output.h"

#include "build_file.h"
#include "byte_named_file.h"
#include "csv_source.h"
#include "file_name.h"
#include "html_page.h"
#include "json_source.h"
#include "table_window.h"

#include <QBuffer>
#include <QImageWriter>

namespace tabulo::editor {

namespace {

    // Page pictures at twice the screen's resolution: sharp enough to print from.
    constexpr qreal kPictureScale = 2;

    // The table in the viewer's window, loaded from the bytes Save would write.
    void load(print::TableWindow& window, const authoring::TableSource& table)
    {
        // loadBytes returns the viewer's messages about what it could not show; an empty list
        // means the table loaded, and only the last message is reported.
        const QStringList shown = window.loadBytes(authoring::buildFile(table));
        // The document holds only tables the viewer shows; a refusal here is a fault of the editor's.
        if (!shown.isEmpty())
            throw Failure(shown.constLast());
    }

} // namespace

QString exportSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png:
        return QStringLiteral("png");
    case ExportFormat::Svg:
        return QStringLiteral("svg");
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Html:
        return QStringLiteral("html");
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Json:
        return QStringLiteral("json");
    }
    // Reached only for a value outside the enumeration, which gets an empty suffix.
    return {};
}

void writeExport(const authoring::TableSource& table, const ExportRequest& request)
{
    QByteArray data;
    // Stays empty while every step succeeds; the first failure's text is kept and decides below
    // whether anything is written.
    QString reason;
    if (request.format == ExportFormat::Csv) {
        data = authoring::toCsv(table);
    } else if (request.format == ExportFormat::Json) {
        data = authoring::toJson(table);
    } else {
        print::TableWindow window;
        load(window, table);
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (request.format == ExportFormat::Png) {
            const QImage page = print::renderPage(window, request.page.layout(), kPictureScale, request.page.render);
            QImageWriter writer(&buffer, "png");
            if (!writer.write(page))
                reason = writer.errorString();
        } else if (request.format == ExportFormat::Html) {
            print::HtmlOptions html;
            html.whiteBackground = request.page.render.whiteBackground;
            data = print::htmlPage(window, html);
        } else if (request.format == ExportFormat::Svg) {
            reason
                = print::writeSvg(window, buffer, QStringLiteral("Drawn by Tabuloscope Editor"), request.page.render);
        } else {
            // The only format left in this branch is PDF.
            QSizeF mm;
            reason = print::writePdf(
                window, buffer, QStringLiteral("Tabuloscope Editor"), mm, request.page.render, request.page.layout());
        }
    }
    authoring::AtomicFile file(request.path);
    // The short circuit sets the order: a render failure skips the file altogether, and open, a
    // complete write and commit must each succeed in turn; the first of them to fail supplies the
    // atomic file's own error text.
    if (reason.isEmpty() && (!file.open() || file.device().write(data) != data.size() || !file.commit()))
        reason = file.errorString();
    if (!reason.isEmpty())
        throw FileFailure(displayFileName(request.path), reason);
}

void printTable(const authoring::TableSource& table, QPrinter& printer, const print::RenderOptions& options)
{
    print::TableWindow window;
    load(window, table);
    const QString reason = print::printTable(window, printer, options);
    if (!reason.isEmpty())
        throw Failure(reason);
}

} // namespace tabulo::editor
