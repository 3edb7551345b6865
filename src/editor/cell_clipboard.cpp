#include "cell_clipboard.h"

#include "csv_source.h"
#include "grid_geometry.h"
#include "mod_elements.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QSet>
#include <algorithm>

namespace tabulo::editor {

namespace {
    // The top-left corner of the cells' bounding block, which need not be one of them.
    CellPlace topLeft(const QList<int>& cells)
    {
        CellPlace corner { kGridRows, kGridColumns };
        for (int i : cells) {
            const CellPlace p = placeOfCell(i);
            corner.row = std::min(corner.row, p.row);
            corner.column = std::min(corner.column, p.column);
        }
        return corner;
    }

    // Places counted along the screen: the top row's first cell is 0, the grid's last cell the highest.
    int readingIndex(CellPlace place) { return place.row * kGridColumns + place.column; }
    CellPlace atReadingIndex(int index) { return { index / kGridColumns, index % kGridColumns }; }
} // namespace

QMimeData* cellsMimeData(const EditorDocument& document, const QList<int>& cells)
{
    QList<authoring::CsvCell> rows;
    for (int i : inScreenOrder(cells))
        rows << authoring::CsvCell { i, document.cell(i), document.table().symbolPayload(i), 0 };
    // The rows name their cells, so the editor's own type carries the block's shape; a spreadsheet
    // gets the same rows as text.
    const QString text = authoring::cellsToCsv(rows);
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kCellsMimeType, text.toUtf8());
    return data;
}

PasteTargets shapedTargets(const QList<int>& copied, const QList<int>& selection)
{
    const CellPlace from = topLeft(copied);
    const CellPlace to = topLeft(selection);
    PasteTargets targets;
    bool pastRight = false;
    bool pastBottom = false;
    for (int i : copied) {
        const CellPlace p = placeOfCell(i);
        const CellPlace landing { p.row - from.row + to.row, p.column - from.column + to.column };
        pastRight = pastRight || landing.column >= kGridColumns;
        pastBottom = pastBottom || landing.row >= kGridRows;
        targets.cells << cellAtPlace(landing);
    }
    if (!pastRight && !pastBottom)
        return targets;
    targets.cells.clear();
    const QString where = placeName(cellAtPlace(to));
    if (!pastBottom)
        targets.refusal = QCoreApplication::translate("tabulo::editor::CellClipboard",
            "The copied cells do not fit from %1: they would run past the grid's right edge. "
            "Select a cell further to the left.")
                              .arg(where);
    else if (!pastRight)
        targets.refusal = QCoreApplication::translate("tabulo::editor::CellClipboard",
            "The copied cells do not fit from %1: they would run past the grid's bottom edge. "
            "Select a cell further up.")
                              .arg(where);
    else
        targets.refusal = QCoreApplication::translate("tabulo::editor::CellClipboard",
            "The copied cells do not fit from %1: they would run past the grid's right and "
            "bottom edges. Select a cell further to the left and up.")
                              .arg(where);
    return targets;
}

PasteTargets orderedTargets(const QList<int>& selection, qsizetype rows)
{
    PasteTargets targets;
    if (selection.size() == rows) {
        targets.cells = inScreenOrder(selection);
        return targets;
    }
    if (selection.size() != 1) {
        targets.refusal = QCoreApplication::translate("tabulo::editor::CellClipboard",
            "%n rows do not fit the selected cells (%1); select as many cells, or one to fill from", nullptr, int(rows))
                              .arg(selection.size());
        return targets;
    }
    const int start = readingIndex(placeOfCell(selection.first()));
    const int room = kGridRows * kGridColumns - start;
    if (rows > room) {
        targets.refusal = QCoreApplication::translate("tabulo::editor::CellClipboard",
            "%n rows do not fit from %1: the grid has room for %2 from there to its end, "
            "left to right and top to bottom. Select an earlier cell.",
            nullptr, int(rows))
                              .arg(placeName(selection.first()))
                              .arg(room);
        return targets;
    }
    for (int k = start; k < start + rows; ++k)
        targets.cells << cellAtPlace(atReadingIndex(k));
    return targets;
}

std::optional<QString> pasteCells(
    EditorDocument& document, const QList<int>& selection, const QMimeData& data, QList<int>* filled)
{
    const bool ours = data.hasFormat(kCellsMimeType);
    QList<authoring::CsvCell> rows;
    try {
        rows = authoring::cellsFromCsv(ours ? QString::fromUtf8(data.data(kCellsMimeType)) : data.text());
    } catch (const authoring::SourceFailure& failure) {
        // A text that cannot be stored, named by the row as the author copied it: a character by its
        // field as the panel labels it; a row too long as a whole, its texts sharing the room. The
        // text's other faults are a spreadsheet's, in its words: its lines and columns.
        if (failure.text && failure.line > 0) {
            const QString row
                = QCoreApplication::translate("tabulo::editor::CellClipboard", "row %1 of the pasted text")
                      .arg(failure.line);
            return refusalInWords(failure.text->kind == authoring::TextRefusal::Kind::NoByte
                    ? QCoreApplication::translate("tabulo::editor::CellClipboard", "%1 in %2")
                          .arg(labelOfFileField(failure.field), row)
                    : QCoreApplication::translate("tabulo::editor::CellClipboard", "Row %1 of the pasted text")
                          .arg(failure.line),
                *failure.text);
        }
        return failure.message();
    }
    // Places come only with the editor's own rows, each naming a different cell.
    QList<int> copied;
    QSet<int> seen;
    for (const authoring::CsvCell& row : rows)
        if (row.cell >= 1 && row.cell <= kCellCount && !seen.contains(row.cell)) {
            copied << row.cell;
            seen.insert(row.cell);
        }
    const bool shaped = ours && copied.size() == rows.size();
    const PasteTargets targets = shaped ? shapedTargets(copied, selection) : orderedTargets(selection, rows.size());
    if (targets.cells.isEmpty())
        return targets.refusal;
    const QList<int>& cells = targets.cells;
    QList<CellContent> contents;
    for (const authoring::CsvCell& row : rows)
        contents << CellContent { row.record, row.symbolPayload };
    if (auto why = document.replaceCells(
            cells, contents, QCoreApplication::translate("tabulo::editor::CellClipboard", "Paste"))) {
        // The viewer would refuse a row's cell, named by its caption: rows copied from a spreadsheet
        // say which row, too.
        if (!shaped)
            for (qsizetype k = 0; k < cells.size(); ++k)
                if (document.refusedCell() == cells.at(k))
                    return QCoreApplication::translate(
                        "tabulo::editor::CellClipboard", "%1 (row %2 of the pasted text)")
                        .arg(*why)
                        .arg(rows.at(k).line);
        return why;
    }
    if (filled)
        *filled = inScreenOrder(cells);
    return std::nullopt;
}

std::optional<QString> clearCells(EditorDocument& document, const QList<int>& cells, const QString& what)
{
    const QList<CellContent> reset(cells.size(), CellContent { resetCell(), {} });
    return document.replaceCells(cells, reset, what);
}

} // namespace tabulo::editor
