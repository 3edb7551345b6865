// The main window's bulk edits: selecting whole columns and rows, the clipboard, Select Similar and
// Select Same Kind of Cell, moving cells by dragging, and the Problems list beside the grid.

#include "cell_clipboard.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "menu_keys.h"
#include "problems_panel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <utility>

namespace tabulo::editor {

namespace {
    // What a cell does in the viewer besides its look: whether the properties window shows, hides or
    // stays as it is for it (only 0 and -1 say).
    int propertiesSetting(Int16 value) { return value == 0 ? 0 : value == True ? 1 : 2; }
} // namespace

void EditorWindow::createBulkEditing(QMenu* edit)
{
    // The standard keys act on cells while the grid has the focus; in a text field they act on its text.
    const auto add = [this, edit](const QString& text, const char* name, const QList<QKeySequence>& keys, auto slot) {
        QAction* action = edit->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid_->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("Select Colum&n"), "actionSelectColumn", { QKeySequence(Qt::CTRL | Qt::Key_Space) },
        [this] { grid_->selectColumns(); });
    add(tr("Select Ro&w"), "actionSelectRow", { QKeySequence(Qt::SHIFT | Qt::Key_Space) },
        [this] { grid_->selectRows(); });
    QAction* first
        = add(tr("Cu&t Cells"), "actionCut", menuKeys(Qt::CTRL | Qt::Key_X, QKeySequence::Cut), [this] { cutCells(); });
    edit->insertSeparator(first);
    add(tr("&Copy Cells"), "actionCopy", menuKeys(Qt::CTRL | Qt::Key_C, QKeySequence::Copy), [this] { copyCells(); });
    add(tr("&Paste Cells"), "actionPaste", menuKeys(Qt::CTRL | Qt::Key_V, QKeySequence::Paste),
        [this] { pasteCells(); });
    edit->addSeparator();
    QAction* similar = edit->addAction(tr("Select Si&milar"));
    similar->setObjectName(QStringLiteral("actionSelectSimilar"));
    similar->setToolTip(tr("Adds every cell with the same background colour to the selection"));
    connect(similar, &QAction::triggered, this, &EditorWindow::selectSimilar);
    QAction* sameKind = edit->addAction(tr("Select Same Kind o&f Cell"));
    sameKind->setObjectName(QStringLiteral("actionSelectSameKind"));
    sameKind->setToolTip(tr("Adds every cell that is hidden or shown, and shows or hides the properties window, "
                            "as a selected cell does"));
    connect(sameKind, &QAction::triggered, this, &EditorWindow::selectSameKind);

    connect(grid_, &EditorGrid::moveRequested, this, &EditorWindow::moveCells);

    // The Problems list, its title counting the warnings, and the choice to list the notes too. The
    // choice lasts as long as the window: a new window starts with the warnings alone.
    auto* dock = new QDockWidget(tr("Problems"), this);
    dock->setObjectName(QStringLiteral("problemsDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* pane = new QWidget(dock);
    problems_ = new ProblemsPanel(document_, *grid_, pane);
    auto* showNotes = new QCheckBox(tr("Show &notes"), pane);
    showNotes->setObjectName(QStringLiteral("showNotes"));
    showNotes->setToolTip(tr("Also lists what has hardly any room left"));
    connect(showNotes, &QCheckBox::toggled, problems_, &ProblemsPanel::setShowNotes);
    connect(problems_, &ProblemsPanel::warningCountChanged, dock,
        [dock](int warnings) { dock->setWindowTitle(tr("Problems (%1)").arg(warnings)); });
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0, 0, 0);
    top->addWidget(showNotes);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(problems_);
    setTabOrder(showNotes, problems_);
    dock->setWidget(pane);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
}

void EditorWindow::copyCells()
{
    QGuiApplication::clipboard()->setMimeData(cellsMimeData(document_, grid_->selection()));
}

bool EditorWindow::cutCells()
{
    const QList<int> cells = grid_->selection();
    copyCells();
    if (auto why = clearCells(document_, cells, tr("Cut"))) {
        dialogs_.showError(this, tr("Cut Cells"), *why);
        return false;
    }
    return true;
}

bool EditorWindow::pasteCells()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || (!data->hasText() && !data->hasFormat(kCellsMimeType))) {
        dialogs_.showError(this, tr("Paste Cells"), tr("The clipboard holds no cells."));
        return false;
    }
    QList<int> filled;
    if (auto why = editor::pasteCells(document_, grid_->selection(), *data, &filled)) {
        dialogs_.showError(this, tr("Paste Cells"), tr("Nothing was pasted:\n\n") + *why);
        return false;
    }
    if (!filled.isEmpty())
        grid_->setSelection(filled, filled.first());
    return true;
}

void EditorWindow::selectSimilar()
{
    grid_->setSelection(document_.similarCells(grid_->selection()), grid_->currentCell());
}

void EditorWindow::selectSameKind()
{
    const auto kind = [this](int i) {
        return std::pair(grid_->isCellHidden(i), propertiesSetting(document_.cell(i).HideProperties));
    };
    QList<std::pair<bool, int>> kinds;
    for (int i : grid_->selection())
        if (!kinds.contains(kind(i)))
            kinds << kind(i);
    QList<int> same;
    for (int i = 1; i <= kCellCount; ++i)
        if (kinds.contains(kind(i)))
            same << i;
    grid_->setSelection(same, grid_->currentCell());
}

bool EditorWindow::moveCells(const QList<int>& from, const QList<int>& to)
{
    if (auto why = document_.moveCells(from, to)) {
        dialogs_.showError(this, tr("Move Cells"), *why);
        return false;
    }
    const qsizetype current = from.indexOf(grid_->currentCell());
    grid_->setSelection(to, current >= 0 ? to.at(current) : to.first());
    return true;
}

} // namespace tabulo::editor
