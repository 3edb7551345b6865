#include "cell_clipboard.h"

#include "csv_source.h"
#include "mod_elements.h"

#include <QCoreApplication>
#include <QMimeData>

namespace tabulo::editor {

QMimeData* cellsMimeData(const EditorDocument& document, const QList<int>& cells)
{
    QList<authoring::CsvCell> rows;
    for (int i : cells)
        rows << authoring::CsvCell { i, document.cell(i), document.table().symbolPayload(i), 0 };
    const QString text = authoring::cellsToCsv(rows);
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kCellsMimeType, text.toUtf8());
    return data;
}

QList<int> pasteTargets(const QList<int>& selection, qsizetype rows)
{
    if (selection.size() == rows)
        return selection;
    if (selection.size() != 1 || selection.first() + rows - 1 > kCellCount)
        return {};
    QList<int> cells;
    for (int i = selection.first(); i < selection.first() + rows; ++i)
        cells << i;
    return cells;
}

std::optional<QString> pasteCells(
    EditorDocument& document, const QList<int>& selection, const QMimeData& data, QList<int>* filled)
{
    QList<authoring::CsvCell> rows;
    try {
        rows = authoring::cellsFromCsv(
            data.hasFormat(kCellsMimeType) ? QString::fromUtf8(data.data(kCellsMimeType)) : data.text());
    } catch (const authoring::SourceFailure& failure) {
        if (failure.text) // the line and the column, and the rest in the editor's words
            return refusalInWords(failure.place, *failure.text);
        return failure.message();
    }
    const QList<int> cells = pasteTargets(selection, rows.size());
    if (cells.isEmpty() && selection.size() == 1)
        // Filling from one cell: the grid ends too soon after it.
        return QCoreApplication::translate("tabulo::editor::CellClipboard",
            "%1 rows do not fit: the grid has room for %2 from %3 on; select an earlier cell")
            .arg(rows.size())
            .arg(kCellCount - selection.first() + 1)
            .arg(cellName(document.cell(selection.first()), selection.first()));
    if (cells.isEmpty())
        return QCoreApplication::translate("tabulo::editor::CellClipboard",
            "%1 rows do not fit %2 selected cells; select as many cells, or one to fill from")
            .arg(rows.size())
            .arg(selection.size());
    QList<CellContent> contents;
    for (const authoring::CsvCell& row : rows)
        contents << CellContent { row.record, row.symbolPayload };
    if (auto why = document.replaceCells(
            cells, contents, QCoreApplication::translate("tabulo::editor::CellClipboard", "Paste"))) {
        // The viewer would refuse a row's cell: say which row.
        for (qsizetype k = 0; k < cells.size(); ++k)
            if (document.refusedCell() == cells.at(k))
                return QCoreApplication::translate("tabulo::editor::CellClipboard", "line %1: %2")
                    .arg(rows.at(k).line)
                    .arg(*why);
        return why;
    }
    if (filled)
        *filled = cells;
    return std::nullopt;
}

std::optional<QString> clearCells(EditorDocument& document, const QList<int>& cells, const QString& what)
{
    const QList<CellContent> reset(cells.size(), CellContent { resetCell(), {} });
    return document.replaceCells(cells, reset, what);
}

} // namespace tabulo::editor
