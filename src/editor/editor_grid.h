#pragma once

// The editor's grid: the 216 cells at the viewer's places, painted by the viewer's own cell, hidden
// cells included (hatched), with a selection. Screen readers see the viewer's grid of cells
// (cell_grid_accessible.h), whose cells say besides whether they are selected and hidden, and hear
// the current cell whenever the grid takes the focus (installEditorAccessibility).

#include "cell_label.h"
#include "records.h"

#include <QList>
#include <QSet>
#include <QWidget>
#include <array>

class QLabel;
class QRubberBand;

namespace tabulo::editor {

class EditorGrid : public QWidget {
    Q_OBJECT
public:
    explicit EditorGrid(QWidget* parent = nullptr);

    CellLabel* cell(int index) const; // nullptr outside 1..216
    // Shows a cell's record as the viewer would, plus the hatching of a hidden cell.
    void showCell(int index, const ElementRecord& record);

    QList<int> selection() const; // in cell order
    bool isSelected(int index) const { return selected_.contains(index); }
    int currentCell() const { return current_; }
    // Selects `cells`, `current` the one the keyboard moves from (and a Shift+click measures from).
    void setSelection(const QList<int>& cells, int current);
    void selectAll();
    // Every cell of the selection's grid columns, or of its rows, hidden ones and the top row's
    // included; the current cell stays.
    void selectColumns();
    void selectRows();
    bool isCellHidden(int index) const;
    // While every cell is hidden, a line over the grid says how to begin; screen readers hear it as
    // the grid's description.
    QLabel* emptyHint() const { return hint_; }

    // The cell under a point of the grid, or 0.
    int cellAt(QPoint point) const;

    // Where `cells` land when the one at `from` is dragged onto `to`: each moved by the same rows and
    // columns, in the same order. Empty when one would land outside the grid.
    static QList<int> moveTargets(const QList<int>& cells, int from, int to);

signals:
    void selectionChanged();
    // The selection was dragged: the content of `from` goes to `to`, pairwise.
    void moveRequested(const QList<int>& from, const QList<int>& to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applySelection(const QSet<int>& cells, int current, int anchor);
    void updateHint();
    QSet<int> rectangle(int from, int to) const;
    // The cells of the columns (or rows) where `cells` stand.
    static QSet<int> wholeLines(const QSet<int>& cells, bool columns);

    std::array<CellLabel*, kCellCount + 1> cells_ {};
    std::array<bool, kCellCount + 1> hidden_ {};
    QLabel* quickInfo_ = nullptr;
    QLabel* hint_ = nullptr;
    int shownCells_ = kCellCount;
    QRubberBand* band_ = nullptr;
    QSet<int> selected_;
    QSet<int> selectedAtPress_;
    QPoint pressedAt_;
    bool banding_ = false;
    int dragFrom_ = 0; // a press on a selected cell: a click, or the start of a move
    bool moving_ = false;
    QList<int> dropTargets_;
    int current_ = 1;
    int anchor_ = 1;
};

// Makes screen readers see the editor's grid as a grid of selectable cells (the Announcer presents
// itself as a notification). Safe to call again.
void installEditorAccessibility();

} // namespace tabulo::editor
