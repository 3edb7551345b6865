#pragma once

// The table window's content drawn elsewhere than on the screen: a picture, an SVG, a PDF page or a
// printer's page. What is drawn is the live window itself, so it always matches what the viewer shows.

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QIODevice;
class QPainter;
class QPrinter;

namespace tabulo {

class FrmTable;

namespace print {

    struct RenderOptions {
        bool whiteBackground = false; // white where the window is grey
        // A worksheet: the cells keep their colours, but their symbols are left out, and so is the
        // quick-info line, which would name an element.
        bool blankCaptions = false;
    };

    // The page a table is printed on: A4 landscape unless asked otherwise, with 10 mm margins, so that
    // printers that cannot print to the edge lose nothing.
    QPageLayout tablePageLayout(
        QPageSize::PageSizeId size = QPageSize::A4, QPageLayout::Orientation orientation = QPageLayout::Landscape);

    // Where the table lands in a page's paint rectangle: centred, and as large as the rectangle allows.
    // In the rectangle's units, from its top-left corner, where a painter on a paged device starts.
    QRectF placeOnPage(const QSizeF& table, const QRectF& paintRect);

    // The window's client area and menu bar as a picture, at `scale` device pixels per window pixel.
    QImage renderWindow(FrmTable& table, qreal scale, const RenderOptions& options = {});

    // The client area, drawn with `painter` from its origin at one unit per window pixel. On a vector
    // device the widgets stay shapes and real text.
    void drawClientArea(FrmTable& table, QPainter& painter, const RenderOptions& options = {});

    // The client area on a page of `layout` at `resolution` dots per inch (the painter's device's),
    // placed by placeOnPage. Returns the table's size on the page in millimetres. A device at the
    // screen's resolution keeps point-sized fonts in proportion to the widgets (QPdfWriter::setResolution,
    // QPrinter::setResolution).
    QSizeF drawOnPage(FrmTable& table, QPainter& painter, const QPageLayout& layout, int resolution,
        const RenderOptions& options = {});

    // The client area as an SVG of its size in pixels, text kept as text. Returns what went wrong, or
    // nothing.
    QString writeSvg(FrmTable& table, QIODevice& out, const QString& description, const RenderOptions& options = {});

    // The client area on one page of `layout`, in vectors with real text; `tableMm` gets the table's size
    // on the page. Returns what went wrong, or nothing.
    QString writePdf(FrmTable& table, QIODevice& out, const QString& creator, QSizeF& tableMm,
        const RenderOptions& options = {}, const QPageLayout& layout = tablePageLayout());

    // The whole page of `layout` as a picture, white paper with the table placed as drawOnPage places it,
    // at the screen's resolution times `scale`.
    QImage renderPage(FrmTable& table, const QPageLayout& layout, qreal scale, const RenderOptions& options = {});

    // The client area on the printer's page, as drawOnPage places it. Returns what went wrong, or nothing.
    QString printTable(FrmTable& table, QPrinter& printer, const RenderOptions& options = {});

} // namespace print
} // namespace tabulo
