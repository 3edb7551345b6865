#pragma once

#include "cell_label.h"

#include <QWidget>

namespace tabulo {

// The container of the 216 cells. Screen readers see a grouping with the table interface, 12 rows of
// 18 columns (cell_accessibility.cpp).
class ElementGrid : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    CellLabel* cell(int index) const; // nullptr outside 1..216
};

// Makes screen readers see the cells and the grid as a table of cells. Safe to call more than once.
void installCellAccessibility();

} // namespace tabulo
