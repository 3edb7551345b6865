#pragma once

// Cells on the clipboard: the CSV table's rows, header first, as text (a spreadsheet pastes one row
// per cell) and under the editor's own type; pasted back from either, or from rows a spreadsheet copied.

#include "editor_document.h"

#include <QList>
#include <QString>
#include <optional>

class QMimeData;

namespace tabulo::editor {

inline const QString kCellsMimeType = QStringLiteral("application/x-tabuloscope-cells");

// The cells' rows as text and under kCellsMimeType.
QMimeData* cellsMimeData(const EditorDocument& document, const QList<int>& cells);

// The cells that `rows` rows fill: the selected cells in order when there are as many, or, from a
// single selected cell, that cell and those after it. Empty when they do not match.
QList<int> pasteTargets(const QList<int>& selection, qsizetype rows);

// Pastes the rows of `data` into the selected cells as one step; `filled` gets the cells. A row that
// cannot be read or does not fit is refused with its line (and column), and nothing changes.
std::optional<QString> pasteCells(
    EditorDocument& document, const QList<int>& selection, const QMimeData& data, QList<int>* filled = nullptr);

// Leaves the cells at the viewer's reset values as one step.
std::optional<QString> clearCells(EditorDocument& document, const QList<int>& cells, const QString& what);

} // namespace tabulo::editor
