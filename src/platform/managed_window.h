#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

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
//   got-focus is raised again by a click into the window while it is active, for which the desktop
//   raises no new activation although the user has asked for the window all the same;
// - setFocus() activates the window; asked for while it is hidden, it takes effect once it is shown;
// - neither show() nor setFocus() takes the activation from another application
//   (WindowManager::mayActivate);
// - a minimised window comes back only when the program shows it while it is the active
//   application; shown while another application is active, it stays minimised until the program is
//   next active. setFocus() never brings it back: a hand-off of the focus must not undo the user's
//   minimise. summon() does, for a hand-off that the user asked for; but not within the activation
//   that follows at once when the user minimises the window while it is active: that is the
//   desktop's own fallback, moving the activation to another window of the program;
// - a window may belong to another (setOwner): it is transient for its owner, so the desktop keeps
//   it above the owner, gives it no task-bar entry of its own, and minimises and restores the two
//   together. It goes on the screen only once its owner is there, so that the desktop sees the tie.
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
    void showWithoutActivating(); // visible; the activation stays where it is
    void hide();
    void unload();
    void setFocus();
    // Gives the focus as setFocus() does, for a click on or the activation of another window of the
    // program that the user made: a minimised window comes back first (see above for the exception).
    void summon();

    void setOwner(ManagedWindow& owner);

    // Where the user has put the loaded window's area, if they have moved it since the program last
    // put it somewhere with placeAt (or since it was loaded): the corner that resizeInPlace keeps.
    std::optional<QPoint> userPlace() const;
    // The size of the window's frame around its area, as the desktop draws it (none before it is shown).
    QMargins frameMargins() const;

signals:
    void unloading(); // an unload has begun; the unload handler runs next
    void shown(); // the window is about to go on the screen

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
    // Gives the loaded window a new fixed size (its area inside the frame). Its top-left corner stays
    // where it was last put, or where the user has moved it since, moved in just far enough for the
    // whole window, frame included, to lie on its screen.
    void resizeInPlace(QSize size);
    // Puts the loaded window's area at `topLeft` with a new fixed size, moved in in the same way; later
    // resizes keep that corner, and the window counts as the program's placing again.
    void placeAt(QPoint topLeft, QSize size);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool holdsFocusableControl() const;
    void applyPendingFocus();
    bool waitForOwner();
    void showWithOwner();
    void tieToOwner();
    void restoreIfMinimized();
    void restoreOnReturn();
    void activate();
    void putAt(QSize size);

    WindowManager& manager_;
    QPointer<QWidget> widget_;
    ManagedWindow* owner_ = nullptr;
    bool initialized_ = false;
    bool unloading_ = false;
    bool waitingForOwner_ = false; // shown while its owner was not yet on the screen
    bool restoreOnReturn_ = false; // shown minimised while another application was active
    bool minimisedWhileActive_ = false; // by the user, and the focus has not moved on since
    QPoint home_; // where resizeInPlace keeps the top-left corner
    std::optional<QPoint> placed_; // where the program last put it
    bool userPlaced_ = false; // moved by the user since the last placeAt
};

} // namespace tabulo
