#pragma once

#include "cell_navigation.h"
#include "display.h"
#include "file_dialog.h"
#include "grid_geometry.h"
#include "managed_window.h"
#include "properties_place.h"
#include "records.h"
#include "zoom.h"

#include <QElapsedTimer>
#include <QFont>
#include <QRect>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QKeyEvent;
class QMimeData;
class QWheelEvent;

namespace tabulo {

class Announcer;
class CellLabel;
class ElementGrid;
class ModElements;

// The main window: the grid of 216 cells, the quick-info line, and the hover rule. Its event
// procedures are in frm_table.cpp; the zoom in frm_table_zoom.cpp, dropped files in
// frm_table_drop.cpp, type-to-find in frm_table_find.cpp.
class FrmTable : public ManagedWindow, public TableTargets {
    Q_OBJECT
public:
    static inline const QString kCaption
        = QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmTable", "Tabuloscope - Periodic Table of Elements"));
    // Where the window's client area stands on the screen at actual size (its top-left corner, the
    // window's place, kept when it is zoomed), and its size there.
    static constexpr QPoint kPlaceOnScreen { 215, 55 };
    static constexpr QSize kClientSize { 593, 337 };
    static constexpr QRect kQuickInfoGeometry { 8, 312, 577, 17 };
    static constexpr unsigned kBackground = 0xC0C0C0;

    explicit FrmTable(WindowManager& manager, QObject* parent = nullptr);

    void attach(ModElements& module) { module_ = &module; }
    // Runs as the window's load handler (the start-up sequence), while the window is still hidden.
    void setLoadHandler(std::function<void()> handler) { loadHandler_ = std::move(handler); }
    void setGotFocusHandler(std::function<void()> handler) { gotFocusHandler_ = std::move(handler); }
    void setUnloadHandler(std::function<void()> handler) { unloadHandler_ = std::move(handler); }
    void setControlsHandler(std::function<void(int)> handler) { controlsHandler_ = std::move(handler); }
    void setAboutHandler(std::function<void()> handler) { aboutHandler_ = std::move(handler); }

    // The open-file dialog placed on this window.
    void setCommonDialog(FileDialogService& dialog) { commonDialog_ = &dialog; }
    FileDialogService& CommonDialog() { return *commonDialog_; }

    // Cell i's place in the client area, in pixels, at a zoom.
    static QRect cellGeometry(int index, int percent = kActualSize);
    // The fonts the window gives its client area (the top row and the quick-info line) and the grid rows.
    static QFont clientFont();
    static QFont gridRowFont();

    // Controls, for the windows' own code and for tests; each touch loads the window.
    CellLabel* Elements(int index);
    QLabel* lblQuickInfo();
    QMainWindow* mainWindow();

    // TableTargets
    void setCellEnabled(int index, bool enabled) override;
    void setCellVisible(int index, bool visible) override;
    void setCellCaption(int index, const QString& caption) override;
    void setCellDescription(int index, const QString& description) override;
    void setCellBackColor(int index, Int32 color) override;
    void setCellForeColor(int index, Int32 color) override;
    void setQuickInfo(const QString& text) override;

    // The mouse-move handler shared by all 216 cells: the hover rule.
    void Elements_MouseMove(
        int index, Qt::MouseButtons buttons = {}, Qt::KeyboardModifiers shift = {}, QPointF at = {});
    // Keyboard browsing: the arrow keys, Home and End take the current element to another cell by
    // the same steps as the hover rule, and mark that cell with a focus frame.
    void Elements_KeyDown(CellMove move);
    // The cell that the keys reached last, until the mouse moves onto a cell again; 0 for none.
    int keyboardCell() const { return keyboardCell_; }
    // The cell that holds the accessibility focus; 0 for none.
    int focusCell() const { return focusCell_; }
    // Enter and Space: a screen reader speaks the current element's eight property texts, each after
    // its topic, and the by-line, from the focused cell. Nothing else changes.
    void Elements_ReadProperties();
    // What sounds when a key's move cannot go (QApplication::beep unless replaced, for tests).
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    // Type-to-find: letters and digits typed with no modifier but Shift build a search text, which
    // starts afresh after a second without a key; the next visible cell that matches it
    // (cellMatching) becomes the current element, by the same steps as an arrow key. The same letter
    // again goes on to its next match. Nothing happens while the About window is up.
    void Elements_Find(QChar key);
    QString findText() const { return findText_; }
    // Milliseconds on a steady clock, for the one-second pause (replaceable for tests).
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    // The zoom of this window and of the properties window, one of kZoomSteps. Ctrl+= and Ctrl++
    // zoom in, Ctrl+- out, Ctrl+0 goes back to actual size; so does Ctrl with the wheel. Zooming in
    // stops at the largest step at which this window fits on its screen. The zoom is not kept.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    // Actual size, and both windows back at their own places, wherever the user has moved them.
    void zoomToActualSize();
    int largestZoom() const;
    // What the properties window's place is chosen from, as far as this window knows it: the screen,
    // this window's rectangles, its visible cells, the quick-info line and the current cell.
    void describeSurroundings(PropertiesSurroundings& around) const;
    // Cell i's rectangle on the screen.
    QRect cellOnScreen(int index) const;

    // A file dropped on the window: a single local file is handed to `handler` (the Open command's
    // load); several files or a remote address are refused.
    void setDropHandler(std::function<void(const QString&)> handler) { dropHandler_ = std::move(handler); }
    // The local file that `data` carries, or an empty text unless it is exactly one local file.
    static QString droppedFile(const QMimeData* data);
    // One handler for the three items of the Controls menu.
    void mnuControlsItems_Click(int index);
    void mnuAbout_Click();
    QAction* mnuControlsItems(int index);
    QMenu* mnuControls();
    QAction* mnuAbout();

signals:
    void zoomChanged(int percent);
    // Ctrl+0: the windows go back to their own places.
    void placesRestored();
    // A key (an arrow, Home, End, type-to-find) has made cell `index` the current element.
    void cellReachedByKey(int index);

protected:
    QWidget* createWidget() override;
    void forgetControls() override;
    void onLoad() override;
    void onGotFocus() override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The hover rule's steps for cell `index`, shared by the mouse and the keys.
    void hover(int index);
    // A key's move to cell `index`: the hover rule's steps, the focus frame and the reader's focus.
    void goTo(int index);
    // Places and sizes every control and the fonts for the current zoom.
    void layOut();
    QSize windowSize() const; // the client area and the menu bar at the current zoom
    bool zoomKey(const QKeyEvent& key);
    // Ctrl with the wheel over the window, `watched` or a control of it: a step a notch.
    bool zoomWheel(QObject* watched, QWheelEvent& wheel);
    bool dropEvent(QEvent* event);
    void setKeyboardCell(int index);
    void setFocusCell(int index);
    // Once the table window is active again and no menu is open, the accessibility focus goes back to
    // the current element's cell (or the first visible cell), with a focus event. Runs queued, after
    // the toolkit has told the screen reader about the activation itself.
    void returnAccessibleFocusLater();
    void returnAccessibleFocus();

    ModElements* module_ = nullptr;
    std::function<void()> loadHandler_;
    std::function<void()> gotFocusHandler_;
    std::function<void()> unloadHandler_;
    std::function<void(int)> controlsHandler_;
    std::function<void()> aboutHandler_;
    FileDialogService* commonDialog_ = nullptr;
    QMenu* controls_ = nullptr;
    std::array<QAction*, 4> controlsItems_ {}; // [0] unused
    QAction* about_ = nullptr;
    std::array<CellLabel*, kCellCount + 1> elements_ {}; // [0] unused
    ElementGrid* grid_ = nullptr;
    Announcer* announcer_ = nullptr;
    int keyboardCell_ = 0;
    int focusCell_ = 0;
    std::function<void()> beep_;
    QElapsedTimer steady_;
    std::function<qint64()> clock_;
    QString findText_;
    qint64 lastFindKey_ = 0;
    int zoom_ = kActualSize;
    int wheelDelta_ = 0; // eighths of a degree turned with Ctrl held, towards the next step
    std::function<void(const QString&)> dropHandler_;
    QFont clientFont_; // the window's default font and the grid's, at actual size
    QFont gridFont_;
    QWidget* client_ = nullptr;
    // Where the pointer was at the last mouse move on a cell: a move event that reports the same
    // place (a window mapped or raised under a resting pointer) is not the mouse moving.
    struct PointerPlace {
        int index = 0;
        QPointF at;
        friend bool operator==(const PointerPlace&, const PointerPlace&) = default;
    };
    PointerPlace pointer_;
    QLabel* quickInfo_ = nullptr;
    QMainWindow* window_ = nullptr;
};

} // namespace tabulo
