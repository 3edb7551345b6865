#include "managed_window.h"

#include "screen_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace tabulo {

bool WindowManager::mayActivate() const { return launching_ || QApplication::activeWindow() != nullptr; }

ManagedWindow::ManagedWindow(WindowManager& manager, QObject* parent)
    : QObject(parent)
    , manager_(manager)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        // Qt tells of the change after the activated window's handlers have run: the hand-off that the
        // desktop's fallback after a minimise caused is over, and the next one is the user's.
        minimisedWhileActive_ = false;
        // A window of the program takes the focus: the user is back in the program.
        if (focus)
            restoreOnReturn();
    });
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
    home_ = w->geometry().topLeft();
    placed_ = home_;
    userPlaced_ = false;
    onLoad();
}

void ManagedWindow::show()
{
    load();
    if (!manager_.mayActivate()) {
        showWithoutActivating(); // behind the user's other application
        return;
    }
    if (waitForOwner())
        return;
    tieToOwner();
    restoreIfMinimized();
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void ManagedWindow::showWithoutActivating()
{
    load();
    if (waitForOwner())
        return;
    tieToOwner();
    restoreIfMinimized();
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    widget_->show();
}

void ManagedWindow::setOwner(ManagedWindow& owner)
{
    owner_ = &owner;
    // Queued: the owner's show event comes just before the owner goes on the screen.
    connect(&owner, &ManagedWindow::shown, this, &ManagedWindow::showWithOwner, Qt::QueuedConnection);
}

bool ManagedWindow::waitForOwner()
{
    // The desktop ties a window to its owner only if the owner is on the screen when the window
    // appears; until then the window waits, and the owner, coming up, takes the activation itself.
    if (!owner_ || owner_->isVisible())
        return false;
    waitingForOwner_ = true;
    return true;
}

void ManagedWindow::showWithOwner()
{
    if (!waitingForOwner_ || !isLoaded())
        return;
    waitingForOwner_ = false;
    showWithoutActivating();
}

void ManagedWindow::tieToOwner()
{
    if (!owner_)
        return;
    widget_->winId(); // the native window, to carry the tie
    widget_->windowHandle()->setTransientParent(owner_->loadedWidget()->windowHandle());
}

void ManagedWindow::restoreIfMinimized()
{
    // The windows ask for no minimize box, but some window managers offer one all the same; a
    // window that the program shows comes back first. Not while the user is in another application:
    // the desktop activates a window that it restores.
    if (!widget_->isMinimized())
        return;
    if (!manager_.mayActivate()) {
        restoreOnReturn_ = true;
        return;
    }
    restoreOnReturn_ = false;
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
}

void ManagedWindow::restoreOnReturn()
{
    if (!restoreOnReturn_)
        return;
    restoreOnReturn_ = false;
    if (isVisible() && widget_->isMinimized())
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
}

void ManagedWindow::activate()
{
    // A minimised window stays so: the user minimised it, and a hand-off of the focus must not undo
    // that (the desktop restores a window that it is asked to activate).
    if (!manager_.mayActivate() || widget_->isMinimized())
        return;
    widget_->activateWindow();
}

void ManagedWindow::hide()
{
    load();
    waitingForOwner_ = false;
    widget_->hide();
}

void ManagedWindow::unload()
{
    if (!isLoaded() || unloading_)
        return;
    unloading_ = true;
    waitingForOwner_ = false;
    restoreOnReturn_ = false;
    minimisedWhileActive_ = false;
    placed_.reset();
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

QMargins ManagedWindow::frameMargins() const
{
    if (!isLoaded())
        return {};
    const QRect inner = widget_->geometry();
    const QRect outer = widget_->frameGeometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

std::optional<QPoint> ManagedWindow::userPlace() const
{
    if (!isLoaded())
        return std::nullopt;
    const QPoint now = widget_->geometry().topLeft();
    if (placed_ && now != *placed_)
        return now; // moved since the program put it there
    if (userPlaced_)
        return home_;
    return std::nullopt;
}

void ManagedWindow::resizeInPlace(QSize size)
{
    const QPoint now = widget_->geometry().topLeft();
    if (!placed_ || now != *placed_) {
        home_ = now; // moved by the user since
        userPlaced_ = true;
    }
    putAt(size);
}

void ManagedWindow::placeAt(QPoint topLeft, QSize size)
{
    home_ = topLeft;
    userPlaced_ = false;
    putAt(size);
}

void ManagedWindow::putAt(QSize size)
{
    QRect target(home_, size);
    if (const QScreen* screen = widget_->screen())
        target.translate(shiftOnto(target.marginsAdded(frameMargins()), screen->availableGeometry()));
    widget_->setFixedSize(size);
    widget_->setGeometry(target);
    placed_ = target.topLeft();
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

void ManagedWindow::summon()
{
    if (!isVisible()) {
        setFocus();
        return;
    }
    if (widget_->isMinimized()) {
        if (std::exchange(minimisedWhileActive_, false) || !manager_.mayActivate())
            return;
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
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
    if (isLoaded() && watched == widget_->windowHandle()) {
        // Every press in the window, its menu bar too, before a control takes it.
        if (event->type() == QEvent::MouseButtonPress && widget_->isActiveWindow() && !holdsFocusableControl())
            onGotFocus();
        return QObject::eventFilter(watched, event);
    }
    if (watched != widget_.data())
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Close:
        // The close box and Alt+F4: unload, never cancelled.
        event->accept();
        unload();
        return true;
    case QEvent::Show:
        if (QWindow* handle = widget_->windowHandle())
            handle->installEventFilter(this); // once: a filter installed again only moves to the front
        emit shown();
        applyPendingFocus();
        break;
    case QEvent::WindowStateChange:
        // Minimised by the user (the program never minimises) while it was the active window: the
        // desktop moves the activation on, perhaps to another window of the program, whose hand-off
        // in that activation must not bring this one straight back.
        if (!widget_->isMinimized())
            minimisedWhileActive_ = false;
        else if (!(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
            minimisedWhileActive_ = manager_.lastActive_ == this;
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
