#pragma once

#include "cell_navigation.h"
#include "display.h"
#include "file_dialog.h"
#include "managed_window.h"
#include "records.h"

#include <QFont>
#include <QRect>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace tabulo {

class Announcer;
class CellLabel;
class ElementGrid;
class ModElements;

// The main window: the grid of 216 cells, the quick-info line, and the hover rule.
class FrmTable : public ManagedWindow, public TableTargets {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Tabuloscope - Periodic Table of Elements");
    static constexpr QRect kClientArea { 215, 55, 593, 337 };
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

    // Cell i's place in the client area, in pixels.
    static QRect cellGeometry(int index);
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
    // One handler for the three items of the Controls menu.
    void mnuControlsItems_Click(int index);
    void mnuAbout_Click();
    QAction* mnuControlsItems(int index);
    QMenu* mnuControls();
    QAction* mnuAbout();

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
