#include "cell_label.h"

#include "contrast.h"
#include "grid_geometry.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace tabulo {

namespace {
    void notify(QObject* cell, QAccessible::Event type)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(cell, type);
        QAccessible::updateAccessibility(&event);
    }

    // Whether the quick-info text names the caption as a word of its own ("26 Fe Iron" names "Fe").
    bool names(const QString& text, const QString& caption)
    {
        if (caption.isEmpty())
            return true;
        const QRegularExpression word(QStringLiteral("(^|\\W)%1(\\W|$)").arg(QRegularExpression::escape(caption)));
        return word.match(text).hasMatch();
    }
} // namespace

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
    notify(this, QAccessible::NameChanged);
    notify(this, QAccessible::DescriptionChanged);
}

void CellLabel::setDescription(const QString& description)
{
    if (description == description_)
        return;
    description_ = description;
    notify(this, QAccessible::NameChanged);
    notify(this, QAccessible::DescriptionChanged);
}

QString CellLabel::accessibleText() const
{
    // Said once: a quick-info text that names the caption stands for both.
    return !description_.isEmpty() && names(description_, caption_) ? description_ : caption_;
}

QString CellLabel::accessibleDetail() const { return accessibleText() == description_ ? QString() : description_; }

void CellLabel::setAccessibleFocus(bool on)
{
    const bool changed = on != accessibleFocus_;
    accessibleFocus_ = on;
    if (!QAccessible::isActive())
        return;
    if (changed) {
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent change(this, focused);
        QAccessible::updateAccessibility(&change);
    }
    // Screen readers follow the focus event: they speak the cell's name and description.
    if (on)
        notify(this, QAccessible::Focus);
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
}

void CellLabel::setZoom(int percent)
{
    if (percent == zoom_)
        return;
    zoom_ = percent;
    update();
}

void CellLabel::setSelectedLook(bool on)
{
    if (on == selectedLook_)
        return;
    selectedLook_ = on;
    update();
}

void CellLabel::setHiddenLook(bool on)
{
    if (on == hiddenLook_)
        return;
    hiddenLook_ = on;
    update();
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
    // Flat single border: the outermost pixel all round, filled as four bands on the same rectangle as
    // the fill. Drawn at any scale (a display's pixel ratio, a page's resolution), the fill then ends
    // where the border does, and a neighbour's band lies on the same pixels: one line between them.
    const QColor border(Qt::black);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), border);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), border);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), border);
    p.setPen(fore_);
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    if (hiddenLook_) {
        // Dimmed and hatched, the caption still legible beneath.
        QColor veil = palette().color(QPalette::Window);
        veil.setAlpha(150);
        p.fillRect(r, veil);
        p.fillRect(r, QBrush(QColor(0, 0, 0, 110), Qt::BDiagPattern));
    }
    // The selection is a frame in the highlight colour, never a tint: the cell's colours stay true.
    // Both frames are two pixels wide at actual size, just inside the border, scaling with the display
    // and the zoom; the keyboard's lies inside the selection's. A pen runs along the middle of its
    // band, so that the band covers whole pixels.
    const qreal width = scaledPixels(2, zoom_);
    const auto frame = [&p, &r, width](const QColor& color, qreal inset) {
        QPen pen(color, width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const qreal edge = inset + width / 2;
        p.drawRect(QRectF(edge, edge, r.width() - 2 * edge, r.height() - 2 * edge));
    };
    if (selectedLook_)
        frame(palette().color(QPalette::Highlight), 1);
    // The colour keeps at least 4.5 : 1 against any background.
    if (keyboardFrame_)
        frame(frameColorOn(back_), selectedLook_ ? 1 + width : 1);
}

void CellLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(index_, event->buttons(), event->modifiers(), event->position());
    QWidget::mouseMoveEvent(event);
}

} // namespace tabulo
