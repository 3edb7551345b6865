#pragma once

// Cells on the clipboard: the CSV table's rows, header first, as text (a spreadsheet pastes one row
// per cell) and under the editor's own type, whose rows name their cells and so carry the block's
// shape; pasted back from either, or from rows a spreadsheet copied.

#include "editor_document.h"

#include <QList>
#include <QString>
#include <optional>

class QMimeData;

namespace tabulo::editor {

inline const QString kCellsMimeType = QStringLiteral("application/x-tabuloscope-cells");

// The cells' rows, in screen order, as text and under kCellsMimeType.
QMimeData* cellsMimeData(const EditorDocument& document, const QList<int>& cells);

// Where pasted rows go, each row's cell in the rows' order; or, when they do not fit, why not in
// plain words, and no cells.
struct PasteTargets {
    QList<int> cells;
    QString refusal;
};

// Copied cells keep their block's shape: each lands at the same place relative to the block's top-left
// corner, counted from the selection's top-left corner (a single selected cell is its own).
PasteTargets shapedTargets(const QList<int>& copied, const QList<int>& selection);
// Rows without places (a spreadsheet's) fill the selected cells in screen order when there are as
// many; from a single selected cell, that cell and those after it in screen order, left to right and
// top to bottom.
PasteTargets orderedTargets(const QList<int>& selection, qsizetype rows);

// Pastes the rows of `data` as one step: the editor's own type by its places, text in screen order;
// `filled` gets the cells. Rows that do not fit the grid or the selection, and a row that cannot be
// read or does not fit its record, are refused with the reason, and nothing changes.
std::optional<QString> pasteCells(
    EditorDocument& document, const QList<int>& selection, const QMimeData& data, QList<int>* filled = nullptr);

// Leaves the cells at the viewer's reset values as one step.
std::optional<QString> clearCells(EditorDocument& document, const QList<int>& cells, const QString& what);

} // namespace tabulo::editor
