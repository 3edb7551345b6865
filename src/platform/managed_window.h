#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tabulo {

class ManagedWindow;

// Knows the program's windows: which one was active last (to tell activation between our own
// windows from a return from another application) and which one is waiting for the focus.
class WindowManager {
public:
    ManagedWindow* lastActive() const { return lastActive_; }
    ManagedWindow* pendingFocus() const { return pendingFocus_; }

    // The program moves the activation between its own windows only: a show or a set-focus activates
    // a window while one of the program's windows is active, and otherwise leaves the user's other
    // application in front. While the program is being launched, its first windows take the
    // activation as every started program's do.
    bool mayActivate() const;
    void setLaunching(bool launching) { launching_ = launching; }

private:
    friend class ManagedWindow;
    ManagedWindow* lastActive_ = nullptr;
    ManagedWindow* pendingFocus_ = nullptr;
    bool launching_ = false;
};

// A top-level window with the life cycle the program relies on:
// - load: created on its first touch (show, hide, or a write to a control), hidden; its load
//   handler runs before any other handler of the window, with the controls at their initial texts;
// - unload: the close box, Alt+F4 or unload() destroy it and raise the unload handler, which never
//   cancels; the next touch loads it anew; unloading a window that is not loaded does nothing;
// - activate: raised when the window becomes active after another window of the program was
//   active (also on its first activation, and on the first after it was hidden), not when the user
//   comes back from another application;
// - got/lost focus of the window itself: only when it holds no visible, enabled focusable control;
// - setFocus() activates the window; asked for while it is hidden, it takes effect once it is shown;
// - neither show() nor setFocus() takes the activation from another application
//   (WindowManager::mayActivate); show() always restores a window that the desktop minimised, and
//   setFocus() restores it when it may activate it.
class ManagedWindow : public QObject {
    Q_OBJECT
public:
    explicit ManagedWindow(WindowManager& manager, QObject* parent = nullptr);
    ~ManagedWindow() override;

    bool isLoaded() const { return !widget_.isNull(); }
    bool isVisible() const { return isLoaded() && widget_->isVisible(); }
    bool isActive() const { return isLoaded() && widget_->isActiveWindow(); }

    QWidget* widget(); // touches: loads the window, hidden, when it is not loaded
    QWidget* loadedWidget() const { return widget_.data(); } // never loads

    void load();
    void show(); // modeless: visible, and active unless another application is (see mayActivate)
    void hide();
    void unload();
    void setFocus();

signals:
    void unloading(); // an unload has begun; the unload handler runs next

protected:
    // Builds the window and its controls with their initial texts. The caller takes ownership.
    virtual QWidget* createWidget() = 0;
    // Called after the window's widgets are gone, so that the subclass can drop its control pointers.
    virtual void forgetControls() { }

    virtual void onInitialize() { }
    virtual void onLoad() { }
    virtual void onUnload() { }
    virtual void onActivate() { }
    virtual void onGotFocus() { }
    virtual void onLostFocus() { }

    WindowManager& manager() const { return manager_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool holdsFocusableControl() const;
    void applyPendingFocus();
    void restoreIfMinimized();
    void activate();

    WindowManager& manager_;
    QPointer<QWidget> widget_;
    bool initialized_ = false;
    bool unloading_ = false;
};

} // namespace tabulo
