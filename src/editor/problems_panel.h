#pragma once

// The Problems list: what `tbftool check` finds in the table, from the same rules, kept up to date
// as the author types. Each row names the cell; activating a row selects that cell.

#include <QListWidget>
#include <QTimer>

namespace tabulo::editor {

class EditorDocument;
class EditorGrid;

class ProblemsPanel : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kCellRole = Qt::UserRole; // the cell a row names; 0 for records 2 and 3
    // The checks run this long after the last change, so that typing stays smooth.
    static constexpr int kDelayMs = 300;

    ProblemsPanel(EditorDocument& document, EditorGrid& grid, QWidget* parent = nullptr);

    // Checks the table now.
    void refresh();

private:
    void activate(QListWidgetItem* item);

    EditorDocument& document_;
    EditorGrid& grid_;
    QTimer delay_;
};

} // namespace tabulo::editor
