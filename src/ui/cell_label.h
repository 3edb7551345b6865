#pragma once

#include <QColor>
#include <QWidget>

namespace tabulo {

// One cell of the grid: a flat one-pixel border, a centred caption, and a mouse-move signal that
// carries the cell's index. Painted directly: 216 of these are redrawn on every load.
// For screen readers it is a table cell that says its caption and then its quick-info text, once: a
// quick-info text that already names the caption is said alone. The cell that the keyboard reached
// shows a focus frame; the accessibility focus (what a screen reader speaks) is held apart from it,
// so that a cell can hold it without the frame.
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
    bool hasAccessibleFocus() const { return accessibleFocus_; }
    // What a screen reader says of the cell: its name, then its description.
    QString accessibleText() const;
    QString accessibleDetail() const;

    void setCaption(const QString& caption);
    void setDescription(const QString& description);
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);
    void setKeyboardFrame(bool on);
    // The table's zoom in per cent: the focus frame widens with it; the border stays one line.
    void setZoom(int percent);
    // For an editor: a selected cell is framed in the highlight colour, a hidden one hatched. The
    // viewer sets neither, and paints as before.
    void setSelectedLook(bool on);
    void setHiddenLook(bool on);
    bool hasSelectedLook() const { return selectedLook_; }
    bool hasHiddenLook() const { return hiddenLook_; }
    // Gives or takes the accessibility focus; giving it raises a focus event even when the cell holds
    // it already, so that a screen reader comes back to the cell.
    void setAccessibleFocus(bool on);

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
    bool accessibleFocus_ = false;
    int zoom_ = 100;
    bool selectedLook_ = false;
    bool hiddenLook_ = false;
};

} // namespace tabulo
