#pragma once

#include <QColor>
#include <QWidget>

namespace tabulo {

// One cell of the grid: a flat one-pixel border, a centred caption, and a mouse-move signal that
// carries the cell's index. Painted directly: 216 of these are redrawn on every load.
// For screen readers it is a table cell named by its caption and described by its quick-info text;
// the cell that the keyboard reached shows a focus frame and holds the accessibility focus.
class CellLabel : public QWidget {
    Q_OBJECT
public:
    CellLabel(int index, QWidget* parent);

    int index() const { return index_; }
    QString caption() const { return caption_; }
    QString description() const { return description_; }
    QColor backColor() const { return back_; }
    QColor foreColor() const { return fore_; }
    bool hasKeyboardFrame() const { return keyboardFrame_; }

    void setCaption(const QString& caption);
    void setDescription(const QString& description);
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);
    void setKeyboardFrame(bool on);

    // The frame's colour: black or white, whichever stands out more against `back`.
    static QColor frameColorOn(const QColor& back);

signals:
    // The index, the mouse buttons and shift keys held, and the pointer's place inside the cell.
    void mouseMoved(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int index_;
    QString caption_;
    QString description_;
    QColor back_;
    QColor fore_;
    bool keyboardFrame_ = false;
};

// The container of the 216 cells: a table for screen readers, 12 rows of 18 columns.
class ElementGrid : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    CellLabel* cell(int index) const; // nullptr outside 1..216
    CellLabel* keyboardCell() const; // the cell showing the focus frame, if any
};

// Makes screen readers see the cells and the grid as a table of cells. Safe to call more than once.
void installCellAccessibility();

} // namespace tabulo
