#pragma once

// The table window's content drawn elsewhere than on the screen: a picture, an SVG, a PDF page or a
// printer's page. What is drawn is the live window itself, so it always matches what the viewer shows;
// a worksheet adds its lines around it, never over a cell.

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRect>
#include <QSizeF>
#include <QString>

class QIODevice;
class QPainter;
class QPrinter;

namespace tabulo::print {

class TableWindow;

// How the cells are filled: as the file says, lightened for a copier, or not at all.
enum class Fills {
    AsShown,
    // Each fill mixed toward white until black on it contrasts as much as black on the window's grey
    // (kLightFillContrast); captions black.
    Light,
    // No fills: black borders and black captions on white.
    Outline,
};

// Black on the window's own grey (0xC0C0C0), 11.5 : 1: a light fill is at least as light as the
// group-number boxes, which stay writable through a black-and-white copier.
double lightFillContrast();

struct RenderOptions {
    bool whiteBackground = false; // white where the window is grey
    // The elements' captions left out (the cells whose properties window is shown: HideProperties 0),
    // and the quick-info line, which would name one. Every other cell keeps its caption.
    bool blankCaptions = false;
    // A worksheet's lines: a title line, a line for a pupil's name, class and date, and the period
    // numbers left of the grid.
    bool worksheet = false;
    QString title; // the title line's text; empty for the table's by-line ("Made by ... on ...")
    Fills fills = Fills::AsShown;
};

// The page a table is printed on: A4 landscape unless asked otherwise, with 10 mm margins, so that
// printers that cannot print to the edge lose nothing.
QPageLayout tablePageLayout(
    QPageSize::PageSizeId size = QPageSize::A4, QPageLayout::Orientation orientation = QPageLayout::Landscape);

// Where the table lands in a page's paint rectangle: centred, and as large as the rectangle allows.
// In the rectangle's units, from its top-left corner, where a painter on a paged device starts.
QRectF placeOnPage(const QSizeF& table, const QRectF& paintRect);

// What is drawn, in window pixels: the client area, with a worksheet's lines above it and its period
// numbers in a strip on either side.
QSize sheetSize(const TableWindow& window, const RenderOptions& options);
// The client area's place on that sheet.
QRect clientAreaOnSheet(const TableWindow& window, const RenderOptions& options);
// The grid rows (1 to 11) that a worksheet numbers 1, 2, ...: the first seven that hold a visible
// element cell (HideProperties 0). In the bundled table, grid rows 1 to 7, the periods.
QList<int> periodRows(const TableWindow& window);
// The worksheet's title line: the text asked for, else the table's by-line; empty when neither says
// anything.
QString worksheetTitle(const TableWindow& window, const RenderOptions& options);

// The whole window, menu bar included, as a picture at `scale` device pixels per window pixel: the
// window as a user sees it, for documentation. A worksheet's lines belong to the sheet, not here.
QImage renderWindow(TableWindow& window, qreal scale, const RenderOptions& options = {});

// The sheet as a picture at `scale` device pixels per window pixel: the table without the window's
// menu bar.
QImage renderSheet(TableWindow& window, qreal scale, const RenderOptions& options = {});

// The sheet, drawn with `painter` from its origin at one unit per window pixel. On a vector device the
// widgets stay shapes and real text.
void drawSheet(TableWindow& window, QPainter& painter, const RenderOptions& options = {});

// The sheet on a page of `layout` at `resolution` dots per inch (the painter's device's), placed by
// placeOnPage. Returns the sheet's size on the page in millimetres. A device at the screen's resolution
// keeps point-sized fonts in proportion to the widgets (QPdfWriter::setResolution,
// QPrinter::setResolution).
QSizeF drawOnPage(TableWindow& window, QPainter& painter, const QPageLayout& layout, int resolution,
    const RenderOptions& options = {});

// The sheet as an SVG of its size in pixels, text kept as text. Returns what went wrong, or nothing.
QString writeSvg(TableWindow& window, QIODevice& out, const QString& description, const RenderOptions& options = {});

// The sheet on one page of `layout`, in vectors with real text; `tableMm` gets its size on the page.
// Returns what went wrong, or nothing.
QString writePdf(TableWindow& window, QIODevice& out, const QString& creator, QSizeF& tableMm,
    const RenderOptions& options = {}, const QPageLayout& layout = tablePageLayout());

// The whole page of `layout` as a picture, white paper with the sheet placed as drawOnPage places it,
// at the screen's resolution times `scale`.
QImage renderPage(TableWindow& window, const QPageLayout& layout, qreal scale, const RenderOptions& options = {});

// The sheet on the printer's page, as drawOnPage places it. Returns what went wrong, or nothing.
QString printTable(TableWindow& window, QPrinter& printer, const RenderOptions& options = {});

} // namespace tabulo::print
