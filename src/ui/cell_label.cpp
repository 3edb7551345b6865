#include "cell_label.h"

#include "contrast.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace tabulo {

CellLabel::CellLabel(int index, QWidget* parent)
    : QWidget(parent)
    , index_(index)
    , back_(0xC0, 0xC0, 0xC0)
    , fore_(palette().color(QPalette::WindowText))
{
    setMouseTracking(true); // moves without a button held down
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellLabel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CellLabel::setDescription(const QString& description)
{
    if (description == description_)
        return;
    description_ = description;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CellLabel::setBackColor(const QColor& color)
{
    if (color == back_)
        return;
    back_ = color;
    update();
}

void CellLabel::setForeColor(const QColor& color)
{
    if (color == fore_)
        return;
    fore_ = color;
    update();
}

void CellLabel::setKeyboardFrame(bool on)
{
    if (on == keyboardFrame_)
        return;
    keyboardFrame_ = on;
    update();
    if (!QAccessible::isActive())
        return;
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent change(this, focused);
    QAccessible::updateAccessibility(&change);
    if (on) {
        // Screen readers follow the focus event: they speak the cell's name and description.
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QColor CellLabel::frameColorOn(const QColor& back)
{
    const Rgb b { back.red(), back.green(), back.blue() };
    return contrastRatio(b, Rgb { 0, 0, 0 }) >= contrastRatio(b, Rgb { 255, 255, 255 }) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

void CellLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    // Flat single border: one cosmetic line, so it stays one device pixel at any scale.
    QPen border(Qt::black, 0);
    p.setPen(border);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(fore_);
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    if (keyboardFrame_) {
        // Two pixels wide, just inside the border: it scales with the display, and the colour
        // keeps at least 4.5 : 1 against any background.
        QPen frame(frameColorOn(back_), 2);
        frame.setJoinStyle(Qt::MiterJoin);
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, r.width() - 4, r.height() - 4));
    }
}

void CellLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(index_, event->buttons(), event->modifiers(), event->position());
    QWidget::mouseMoveEvent(event);
}

} // namespace tabulo
