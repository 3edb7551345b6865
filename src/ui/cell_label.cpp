#include "cell_label.h"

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
}

void CellLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(index_);
    QWidget::mouseMoveEvent(event);
}

} // namespace tabulo
