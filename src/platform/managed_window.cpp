#include "managed_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

namespace tabulo {

bool WindowManager::mayActivate() const { return launching_ || QApplication::activeWindow() != nullptr; }

ManagedWindow::ManagedWindow(WindowManager& manager, QObject* parent)
    : QObject(parent)
    , manager_(manager)
{
}

ManagedWindow::~ManagedWindow()
{
    if (manager_.lastActive_ == this)
        manager_.lastActive_ = nullptr;
    if (manager_.pendingFocus_ == this)
        manager_.pendingFocus_ = nullptr;
    delete widget_.data();
}

QWidget* ManagedWindow::widget()
{
    load();
    return widget_.data();
}

void ManagedWindow::load()
{
    if (isLoaded())
        return;
    if (!initialized_) {
        initialized_ = true;
        onInitialize();
    }
    QWidget* w = createWidget();
    w->setAttribute(Qt::WA_DeleteOnClose, false); // we destroy it ourselves, in unload()
    // Screen readers name a minimised window by its icon text: keep its caption there too.
    w->setWindowIconText(w->windowTitle());
    w->installEventFilter(this);
    widget_ = w;
    onLoad();
}

void ManagedWindow::show()
{
    load();
    restoreIfMinimized();
    if (!manager_.mayActivate()) {
        // Shown behind the user's other application: mapped without taking the activation.
        widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget_->show();
        return;
    }
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void ManagedWindow::restoreIfMinimized()
{
    // The windows ask for no minimize box, but some window managers offer one all the same; a
    // window that the program shows or activates comes back first.
    if (widget_->isMinimized())
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
}

void ManagedWindow::activate()
{
    if (!manager_.mayActivate())
        return;
    restoreIfMinimized();
    widget_->activateWindow();
}

void ManagedWindow::hide()
{
    load();
    widget_->hide();
}

void ManagedWindow::unload()
{
    if (!isLoaded() || unloading_)
        return;
    unloading_ = true;
    emit unloading();
    onUnload(); // the window still exists while its handler runs
    QWidget* w = widget_.data();
    widget_.clear();
    if (manager_.lastActive_ == this)
        manager_.lastActive_ = nullptr;
    if (manager_.pendingFocus_ == this)
        manager_.pendingFocus_ = nullptr;
    w->removeEventFilter(this);
    w->hide();
    forgetControls();
    // Deferred: unload may run inside one of the window's own event handlers.
    w->deleteLater();
    unloading_ = false;
}

void ManagedWindow::setFocus()
{
    if (!isVisible()) {
        manager_.pendingFocus_ = this;
        return;
    }
    manager_.pendingFocus_ = nullptr;
    activate();
}

void ManagedWindow::applyPendingFocus()
{
    if (manager_.pendingFocus_ != this)
        return;
    manager_.pendingFocus_ = nullptr;
    activate();
}

bool ManagedWindow::holdsFocusableControl() const
{
    const auto children = widget_->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(widget_) && child->isEnabled())
            return true;
    }
    return false;
}

bool ManagedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_.data())
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Close:
        // The close box and Alt+F4: unload, never cancelled.
        event->accept();
        unload();
        return true;
    case QEvent::Show:
        applyPendingFocus();
        break;
    case QEvent::Hide:
        // A hidden window is no longer the active one: showing it again is a new activation,
        // whether or not the desktop handed the activation to another window meanwhile.
        if (manager_.lastActive_ == this)
            manager_.lastActive_ = nullptr;
        break;
    case QEvent::WindowActivate: {
        const bool fromOtherWindow = manager_.lastActive_ != this;
        manager_.lastActive_ = this;
        if (fromOtherWindow)
            onActivate();
        if (isLoaded() && !holdsFocusableControl())
            onGotFocus();
        break;
    }
    case QEvent::WindowDeactivate:
        if (!holdsFocusableControl())
            onLostFocus();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tabulo
