// The table window's zoom: the steps it takes (Ctrl+=, Ctrl+-, Ctrl+0, Ctrl with the wheel) as far as
// the screen allows, the window resized in place, and what the properties window's place is then
// chosen from (properties_place.h chooses it).

#include "frm_table.h"

#include "cell_label.h"
#include "mod_elements.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace tabulo {

QSize FrmTable::windowSize() const
{
    const int menuHeight = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    const QSize client = scaledSize(kClientSize, zoom_);
    return { client.width(), client.height() + menuHeight };
}

void FrmTable::setZoom(int percent)
{
    if (percent == zoom_ || std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) == kZoomSteps.end())
        return;
    zoom_ = percent;
    if (window_) {
        layOut();
        resizeInPlace(windowSize());
    }
    emit zoomChanged(zoom_);
}

void FrmTable::zoomToActualSize()
{
    setZoom(kActualSize);
    if (window_) {
        const QSize size = windowSize();
        placeAt(kPlaceOnScreen - QPoint(0, size.height() - kClientSize.height()), size);
    }
    emit placesRestored();
}

QRect FrmTable::cellOnScreen(int index) const
{
    if (!window_)
        return {};
    // From the window's own geometry rather than mapToGlobal: right after a zoom step, before the
    // desktop has confirmed the move, it is what the window has been told.
    return cellRect(index, zoom_).translated(window_->geometry().topLeft() + client_->pos());
}

void FrmTable::describeSurroundings(PropertiesSurroundings& around) const
{
    if (!window_)
        return;
    if (const QScreen* screen = window_->screen())
        around.available = screen->availableGeometry();
    const QRect inner = window_->geometry();
    around.table = inner.marginsAdded(frameMargins());
    around.client = QRect(inner.topLeft() + client_->pos(), client_->size());
    around.cells.clear();
    for (int i = 1; i <= kCellCount; ++i) { // the grid rows' cells first
        if (!elements_.at(static_cast<std::size_t>(i))->isHidden())
            around.cells.push_back(cellOnScreen(i));
    }
    around.quickInfo = quickInfo_->geometry().translated(around.client.topLeft());
    const int current = module_ ? module_->CurrentElement : 0;
    around.current
        = current >= 1 && current <= kCellCount && !elements_.at(static_cast<std::size_t>(current))->isHidden()
        ? cellOnScreen(current)
        : QRect();
    around.pitch = cellPitch(zoom_);
    around.zoom = zoom_;
    around.tableHome = kPlaceOnScreen;
}

int FrmTable::largestZoom() const
{
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    if (!window_ || !screen)
        return kActualSize;
    // The table window is the larger of the two in both directions: where it fits, so does the
    // properties window.
    const QSize available = screen->availableGeometry().size();
    const QMargins frame = frameMargins();
    const int menuHeight = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    int largest = kActualSize;
    for (const int step : kZoomSteps) {
        const QSize client = scaledSize(kClientSize, step);
        const QSize outer = client.grownBy(frame) + QSize(0, menuHeight);
        if (outer.width() <= available.width() && outer.height() <= available.height())
            largest = step;
    }
    return largest;
}

void FrmTable::zoomIn()
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    if (next != kZoomSteps.end() && *next <= largestZoom())
        setZoom(*next);
}

void FrmTable::zoomOut()
{
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    if (at != kZoomSteps.begin())
        setZoom(*std::prev(at));
}

bool FrmTable::zoomWheel(QObject* watched, QWheelEvent& wheel)
{
    if (!window_ || wheel.modifiers() != Qt::ControlModifier
        || !(watched == window_ || window_->isAncestorOf(qobject_cast<QWidget*>(watched))))
        return false;
    constexpr int kNotch = 120; // one step per notch; a fine wheel's turns add up to one
    wheelDelta_ += wheel.angleDelta().y();
    for (; wheelDelta_ >= kNotch; wheelDelta_ -= kNotch)
        zoomIn();
    for (; wheelDelta_ <= -kNotch; wheelDelta_ += kNotch)
        zoomOut();
    wheel.accept();
    return true;
}

bool FrmTable::zoomKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus: // Shift with = on most layouts, or the keypad's
        zoomIn();
        return true;
    case Qt::Key_Minus:
        zoomOut();
        return true;
    case Qt::Key_0:
        zoomToActualSize();
        return true;
    default:
        return false;
    }
}

} // namespace tabulo
