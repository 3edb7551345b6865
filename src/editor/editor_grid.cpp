/*
 * Shows the table's cells as CellLabel children at the places cellRect gives, and keeps a
 * selection set with a current cell and an anchor cell. Mouse presses, drags, double-clicks and
 * arrow keys are turned into calls to applySelection, which updates each cell's selected look, the
 * keyboard frame, the quick-info line and screen-reader events, then emits selectionChanged.
 * showCell copies one record into its cell and keeps a count of shown cells, which decides whether
 * the empty-grid hint appears. A drag that starts on a selected cell previews drop targets from
 * moveTargets and emits moveRequested on release; a drag from anywhere else draws a rubber band
 * that selects. The second half installs an accessibility factory whose grid and cell interfaces
 * also report selection and hidden state.
 */
#include "editor_grid.h"

#include "cell_grid_accessible.h"
#include "cell_navigation.h"
#include "element_grid.h"
#include "failure.h"
#include "frm_table.h"
#include "grid_geometry.h"
#include "palette_color.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>

namespace tabulo::editor {

namespace {
    // Sends nothing unless an assistive client is active, so building the event costs nothing
    // otherwise.
    void notify(QObject* object, QAccessible::Event type)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(object, type);
        QAccessible::updateAccessibility(&event);
    }

    // The state passed names only the flag that changed; the reader then asks the cell for its new
    // selected value.
    void notifySelected(QObject* cell)
    {
        if (!QAccessible::isActive())
            return;
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(cell, changed);
        QAccessible::updateAccessibility(&event);
    }
} // namespace

EditorGrid::EditorGrid(QWidget* parent)
    : QWidget(parent)
{
    // Called before any cell exists, so the grid and the cells made below get their interfaces
    // from editorFactory.
    installEditorAccessibility();
    setObjectName(QStringLiteral("editorGrid"));
    setAccessibleName(tr("Cells"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(FrmTable::kClientSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(FrmTable::kBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(FrmTable::clientFont());
    const QFont gridFont = FrmTable::gridRowFont();

    // As in the viewer: cells made 216 down to 1, so that shared border pixels resolve the same way.
    for (int i = kCellCount; i >= 1; --i) {
        // cells_ is indexed by cell number, and slot 0 stays null; cell() keeps callers inside
        // 1..kCellCount.
        auto* c = new CellLabel(i, this);
        c->setObjectName(QStringLiteral("cell_%1").arg(i));
        c->setGeometry(cellRect(i));
        // Cells below kFirstTopRowCell take the grid row font; the rest keep the client font set
        // above.
        if (i < kFirstTopRowCell)
            c->setFont(gridFont);
        c->setAttribute(Qt::WA_TransparentForMouseEvents); // the grid handles the pointer
        cells_.at(static_cast<std::size_t>(i)) = c;
    }
    // The current cell's quick info, where the viewer shows it.
    quickInfo_ = new QLabel(this);
    quickInfo_->setObjectName(QStringLiteral("quickInfoLine"));
    quickInfo_->setGeometry(FrmTable::kQuickInfoGeometry);
    quickInfo_->setTextFormat(Qt::PlainText);
    quickInfo_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    quickInfo_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Above the cells, clear of the pointer: a click goes to the cell beneath.
    hint_ = new QLabel(tr("All cells are hidden. Select a cell, untick Hidden and type its caption."), this);
    hint_->setObjectName(QStringLiteral("emptyHint"));
    hint_->setFont(QApplication::font());
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setFrameShape(QFrame::Box);
    hint_->setMargin(8);
    hint_->setAutoFillBackground(true);
    hint_->setPalette(QApplication::palette());
    hint_->setBackgroundRole(QPalette::ToolTipBase);
    hint_->setForegroundRole(QPalette::ToolTipText);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint_->hide();

    band_ = new QRubberBand(QRubberBand::Rectangle, this);
    // selected_ starts empty, so cell 1 gets a selected-change event and selectionChanged is
    // emitted; current_ is already 1, so no accessible focus moves.
    applySelection({ 1 }, 1, 1);
}

// The early return keeps the description event from firing when the hint's visibility would not
// change.
void EditorGrid::updateHint()
{
    const bool empty = shownCells_ == 0;
    if (empty == hint_->isVisible())
        return;
    if (empty) {
        // Across the middle of the grid, over the gap between the main table and the f-block.
        const int w = width() - 2 * cellPitch().width();
        const int h = hint_->heightForWidth(w);
        const QRect gap = cellRect(cellAtPlace({ 8, 0 })).united(cellRect(cellAtPlace({ 8, kGridColumns - 1 })));
        hint_->setGeometry((width() - w) / 2, gap.center().y() - h / 2, w, h);
        hint_->raise();
    }
    hint_->setVisible(empty);
    // While every cell is hidden, screen readers read the hint as the grid's description; it is
    // cleared once a cell shows.
    setAccessibleDescription(empty ? hint_->text() : QString());
    notify(this, QAccessible::DescriptionChanged);
}

CellLabel* EditorGrid::cell(int index) const
{
    return index >= 1 && index <= kCellCount ? cells_.at(static_cast<std::size_t>(index)) : nullptr;
}

// at() throws std::out_of_range past kCellCount; index 0 reads the unused slot and gives false.
bool EditorGrid::isCellHidden(int index) const { return hidden_.at(static_cast<std::size_t>(index)); }

// index must lie in 1..kCellCount: cell() would give null, which is dereferenced below.
void EditorGrid::showCell(int index, const ElementRecord& r)
{
    CellLabel* c = cell(index);
    // Only -1 hides: the complement of every other 16-bit value is non-zero.
    const bool hidden = static_cast<Int16>(~r.Hidden) == 0;
    const bool hiddenChanged = hidden != isCellHidden(index);
    hidden_.at(static_cast<std::size_t>(index)) = hidden;
    // The count changes only when the hidden state flips, so showing the same record twice leaves
    // it alone; it starts at kCellCount, matching hidden_ being all false.
    if (hiddenChanged) {
        shownCells_ += hidden ? -1 : 1;
        updateHint();
    }
    c->setHiddenLook(hidden);
    try {
        c->setCaption(r.Symbol.toText());
    } catch (const Failure&) {
        c->setCaption(QString()); // never kept: the document refuses such a caption
    }
    c->setDescription(r.QuickInfo);
    // If the back colour cannot be converted, neither colour changes; if only the fore colour
    // fails, the new back colour is kept.
    try {
        c->setBackColor(toQColor(r.BackColor, c->palette()));
        c->setForeColor(toQColor(r.ForeColor, c->palette()));
    } catch (const Failure&) {
    }
    // The cell's accessible description includes "hidden", so it is announced only when that part
    // changes.
    if (hiddenChanged)
        notify(c, QAccessible::DescriptionChanged);
    if (index == current_)
        quickInfo_->setText(r.QuickInfo);
}

// QSet has no order, so the cells are sorted into ascending cell order.
QList<int> EditorGrid::selection() const
{
    QList<int> cells(selected_.begin(), selected_.end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

void EditorGrid::setSelection(const QList<int>& cells, int current)
{
    // The current cell also becomes the anchor, so a following Shift+click spans from it.
    applySelection(QSet<int>(cells.begin(), cells.end()), current, current);
}

void EditorGrid::selectAll()
{
    QSet<int> all;
    for (int i = 1; i <= kCellCount; ++i)
        all.insert(i);
    // Keeps the current cell and the anchor unchanged.
    applySelection(all, current_, anchor_);
}

// Works in two passes: it collects the row or column numbers of the given cells, then takes every
// cell on those lines, hidden ones included. For example, a cell in column 3 yields every cell
// whose column is 3.
QSet<int> EditorGrid::wholeLines(const QSet<int>& cells, bool columns)
{
    QSet<int> lines;
    for (int i : cells) {
        const CellPlace p = placeOfCell(i);
        lines.insert(columns ? p.column : p.row);
    }
    QSet<int> whole;
    for (int i = 1; i <= kCellCount; ++i) {
        const CellPlace p = placeOfCell(i);
        if (lines.contains(columns ? p.column : p.row))
            whole.insert(i);
    }
    return whole;
}

void EditorGrid::selectColumns() { applySelection(wholeLines(selected_, true), current_, anchor_); }

void EditorGrid::selectRows() { applySelection(wholeLines(selected_, false), current_, anchor_); }

// An empty set falls back to the current cell, so the selection is never empty. Every cell is
// visited, but selected-change events go only to cells whose membership changed.
void EditorGrid::applySelection(const QSet<int>& cells, int current, int anchor)
{
    const QSet<int> before = selected_;
    const int previous = current_;
    selected_ = cells;
    if (selected_.isEmpty())
        selected_.insert(current);
    current_ = current;
    anchor_ = anchor;
    for (int i = 1; i <= kCellCount; ++i) {
        CellLabel* c = cell(i);
        const bool on = selected_.contains(i);
        c->setSelectedLook(on);
        // The frame shows only while the grid has the keyboard focus.
        c->setKeyboardFrame(i == current_ && hasFocus());
        if (on != before.contains(i))
            notifySelected(c);
    }
    quickInfo_->setText(cell(current_)->description());
    // A screen reader speaks the cell the keyboard reached, once; a selection grown around the same
    // cell is for the window to say.
    if (previous != current_) {
        cell(previous)->setAccessibleFocus(false);
        if (hasFocus())
            cell(current_)->setAccessibleFocus(true);
    }
    // A change of anchor alone emits nothing.
    if (before != selected_ || previous != current_)
        emit selectionChanged();
}

// Spans the bounding box of the two places and skips places where cellAtPlace gives 0. For
// example, places (1,2) and (3,0) cover rows 1..3 and columns 0..2, which is at most 9 cells.
QSet<int> EditorGrid::rectangle(int from, int to) const
{
    const CellPlace a = placeOfCell(from);
    const CellPlace b = placeOfCell(to);
    QSet<int> cells;
    for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row)
        for (int column = std::min(a.column, b.column); column <= std::max(a.column, b.column); ++column)
            if (const int c = cellAtPlace({ row, column }))
                cells.insert(c);
    return cells;
}

int EditorGrid::cellAt(QPoint point) const
{
    // Lower numbers lie on top, as they were made last.
    for (int i = 1; i <= kCellCount; ++i)
        if (cellRect(i).contains(point))
            return i;
    // A point in a gap between cells.
    return 0;
}

// Every cell shifts by the offset from from's place to to's place. For example, from at (2,3) and
// to at (4,3) moves each cell two rows down, so (5,1) goes to (7,1). If any one target place has
// no cell, the whole result is empty. The targets follow the order of cells.
QList<int> EditorGrid::moveTargets(const QList<int>& cells, int from, int to)
{
    const CellPlace a = placeOfCell(from);
    const CellPlace b = placeOfCell(to);
    QList<int> targets;
    for (int i : cells) {
        const CellPlace p = placeOfCell(i);
        const int target = cellAtPlace({ p.row + b.row - a.row, p.column + b.column - a.column });
        if (!target)
            return {};
        targets << target;
    }
    return targets;
}

void EditorGrid::mousePressEvent(QMouseEvent* event)
{
    // Taken for any button, so the keyboard frame appears even on a right click.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int hit = cellAt(event->position().toPoint());
    pressedAt_ = event->position().toPoint();
    banding_ = false;
    const Qt::KeyboardModifiers mods = event->modifiers();
    QSet<int> cells = selected_;
    // A click in a gap clears the selection unless Ctrl or Shift is held; applySelection then
    // keeps just the current cell. selectedAtPress_ lets a band started here add to what was kept.
    if (!hit) {
        if (!(mods & (Qt::ControlModifier | Qt::ShiftModifier)))
            cells.clear();
        selectedAtPress_ = cells;
        applySelection(cells, current_, anchor_);
        return;
    }
    if (mods & Qt::ShiftModifier) {
        // The rectangle runs from the anchor, which stays; with Ctrl, the selection remembered
        // from an earlier Ctrl press is added.
        cells = rectangle(anchor_, hit);
        if (mods & Qt::ControlModifier)
            cells.unite(selectedAtPress_);
        applySelection(cells, hit, anchor_);
    } else if (mods & Qt::ControlModifier) {
        // Ctrl toggles the cell, except that the last selected cell is never removed; the cell
        // becomes both current and anchor.
        if (cells.contains(hit) && cells.size() > 1)
            cells.remove(hit);
        else
            cells.insert(hit);
        applySelection(cells, hit, hit);
    } else if (cells.contains(hit)) {
        // Dragging the selection moves it; a click without a drag selects this cell alone.
        dragFrom_ = hit;
        moving_ = false;
        selectedAtPress_.clear();
        return;
    } else {
        applySelection({ hit }, hit, hit);
    }
    // After a Ctrl press, the selection is kept so that a later Ctrl+Shift click or a band adds to
    // it.
    selectedAtPress_ = (mods & Qt::ControlModifier) ? selected_ : QSet<int> {};
}

void EditorGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    // Nothing happens until the pointer passes the drag distance, unless a band or a move is
    // already under way.
    if (!banding_ && !moving_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // The targets are recomputed on each move from the sorted selection. The band shows their
    // united area as the drop preview; the cursor forbids a drop when there are no targets, except
    // while the pointer is still over the source cell.
    if (dragFrom_) {
        moving_ = true;
        const int hit = cellAt(at);
        dropTargets_ = hit && hit != dragFrom_ ? moveTargets(selection(), dragFrom_, hit) : QList<int> {};
        QRect area;
        for (int i : dropTargets_)
            area = area.united(cellRect(i));
        band_->setGeometry(area);
        band_->setVisible(!dropTargets_.isEmpty());
        setCursor(dropTargets_.isEmpty() && hit != dragFrom_ ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
        return;
    }
    // A band adds each cell it touches to selectedAtPress_. The current cell stays if it is among
    // them; otherwise the last touched cell becomes current, and the cell under the pointer wins
    // over both. The anchor never moves.
    banding_ = true;
    const QRect band = QRect(pressedAt_, at).normalized();
    band_->setGeometry(band);
    band_->show();
    QSet<int> cells = selectedAtPress_;
    int last = current_;
    for (int i = 1; i <= kCellCount; ++i)
        if (cellRect(i).intersects(band)) {
            cells.insert(i);
            last = cells.contains(current_) ? current_ : i;
        }
    if (const int hit = cellAt(at); hit && cells.contains(hit))
        last = hit;
    if (!cells.isEmpty())
        applySelection(cells, last, anchor_);
}

void EditorGrid::mouseReleaseEvent(QMouseEvent* event)
{
    band_->hide();
    banding_ = false;
    if (dragFrom_) {
        // The drag state is reset before emitting, so slots run with the grid idle.
        const int from = dragFrom_;
        const QList<int> targets = dropTargets_;
        const bool moved = moving_;
        dragFrom_ = 0;
        moving_ = false;
        dropTargets_.clear();
        unsetCursor();
        // A press on a selected cell without a drag selects that cell alone; a move with no valid
        // targets does nothing.
        if (!moved)
            applySelection({ from }, from, from);
        else if (!targets.isEmpty())
            emit moveRequested(selection(), targets);
    }
    QWidget::mouseReleaseEvent(event);
}

void EditorGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The top row is where a table shows its group numbers: a double-click there takes the column
    // below as well (with Ctrl, adds it to the selection).
    const int hit = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : 0;
    if (!hit || placeOfCell(hit).row != 0)
        return QWidget::mouseDoubleClickEvent(event);
    QSet<int> cells = wholeLines({ hit }, true);
    if (event->modifiers() & Qt::ControlModifier)
        cells.unite(selected_);
    // The release that follows cannot then be taken as a click on a selected cell.
    dragFrom_ = 0;
    applySelection(cells, hit, hit);
}

void EditorGrid::keyPressEvent(QKeyEvent* event)
{
    CellMove move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = CellMove::Left;
        break;
    case Qt::Key_Right:
        move = CellMove::Right;
        break;
    case Qt::Key_Up:
        move = CellMove::Up;
        break;
    case Qt::Key_Down:
        move = CellMove::Down;
        break;
    case Qt::Key_Home:
        move = CellMove::RowStart;
        break;
    case Qt::Key_End:
        move = CellMove::RowEnd;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // Every cell, hidden ones included: the author must reach them to show them again.
    const int to = cellInDirection(current_, move, [](int) { return true; });
    // 0 means there is no cell in that direction, so nothing changes.
    if (!to)
        return;
    // Shift grows a rectangle from the anchor; otherwise the move selects one cell and resets the
    // anchor to it.
    if (event->modifiers() & Qt::ShiftModifier)
        applySelection(rectangle(anchor_, to), to, anchor_);
    else
        applySelection({ to }, to, to);
}

void EditorGrid::focusInEvent(QFocusEvent* event)
{
    cell(current_)->setKeyboardFrame(true);
    QWidget::focusInEvent(event);
    // After the toolkit's own focus event for the grid, which follows this one: the reader lands on
    // the current cell, whether the grid took the focus by Tab, at start or back from a dialog.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The focus may have left before the queued call runs.
            if (hasFocus())
                cell(current_)->setAccessibleFocus(true);
        },
        Qt::QueuedConnection);
}

void EditorGrid::focusOutEvent(QFocusEvent* event)
{
    // Clears both marks, so no cell claims the focus while the grid lacks it.
    cell(current_)->setKeyboardFrame(false);
    cell(current_)->setAccessibleFocus(false);
    QWidget::focusOutEvent(event);
}

// ---------------------------------------------------------------------------------------------------
// Screen readers

namespace {

    // Null when the cell's parent is not an EditorGrid; editorFactory uses this to take only the
    // grid's own cells.
    EditorGrid* gridOf(const CellLabel* cell) { return qobject_cast<EditorGrid*>(cell->parentWidget()); }

    // An editor's cell says besides whether it is selected and whether it is hidden; a cell with no
    // caption is named by its place, so that every cell says something.
    class EditorCellAccessible : public GridCellAccessible {
    public:
        using GridCellAccessible::GridCellAccessible;

        QString text(QAccessible::Text t) const override
        {
            switch (t) {
            case QAccessible::Name: {
                const QString name = cell()->accessibleText();
                return name.isEmpty() ? placeName(cell()->index()) : name;
            }
            case QAccessible::Description: {
                QStringList parts;
                if (!cell()->accessibleDetail().isEmpty())
                    parts << cell()->accessibleDetail();
                if (grid()->isCellHidden(cell()->index()))
                    parts << EditorGrid::tr("hidden");
                // Gives an empty string when there is neither a detail nor the hidden mark.
                return parts.join(QStringLiteral(", "));
            }
            default:
                return GridCellAccessible::text(t);
            }
        }

        QAccessible::State state() const override
        {
            QAccessible::State s = GridCellAccessible::state();
            // Forced off, whatever the base reports, so readers still list hidden cells.
            s.invisible = false;
            s.focusable = true;
            s.selectable = true;
            s.multiSelectable = true;
            s.extSelectable = true;
            s.selected = isSelected();
            return s;
        }

        bool isSelected() const override { return grid()->isSelected(cell()->index()); }

    private:
        EditorGrid* grid() const { return gridOf(cell()); }
    };

    class EditorGridAccessible : public CellGridAccessible {
    public:
        explicit EditorGridAccessible(EditorGrid* grid)
            : CellGridAccessible(grid)
        {
        }

    protected:
        CellLabel* cell(int index) const override { return grid()->cell(index); }
        QList<int> selection() const override { return grid()->selection(); }

    private:
        // This interface is made only for an EditorGrid, by editorFactory.
        EditorGrid* grid() const { return static_cast<EditorGrid*>(widget()); }
    };

    QAccessibleInterface* editorFactory(const QString&, QObject* object)
    {
        if (auto* grid = qobject_cast<EditorGrid*>(object))
            return new EditorGridAccessible(grid);
        if (auto* cell = qobject_cast<CellLabel*>(object); cell && gridOf(cell))
            return new EditorCellAccessible(cell);
        // Objects this factory does not handle are left to Qt's other factories.
        return nullptr;
    }

} // namespace

void installEditorAccessibility()
{
    installCellAccessibility();
    // The function-local static runs its initializer once, so calling again does not install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(editorFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tabulo::editor
