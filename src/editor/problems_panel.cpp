#include "problems_panel.h"

#include "check.h"
#include "editor_document.h"
#include "editor_grid.h"

namespace tabulo::editor {

ProblemsPanel::ProblemsPanel(EditorDocument& document, EditorGrid& grid, QWidget* parent)
    : QListWidget(parent)
    , document_(document)
    , grid_(grid)
{
    setObjectName(QStringLiteral("problemsList"));
    setAccessibleName(tr("Problems"));
    setAccessibleDescription(tr("What the checks find in the table; Enter selects the cell"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setUniformItemSizes(false);

    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &ProblemsPanel::refresh);
    const auto later = [this] { delay_.start(); };
    connect(&document_, &EditorDocument::cellsChanged, this, later);
    connect(&document_, &EditorDocument::byLineChanged, this, later);
    connect(&document_, &EditorDocument::tableReplaced, this, &ProblemsPanel::refresh);
    connect(this, &QListWidget::itemActivated, this, &ProblemsPanel::activate);
    // Soon rather than now: the window that makes the panel gives it its table next, and that refresh
    // (tableReplaced) stops this one, so a start checks the table once.
    delay_.start();
}

void ProblemsPanel::refresh()
{
    delay_.stop();
    const QList<authoring::Finding> findings = authoring::checkTable(document_.table());
    // The row that had the keyboard keeps it, as far as it is still there.
    const QString current = currentItem() ? currentItem()->text() : QString();
    clear();
    for (const authoring::Finding& f : findings) {
        const QString where
            = f.cell > 0 ? cellName(document_.cell(f.cell), f.cell) : tr("by-line (record %1)").arg(f.record);
        auto* item = new QListWidgetItem(
            QStringLiteral("%1%2, %3: %4").arg(f.note ? tr("Note: ") : QString(), where, f.field, f.message), this);
        item->setData(kCellRole, f.cell);
        if (item->text() == current)
            setCurrentItem(item);
    }
    if (findings.isEmpty()) {
        auto* item = new QListWidgetItem(tr("No problems found"), this);
        item->setData(kCellRole, 0);
    }
}

void ProblemsPanel::activate(QListWidgetItem* item)
{
    const int cell = item ? item->data(kCellRole).toInt() : 0;
    if (cell > 0)
        grid_.setSelection({ cell }, cell);
}

} // namespace tabulo::editor
