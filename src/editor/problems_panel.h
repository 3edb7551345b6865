#pragma once

// The Problems list: what `tbftool check` finds in the table, from the same rules, kept up to date
// as the author types and worded in the author's terms. Warnings come first, each with the style's
// warning icon; notes (records nearly full) only when asked for. Each row names its cells by caption,
// or by place; activating a row selects them. Screen readers hear the list only while it has the
// focus: an update elsewhere moves nothing and says nothing.

#include <QList>
#include <QListWidget>
#include <QTimer>

namespace tabulo::authoring {
struct Finding;
}

namespace tabulo::editor {

class EditorDocument;
class EditorGrid;

class ProblemsPanel : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kCellRole = Qt::UserRole; // the first cell a row names; 0 for the by-line
    static constexpr int kCellsRole = Qt::UserRole + 1; // QList<int>: every cell the row names
    static constexpr int kWarningRole = Qt::UserRole + 2; // true for a warning, false for a note
    // The checks run this long after the last change, so that typing stays smooth.
    static constexpr int kDelayMs = 300;

    ProblemsPanel(EditorDocument& document, EditorGrid& grid, QWidget* parent = nullptr);

    // Checks the table now.
    void refresh();

    // Notes are left out unless shown; they are not wrong, only worth knowing.
    void setShowNotes(bool show);
    bool showsNotes() const { return showNotes_; }

    // The warnings the last check found; -1 before the first.
    int warningCount() const { return warnings_; }

    // A few rows high: the cell panel beside the grid has the window's height first, and the list
    // grows with what is left over.
    QSize sizeHint() const override;

signals:
    void warningCountChanged(int warnings);

protected:
    // Out of the focus the list has no current row: a screen reader takes the current row of a list
    // for the focus, and would follow every update there. In it, the row it left, or the first.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Row {
        QString text;
        QList<int> cells;
        QVariant warning; // true, false for a note, nothing for the row that says all is well
    };

    QList<Row> rowsOf(const QList<authoring::Finding>& findings) const;
    QString problemText(const authoring::Finding& f) const;
    void showRows(const QList<Row>& rows);
    void activate(QListWidgetItem* item);

    EditorDocument& document_;
    EditorGrid& grid_;
    QTimer delay_;
    QString lastRow_; // the row that was current when the list lost the focus
    bool showNotes_ = false;
    int warnings_ = -1;
};

} // namespace tabulo::editor
