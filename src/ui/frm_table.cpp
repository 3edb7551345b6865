#include "frm_table.h"

#include "announcer.h"
#include "cell_label.h"
#include "element_grid.h"
#include "fonts.h"
#include "menu_accessible.h"
#include "mod_elements.h"
#include "palette_color.h"
#include "program_icon.h"
#include "ui_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>

namespace tabulo {

FrmTable::FrmTable(WindowManager& manager, QObject* parent)
    : ManagedWindow(manager, parent)
    , beep_(&QApplication::beep)
    , clock_([this] { return steady_.elapsed(); })
{
    steady_.start();
}

QRect FrmTable::cellGeometry(int index, int percent) { return cellRect(index, percent); }

QFont FrmTable::clientFont()
{
    // The top row and the quick-info line are 17 pixels high, 15 inside a cell's border.
    return fittedDefaultFont({}, kClientSize.width(), cellRect(kFirstTopRowCell).height() - 2);
}

QFont FrmTable::gridRowFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

QWidget* FrmTable::createWidget()
{
    window_ = new QMainWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    window_->setWindowTitle(uiText("tabulo::FrmTable", kCaption));
    window_->setWindowIcon(programIcon());

    auto* client = new QWidget(window_);
    client_ = client;
    client->setObjectName(QStringLiteral("client"));
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    client->setPalette(pal);
    client->setAutoFillBackground(true);
    clientFont_ = clientFont();
    window_->setCentralWidget(client);

    // The cells sit in a grid of their own, which screen readers see as a table; it lies over the
    // client area from its top-left corner, so the cells keep their places, and paints nothing.
    installCellAccessibility();
    grid_ = new ElementGrid(client);
    grid_->setObjectName(QStringLiteral("grdElements"));
    grid_->setAccessibleName(tr("Periodic Table of Elements"));

    // Below the client area, where it is never seen: what Enter has a screen reader speak.
    announcer_ = new Announcer(client);
    announcer_->setObjectName(QStringLiteral("ntfProperties"));
    announcer_->hide();

    gridFont_ = gridRowFont();

    // Cells created 216 down to 1: later siblings stack above earlier ones, so the shared border
    // pixels always resolve the same way. The quick-info line comes in its turn between the top row
    // and the grid rows; it belongs to the client area and touches no cell.
    for (int i = kCellCount; i >= 1; --i) {
        if (i == kFirstTopRowCell - 1) {
            quickInfo_ = new QLabel(client);
            quickInfo_->setObjectName(QStringLiteral("lblQuickInfo"));
            quickInfo_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            quickInfo_->setTextFormat(Qt::PlainText); // file content is never markup
        }
        auto* cell = new CellLabel(i, grid_);
        cell->setObjectName(QStringLiteral("Elements_%1").arg(i));
        connect(cell, &CellLabel::mouseMoved, this, &FrmTable::Elements_MouseMove);
        elements_.at(static_cast<std::size_t>(i)) = cell;
    }

    // The Controls menu is a control array: one loop, one handler that receives the index.
    struct MenuItem {
        const char* caption;
        QKeySequence shortcut;
    };
    const std::array<MenuItem, 3> items { { { QT_TR_NOOP("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O) }, { "-", {} },
        { QT_TR_NOOP("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q) } } };
    // The menu bar belongs to the window's fixed layout, above the client area, on every desktop.
    installMenuAccessibility();
    window_->menuBar()->setNativeMenuBar(false);
    controls_ = window_->menuBar()->addMenu(tr("&Controls"));
    controls_->setObjectName(QStringLiteral("mnuControls"));
    for (int i = 1; i <= static_cast<int>(items.size()); ++i) {
        const MenuItem& item = items.at(static_cast<std::size_t>(i - 1));
        QAction* action = QLatin1String(item.caption) == QLatin1String("-") ? controls_->addSeparator()
                                                                            : controls_->addAction(tr(item.caption));
        action->setObjectName(QStringLiteral("mnuControlsItems_%1").arg(i));
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, i] { mnuControlsItems_Click(i); });
        controlsItems_.at(static_cast<std::size_t>(i)) = action;
    }
    // A top-level entry with no items: choosing it acts at once.
    about_ = window_->menuBar()->addAction(tr("&About"));
    about_->setObjectName(QStringLiteral("mnuAbout"));
    connect(about_, &QAction::triggered, this, &FrmTable::mnuAbout_Click);
    presentBarMenus(window_->menuBar());
    // Leaving the menus (Escape, a choice, a click elsewhere) gives the screen reader the cell again.
    connect(controls_, &QMenu::aboutToHide, this, &FrmTable::returnAccessibleFocusLater);
    window_->menuBar()->installEventFilter(this);

    // Files dropped anywhere on the window; the cells take none themselves.
    window_->setAcceptDrops(true);
    // Ctrl with the wheel zooms over any part of the window. Watched at each control, as a wheel
    // turned by the program (a test, an accessibility tool) is not passed on to the parents.
    client->installEventFilter(this);
    for (QWidget* control : client->findChildren<QWidget*>())
        control->installEventFilter(this);

    layOut();
    const QSize size = windowSize();
    const int menuHeight = size.height() - client->height();
    window_->setFixedSize(size);
    window_->setGeometry(kPlaceOnScreen.x(), kPlaceOnScreen.y() - menuHeight, size.width(), size.height());
    return window_;
}

void FrmTable::layOut()
{
    // Every place and size comes from the layout at actual size, scaled; the fonts are real fonts of
    // the scaled size, so text is drawn anew rather than magnified. The menu bar, like the title bar,
    // belongs to the frame and keeps its size.
    const int z = zoom_;
    client_->setFixedSize(scaledSize(kClientSize, z));
    client_->setFont(zoomedFont(clientFont_, z));
    grid_->setGeometry(scaledRect({ 0, 0, kClientSize.width(), kQuickInfoGeometry.top() }, z));
    announcer_->setGeometry(0, client_->height(), 1, 1);
    quickInfo_->setGeometry(scaledRect(kQuickInfoGeometry, z));
    const QFont gridFont = zoomedFont(gridFont_, z);
    for (int i = 1; i <= kCellCount; ++i) {
        CellLabel* cell = elements_.at(static_cast<std::size_t>(i));
        cell->setGeometry(cellGeometry(i, z));
        if (i < kFirstTopRowCell)
            cell->setFont(gridFont);
        cell->setZoom(z);
    }
}

void FrmTable::forgetControls()
{
    elements_.fill(nullptr);
    quickInfo_ = nullptr;
    client_ = nullptr;
    findText_.clear();
    wheelDelta_ = 0;
    grid_ = nullptr;
    announcer_ = nullptr;
    keyboardCell_ = 0;
    focusCell_ = 0;
    pointer_ = {};
    window_ = nullptr;
    controls_ = nullptr;
    controlsItems_.fill(nullptr);
    about_ = nullptr;
}

void FrmTable::onLoad()
{
    if (loadHandler_)
        loadHandler_();
}

void FrmTable::onGotFocus()
{
    if (gotFocusHandler_)
        gotFocusHandler_();
}

void FrmTable::onUnload()
{
    if (unloadHandler_)
        unloadHandler_();
}

CellLabel* FrmTable::Elements(int index)
{
    load();
    return elements_.at(static_cast<std::size_t>(index));
}

QLabel* FrmTable::lblQuickInfo()
{
    load();
    return quickInfo_;
}

QMainWindow* FrmTable::mainWindow()
{
    load();
    return window_;
}

QAction* FrmTable::mnuControlsItems(int index)
{
    load();
    return controlsItems_.at(static_cast<std::size_t>(index));
}

QMenu* FrmTable::mnuControls()
{
    load();
    return controls_;
}

QAction* FrmTable::mnuAbout()
{
    load();
    return about_;
}

void FrmTable::mnuControlsItems_Click(int index)
{
    if (controlsHandler_)
        controlsHandler_(index);
}

void FrmTable::mnuAbout_Click()
{
    if (aboutHandler_)
        aboutHandler_();
}

void FrmTable::setCellEnabled(int index, bool enabled) { Elements(index)->setEnabled(enabled); }

void FrmTable::setCellVisible(int index, bool visible) { Elements(index)->setVisible(visible); }

void FrmTable::setCellCaption(int index, const QString& caption)
{
    Elements(index)->setCaption(caption);
    // A redrawn grid ends the keyboard's frame: the current element is about to change under it.
    if (index == keyboardCell_)
        setKeyboardCell(0);
    if (index == focusCell_)
        setFocusCell(0);
}

void FrmTable::setCellDescription(int index, const QString& description)
{
    Elements(index)->setDescription(description);
}

void FrmTable::setCellBackColor(int index, Int32 color)
{
    CellLabel* cell = Elements(index);
    cell->setBackColor(toQColor(color, cell->palette()));
}

void FrmTable::setCellForeColor(int index, Int32 color)
{
    CellLabel* cell = Elements(index);
    cell->setForeColor(toQColor(color, cell->palette()));
}

void FrmTable::setQuickInfo(const QString& text) { lblQuickInfo()->setText(text); }

void FrmTable::Elements_MouseMove(int index, Qt::MouseButtons, Qt::KeyboardModifiers, QPointF at)
{
    const PointerPlace place { index, at };
    const bool moved = place != pointer_;
    pointer_ = place;
    if (keyboardCell_ != 0) {
        // The keys hold the current element until the mouse really moves onto a cell again.
        if (!moved)
            return;
        setKeyboardCell(0);
    }
    if (moved && index != module_->CurrentElement && module_->AboutShown == 0)
        setFocusCell(0); // the mouse takes the current element: the reader's focus comes back on return
    hover(index);
}

void FrmTable::Elements_KeyDown(CellMove move)
{
    if (module_->AboutShown != 0)
        return; // like the mouse, the keys do nothing while the About window is up
    const int target
        = cellInDirection(module_->CurrentElement, move, [this](int i) { return !Elements(i)->isHidden(); });
    if (target == 0) {
        beep_(); // the edge: nothing to go to
        return;
    }
    goTo(target);
}

void FrmTable::goTo(int index)
{
    hover(index);
    setKeyboardCell(index);
    setFocusCell(index);
    emit cellReachedByKey(index);
}

void FrmTable::Elements_ReadProperties()
{
    if (module_->AboutShown != 0)
        return;
    const int current = module_->CurrentElement;
    if (focusCell_ != current)
        setFocusCell(current);
    const ElementRecord& record = module_->ElementTable(current);
    QStringList said;
    for (int i = 1; i <= kPropertyRows; ++i) {
        // Row 8 may run over several lines; spoken, they are one text.
        const QString text = record.Data(i).simplified();
        said << propertyTopic(i) + QStringLiteral(": ") + text;
    }
    said << module_->ByLine();
    load();
    announcer_->announce(said.join(QStringLiteral(". ")));
}

void FrmTable::setFocusCell(int index)
{
    if (focusCell_ != 0 && focusCell_ != index)
        Elements(focusCell_)->setAccessibleFocus(false);
    focusCell_ = index;
    if (index != 0)
        Elements(index)->setAccessibleFocus(true);
}

void FrmTable::returnAccessibleFocusLater()
{
    QMetaObject::invokeMethod(this, &FrmTable::returnAccessibleFocus, Qt::QueuedConnection);
}

void FrmTable::returnAccessibleFocus()
{
    if (!window_ || !window_->isActiveWindow() || QApplication::activePopupWidget()
        || window_->menuBar()->activeAction())
        return;
    auto shown = [this](int i) { return !Elements(i)->isHidden(); };
    int index = module_->CurrentElement;
    if (!shown(index)) {
        index = 0;
        for (int i = 1; i <= kCellCount && index == 0; ++i)
            index = shown(i) ? i : 0;
    }
    if (index != 0)
        setFocusCell(index);
}

void FrmTable::setKeyboardCell(int index)
{
    if (index == keyboardCell_)
        return;
    if (keyboardCell_ != 0)
        Elements(keyboardCell_)->setKeyboardFrame(false);
    keyboardCell_ = index;
    if (index != 0)
        Elements(index)->setKeyboardFrame(true);
}

bool FrmTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == loadedWidget() && event->type() == QEvent::WindowActivate)
        returnAccessibleFocusLater();
    if (window_ && watched == window_->menuBar() && event->type() == QEvent::KeyPress)
        returnAccessibleFocusLater(); // Escape or Alt may have left the menu bar
    if (watched == loadedWidget()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return dropEvent(event);
        default:
            break;
        }
    }
    if (event->type() == QEvent::Wheel && zoomWheel(watched, *static_cast<QWheelEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && watched == loadedWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (zoomKey(*key))
            return true;
        // No control of this window takes the focus, so its keys arrive at the window itself.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            static constexpr std::pair<int, CellMove> kKeys[] = {
                { Qt::Key_Left, CellMove::Left },
                { Qt::Key_Right, CellMove::Right },
                { Qt::Key_Up, CellMove::Up },
                { Qt::Key_Down, CellMove::Down },
                { Qt::Key_Home, CellMove::RowStart },
                { Qt::Key_End, CellMove::RowEnd },
            };
            for (const auto& [code, move] : kKeys) {
                if (key->key() == code) {
                    Elements_KeyDown(move);
                    return true;
                }
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
                Elements_ReadProperties();
                return true;
            }
        }
        const QString typed = key->text();
        if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier && typed.size() == 1
            && typed.front().isLetterOrNumber()) {
            Elements_Find(typed.front());
            return true;
        }
    }
    return ManagedWindow::eventFilter(watched, event);
}

void FrmTable::hover(int index)
{
    // Both comparisons every time; only a new cell with the About window down changes anything.
    const bool sameElement = index == module_->CurrentElement;
    const bool aboutUp = module_->AboutShown != 0;
    if (sameElement || aboutUp)
        return;
    module_->ShowQuickInfo(static_cast<Int16>(index));
    module_->ShowElement(static_cast<Int16>(index));
    setFocus();
}

} // namespace tabulo
