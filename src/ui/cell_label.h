#pragma once

#include <QColor>
#include <QWidget>

namespace tabulo {

// One cell of the grid: a flat one-pixel border, a centred caption, and a mouse-move signal that
// carries the cell's index. Painted directly: 216 of these are redrawn on every load.
class CellLabel : public QWidget {
    Q_OBJECT
public:
    CellLabel(int index, QWidget* parent);

    int index() const { return index_; }
    QString caption() const { return caption_; }
    QColor backColor() const { return back_; }
    QColor foreColor() const { return fore_; }

    void setCaption(const QString& caption);
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);

signals:
    void mouseMoved(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int index_;
    QString caption_;
    QColor back_;
    QColor fore_;
};

} // namespace tabulo
