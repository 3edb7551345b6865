#include "problems_panel.h"

#include "check.h"
#include "contrast.h"
#include "editor_document.h"
#include "editor_grid.h"
#include "grid_geometry.h"
#include "records.h"
#include "tbf_format.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLocale>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace tabulo::editor {

using authoring::Finding;
using authoring::FindingKind;

namespace {

    // Where a row stands: the by-line first, then the cells as the eye reads the grid, left to right
    // and top to bottom.
    std::pair<int, int> screenOrder(int cell)
    {
        if (cell <= 0)
            return { -1, 0 };
        const CellPlace place = placeOfCell(cell);
        return { place.row, place.column };
    }

    QList<int> inScreenOrder(QList<int> cells)
    {
        std::stable_sort(cells.begin(), cells.end(), [](int a, int b) { return screenOrder(a) < screenOrder(b); });
        return cells;
    }

    // "A", "A and B", "A, B and C".
    QString listed(const QStringList& names)
    {
        if (names.size() < 2)
            return names.value(0);
        QString head = names.first();
        for (qsizetype i = 1; i + 1 < names.size(); ++i)
            head = ProblemsPanel::tr("%1, %2").arg(head, names.at(i));
        return ProblemsPanel::tr("%1 and %2").arg(head, names.last());
    }

} // namespace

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

void ProblemsPanel::setShowNotes(bool show)
{
    if (show == showNotes_)
        return;
    showNotes_ = show;
    refresh();
}

void ProblemsPanel::refresh()
{
    delay_.stop();
    const QList<Finding> findings = authoring::checkTable(document_.table());
    showRows(rowsOf(findings));
    const int warnings
        = static_cast<int>(std::count_if(findings.cbegin(), findings.cend(), [](const Finding& f) { return !f.note; }));
    if (warnings != warnings_) {
        warnings_ = warnings;
        emit warningCountChanged(warnings_);
    }
}

QSize ProblemsPanel::sizeHint() const
{
    constexpr int kRows = 4;
    const int row = std::max(sizeHintForRow(0), fontMetrics().height() + 2 * spacing());
    return { QListWidget::sizeHint().width(), kRows * row + 2 * frameWidth() };
}

QList<ProblemsPanel::Row> ProblemsPanel::rowsOf(const QList<Finding>& findings) const
{
    struct Placed {
        Row row;
        std::pair<int, int> place;
    };
    QList<Placed> placed;
    QStringList sameCaptions; // one row for every cell that shows a caption
    bool notes = false;
    for (const Finding& f : findings) {
        notes = notes || f.note;
        if (f.note && !showNotes_)
            continue;
        QList<int> cells { f.cell };
        if (f.kind == FindingKind::SameCaption) {
            if (sameCaptions.contains(f.caption))
                continue;
            sameCaptions << f.caption;
            cells = inScreenOrder(f.cells);
        } else if (f.cell == 0) {
            cells.clear();
        }
        placed << Placed { { problemText(f), cells, !f.note }, screenOrder(cells.value(0)) };
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::pair(!a.row.warning.toBool(), a.place) < std::pair(!b.row.warning.toBool(), b.place);
    });
    QList<Row> rows;
    for (const Placed& p : placed)
        rows << p.row;
    if (rows.isEmpty())
        rows << Row { notes ? tr("No warnings") : tr("No problems found"), {}, {} };
    return rows;
}

QString ProblemsPanel::problemText(const Finding& f) const
{
    QString who;
    if (f.cell > 0)
        who = f.caption.trimmed().isEmpty() ? placeName(f.cell) : f.caption;
    else
        who = f.record == 3 ? tr("By-line") : tr("By-line (its hidden copy)");

    switch (f.kind) {
    case FindingKind::Refusal:
        break;
    case FindingKind::LowContrast: {
        // Rounded down, so that a ratio just short of the threshold never reads as reaching it.
        const double ratio = std::floor(f.ratio * 10) / 10;
        return tr("%1: the text is hard to read on its background (contrast %2 : 1, needs %3 : 1)")
            .arg(who, QLocale().toString(ratio, 'f', 1), QLocale().toString(kMinimumContrast, 'f', 1));
    }
    case FindingKind::ForeignCharacter: {
        QString field;
        if (f.propertyRow > 0)
            field = propertyTopic(f.propertyRow);
        else if (f.field == u"Symbol")
            field = tr("Caption");
        else if (f.field == u"QuickInfo")
            field = tr("Quick info");
        else if (f.field == u"AuthorName")
            field = tr("Author");
        else if (f.field == u"CreatedOn")
            field = tr("Created on");
        else
            field = tr("Extra text");
        const char32_t c = f.character;
        const QString what = QChar::isPrint(c)
            ? tr("\"%1\" cannot be stored in a table file").arg(QString::fromUcs4(&c, 1))
            : tr("the character U+%1 cannot be stored in a table file")
                  .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
        return tr("%1, %2: %3").arg(who, field, what);
    }
    case FindingKind::EmptyQuickInfo:
        return tr("%1: the quick info is empty").arg(who);
    case FindingKind::EmptyCell:
        return tr("%1: the cell is visible but empty").arg(who);
    case FindingKind::HiddenWithTexts:
        return tr("%1: the cell is hidden but still holds texts").arg(who);
    case FindingKind::SameCaption: {
        // The caption cannot tell these cells apart: their places do.
        QStringList places;
        for (const int cell : inScreenOrder(f.cells))
            places << placeName(cell);
        return tr("%1: the same caption \"%2\"").arg(listed(places), f.caption);
    }
    case FindingKind::NearlyFull: {
        const int left = kRecordLength - f.bytesUsed;
        if (left <= 0)
            return tr("%1: full, no characters left").arg(who);
        return tr("%1: nearly full, %n characters left", nullptr, left).arg(who);
    }
    }
    return tr("%1: %2").arg(who, f.message);
}

void ProblemsPanel::showRows(const QList<Row>& rows)
{
    // Rows that stay keep their items, so that a check that finds what the last one found changes
    // nothing, and a new finding is one row more: nothing is read again, and the focus stays put.
    const QString current = currentItem() ? currentItem()->text() : QString();
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        int at = -1;
        for (int k = i; k < count() && at < 0; ++k)
            if (item(k)->text() == row.text)
                at = k;
        if (at < 0)
            insertItem(i, row.text);
        else
            for (; at > i; --at)
                delete takeItem(i); // gone
        QListWidgetItem* it = item(i);
        const QVariant cells = QVariant::fromValue(row.cells);
        if (it->data(kCellsRole) != cells) {
            it->setData(kCellsRole, cells);
            it->setData(kCellRole, row.cells.value(0));
        }
        if (it->data(kWarningRole) != row.warning) {
            it->setData(kWarningRole, row.warning);
            if (!row.warning.isValid()) {
                it->setIcon({});
                it->setData(Qt::AccessibleDescriptionRole, QVariant());
            } else {
                const bool warning = row.warning.toBool();
                it->setIcon(
                    style()->standardIcon(warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation));
                it->setData(Qt::AccessibleDescriptionRole, warning ? tr("Warning") : tr("Note"));
            }
        }
    }
    while (count() > rows.size())
        delete takeItem(count() - 1);
    // The row that had the keyboard keeps it, as far as it is still there.
    if (hasFocus() && !current.isEmpty() && (!currentItem() || currentItem()->text() != current)) {
        const QList<QListWidgetItem*> same = findItems(current, Qt::MatchExactly);
        if (!same.isEmpty())
            setCurrentItem(same.first());
    }
}

void ProblemsPanel::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && count() > 0) {
        const QList<QListWidgetItem*> same = findItems(lastRow_, Qt::MatchExactly);
        setCurrentItem(!lastRow_.isEmpty() && !same.isEmpty() ? same.first() : item(0));
    }
    // After the toolkit's focus event for the list, which comes after this one: the reader goes on to
    // the row.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !currentItem() || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(row(currentItem()));
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void ProblemsPanel::focusOutEvent(QFocusEvent* event)
{
    lastRow_ = currentItem() ? currentItem()->text() : QString();
    QListWidget::focusOutEvent(event);
    // A menu or a dialog over the window takes the focus for a moment; the row stays for the eye.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    clearSelection();
    setCurrentItem(nullptr);
}

void ProblemsPanel::activate(QListWidgetItem* item)
{
    const QList<int> cells = item ? item->data(kCellsRole).value<QList<int>>() : QList<int>();
    if (!cells.isEmpty() && cells.first() > 0)
        grid_.setSelection(cells, cells.first());
}

} // namespace tabulo::editor
