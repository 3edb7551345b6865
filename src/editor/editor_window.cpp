#include "editor_window.h"

#include "account_name.h"
#include "announcer.h"
#include "byline_panel.h"
#include "cell_panel.h"
#include "colour_by_dialog.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "file_name.h"
#include "grid_geometry.h"
#include "menu_accessible.h"
#include "menu_keys.h"
#include "program_icon.h"
#include "table_starts.h"
#include "viewer_launch.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace tabulo::editor {

namespace {
    constexpr int kRecentFiles = 8;
    const QString kRecentKey = QStringLiteral("recentFiles");
    // What a desktop's frame takes around the window, with its title bar: the window leaves it room.
    constexpr QSize kFrameAllowance { 8, 40 };
    // Between the grid and a dialog that previews in it.
    constexpr int kDialogGap = 16;
    // Long enough for a save's rename and the events after it to come in together.
    constexpr int kDiskSettleMs = 300;

    // A source (CSV, JSON) is opened, never written over: Save asks for a TBF file's name.
    bool isSource(const QString& path)
    {
        const QString suffix = QFileInfo(path).suffix().toLower();
        return suffix == u"csv" || suffix == u"json";
    }

    // Whether Save may write the name as it stands: a name from the root in a folder that is there.
    // A relative name (a recovery copy of the first form) says nothing of the folder it meant.
    bool folderIsThere(const QString& path)
    {
        if (!path.startsWith(u'/'))
            return false;
        const QByteArray name = encodeFileName(path);
        struct stat st { };
        return ::stat(name.left(std::max<qsizetype>(name.lastIndexOf('/'), 1)).constData(), &st) == 0
            && S_ISDIR(st.st_mode);
    }
} // namespace

EditorWindow::EditorWindow(EditorDialogs& dialogs, QWidget* parent)
    : EditorWindow(dialogs, QString(), parent)
{
}

EditorWindow::EditorWindow(EditorDialogs& dialogs, const QString& file, QWidget* parent)
    : QMainWindow(parent)
    , dialogs_(dialogs)
    , viewerFolder_(QCoreApplication::applicationDirPath())
{
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(programIcon());

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    grid_ = new EditorGrid(central);
    left->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);
    byLinePanel_ = new ByLinePanel(document_, central);
    byLinePanel_->setMaximumWidth(grid_->width());
    left->addWidget(byLinePanel_);
    left->addStretch(1);
    columns->addLayout(left);

    cellPanel_ = new CellPanel(document_, *grid_, dialogs_, central);
    auto* scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("cellPanelScroll"));
    scroll->setWidget(cellPanel_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own: Tab goes from field to field, and the area scrolls to each.
    scroll->setFocusPolicy(Qt::NoFocus);
    // As narrow as the panel's fields allow, so that the window fits a 1024 x 768 screen; the panel
    // scrolls where it is taller than the window.
    scroll->setMinimumWidth(cellPanel_->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 2 * scroll->frameWidth());
    columns->addWidget(scroll, 1);
    setCentralWidget(central);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusCell"));
    statusBar()->addWidget(status_, 1);
    // Paints nothing and takes no click: only screen readers hear it.
    announcer_ = new Announcer(statusBar());
    announcer_->setObjectName(QStringLiteral("announcer"));
    announcer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer_->setGeometry(0, 0, 1, 1);
    announcer_->hide();
    connect(cellPanel_, &CellPanel::refused, announcer_, &Announcer::announce);

    createMenus();

    // Undo and redo belong to the document even while a text field has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            w->installEventFilter(this);

    connect(&document_, &EditorDocument::cellsChanged, this, [this](const QList<int>& cells) {
        for (int i : cells)
            grid_->showCell(i, document_.cell(i));
        updateStatus();
    });
    connect(&document_, &EditorDocument::tableReplaced, this, [this] {
        showAllCells();
        grid_->setSelection({ 1 }, 1);
        updateTitle();
    });
    connect(&document_, &EditorDocument::fileNameChanged, this, &EditorWindow::updateTitle);
    connect(document_.undoStack(), &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(grid_, &EditorGrid::selectionChanged, this, &EditorWindow::updateStatus);
    connect(grid_, &EditorGrid::selectionChanged, this, &EditorWindow::announceSelection);
    connect(qApp, &QApplication::focusChanged, &document_, &EditorDocument::endTyping);

    keepRecovery();
    watchDisk();
    // Reading the periodic table for nothing would cost a start with a file a good part of its time.
    std::optional<QString> failure;
    if (!file.isEmpty()) {
        try {
            document_.open(file);
            addRecent(document_.fileName());
        } catch (const Failure& f) {
            failure = f.message();
        }
    }
    if (file.isEmpty() || failure)
        startTable(EditorDocument::bundledTable());
    if (failure)
        QTimer::singleShot(0, this, [this, file, why = *failure] { showOpenFailure(file, why); });
    grid_->setFocus();
    // Room for the whole panel and the Problems list's few rows, so that nothing needs scrolling on an
    // ordinary screen; on a small one, the free area less the frame that the desktop puts around the window.
    const auto* problemsDock = findChild<QDockWidget*>(QStringLiteral("problemsDock"));
    const int problemsDockHeight = problemsDock ? problemsDock->sizeHint().height() : 0;
    const QSize wanted(std::max(sizeHint().width(), grid_->width() + cellPanel_->sizeHint().width() + 64),
        std::max(sizeHint().height(),
            cellPanel_->sizeHint().height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height()
                + problemsDockHeight + 40));
    resize(wanted.boundedTo(screen()->availableGeometry().size() - kFrameAllowance));
}

void EditorWindow::createMenus()
{
    installMenuAccessibility();
    menuBar()->setNativeMenuBar(false);
    const auto add
        = [this](QMenu* menu, const QString& text, const char* name, const QList<QKeySequence>& keys, auto slot) {
              QAction* action = menu->addAction(text);
              action->setObjectName(QLatin1String(name));
              action->setShortcuts(keys);
              connect(action, &QAction::triggered, this, slot);
              return action;
          };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    add(file, tr("&New..."), "actionNew", menuKeys(Qt::CTRL | Qt::Key_N, QKeySequence::New), [this] { newTable(); });
    add(file, tr("&Open..."), "actionOpen", menuKeys(Qt::CTRL | Qt::Key_O, QKeySequence::Open), [this] { open(); });
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("menuRecent"));
    file->addSeparator();
    add(file, tr("&Save"), "actionSave", menuKeys(Qt::CTRL | Qt::Key_S, QKeySequence::Save), [this] { save(); });
    add(file, tr("Save &As..."), "actionSaveAs", menuKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S, QKeySequence::SaveAs),
        [this] { saveAs(); });
    file->addSeparator();
    add(file, tr("Show in &Viewer"), "actionShowInViewer", { Qt::Key_F5 }, [this] { showInViewer(); });
    file->addSeparator();
    QAction* quit
        = add(file, tr("&Quit"), "actionQuit", menuKeys(Qt::CTRL | Qt::Key_Q, QKeySequence::Quit), [this] { close(); });
    createOutputActions(file, quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    QAction* undo = document_.undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(menuKeys(Qt::CTRL | Qt::Key_Z, QKeySequence::Undo));
    edit->addAction(undo);
    QAction* redo = document_.undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts(menuKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z, QKeySequence::Redo));
    edit->addAction(redo);
    edit->addSeparator();
    QAction* all = add(edit, tr("Select &All Cells"), "actionSelectAll",
        menuKeys(Qt::CTRL | Qt::Key_A, QKeySequence::SelectAll), [this] { grid_->selectAll(); });
    // Select All in a text field selects its text.
    all->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid_->addAction(all);
    createBulkEditing(edit);

    QMenu* tableMenu = menuBar()->addMenu(tr("Tab&le"));
    tableMenu->setObjectName(QStringLiteral("menuTable"));
    add(tableMenu, tr("Colour by &Property..."), "actionColourBy", {}, [this] { colourByProperty(); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    add(help, tr("&About Tabuloscope Editor"), "actionAbout", {}, [this] {
        QMessageBox::about(this, tr("About Tabuloscope Editor"),
            tr("<h3>Tabuloscope Editor %1</h3><p>Makes and changes the tables that Tabuloscope shows: "
               "captions, colours, quick info, the properties window's texts and the by-line.</p>"
               "<p>Every table it saves is one the viewer reads exactly as shown here.</p>")
                .arg(QCoreApplication::applicationVersion()));
    });
    add(help, tr("About &Qt"), "actionAboutQt", {}, [] { QApplication::aboutQt(); });
    presentBarMenus(menuBar());
    updateRecentMenu();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The Edit menu's keys, whichever the desktop binds besides those it names.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        const auto editMenuKey = [this, &pressed](const char* name) {
            const auto* action = findChild<QAction*>(QLatin1String(name));
            return action && action->shortcuts().contains(pressed);
        };
        if (editMenuKey("actionUndo") || editMenuKey("actionRedo")) {
            event->ignore(); // leaves the keys to the Edit menu
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString EditorWindow::displayName() const
{
    return document_.fileName().isEmpty() ? tr("Untitled")
                                          : displayFileName(QFileInfo(document_.fileName()).fileName());
}

void EditorWindow::updateTitle()
{
    // "[*]" is where Qt shows the mark of unsaved changes; a literal one in a name is doubled.
    QString name = displayName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - ") + kProgramName);
    setWindowModified(document_.isModified());
}

void EditorWindow::updateStatus()
{
    const int current = grid_->currentCell();
    QString text = cellName(document_.cell(current), current);
    if (!text.contains(placeName(current)))
        text += QStringLiteral(", ") + placeName(current);
    const qsizetype count = grid_->selection().size();
    if (count > 1)
        text += tr("; %n cells selected", nullptr, int(count));
    status_->setText(text);
}

void EditorWindow::announceSelection()
{
    // Said when the author grows or drops a selection of several cells from the grid; a move from one
    // cell to the next is said by the cell itself.
    const qsizetype count = grid_->selection().size();
    if (count == announcedSelection_)
        return;
    const bool said = grid_->hasFocus() && (count > 1 || announcedSelection_ > 1);
    announcedSelection_ = count;
    if (said)
        announcer_->announce(tr("%n cells selected", nullptr, int(count)));
}

void EditorWindow::showAllCells()
{
    for (int i = 1; i <= kCellCount; ++i)
        grid_->showCell(i, document_.cell(i));
    updateStatus();
}

ColourByDialog* EditorWindow::colourByProperty()
{
    if (colourBy_)
        return colourBy_;
    auto* dialog = new ColourByDialog(dialogs_, document_.table(), this);
    colourBy_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ColourByDialog::resultChanged, this, [this, dialog] { showPreview(dialog->result().table); });
    connect(dialog, &QDialog::accepted, this, [this, dialog] { applyColouring(dialog->result().table); });
    // Back to the table as it is: coloured, or as it was before.
    connect(dialog, &QDialog::finished, this, [this] { showAllCells(); });
    // The dialog colours the table it was opened on; a table read afresh is not that one.
    connect(&document_, &EditorDocument::tableReplaced, dialog, &QDialog::reject);
    showPreview(dialog->result().table);
    // Beside the grid, not over it: the grid is the preview. On a screen too narrow for both, as far
    // right as the screen allows.
    dialog->adjustSize();
    const QRect free = screen()->availableGeometry();
    const QPoint besideGrid = grid_->mapToGlobal(QPoint(grid_->width() + kDialogGap, 0));
    dialog->move(std::clamp(besideGrid.x(), free.left(),
                     std::max(free.left(), free.right() - dialog->width() - kFrameAllowance.width())),
        std::clamp(besideGrid.y(), free.top(),
            std::max(free.top(), free.bottom() - dialog->height() - kFrameAllowance.height())));
    dialog->open();
    return dialog;
}

void EditorWindow::showPreview(const TableSource& table)
{
    for (int i = 1; i <= kCellCount; ++i)
        grid_->showCell(i, table.cells(i));
}

void EditorWindow::applyColouring(const TableSource& coloured)
{
    QList<int> cells;
    QList<CellContent> contents;
    for (int i = 1; i <= kCellCount; ++i) {
        const CellContent next { coloured.cells(i), coloured.symbolPayload(i) };
        if (next != document_.content(i)) {
            cells << i;
            contents << next;
        }
    }
    if (auto why = document_.replaceCells(cells, contents, tr("Colour by Property")))
        dialogs_.showError(this, tr("Colour by Property"), *why);
}

bool EditorWindow::maybeSave()
{
    if (!document_.isModified())
        return true;
    switch (dialogs_.askToSave(this, displayName())) {
    case SaveChoice::Save:
        return save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave()) {
        recovery_.remove(); // saved or discarded
        event->accept();
    } else {
        event->ignore();
    }
}

bool EditorWindow::newTable()
{
    if (!maybeSave())
        return false;
    if (!galleryFolder_)
        galleryFolder_ = galleryFolder(galleryCandidates(QCoreApplication::applicationDirPath()));
    const NewStart start = dialogs_.askNewTable(this, galleryTables(*galleryFolder_));
    switch (start.choice) {
    case NewChoice::PeriodicTable:
        startTable(EditorDocument::bundledTable());
        return true;
    case NewChoice::SymbolsOnly:
        startTable(symbolsOnlyTable(EditorDocument::bundledTable()));
        return true;
    case NewChoice::Blank:
        startTable(hiddenTable());
        return true;
    case NewChoice::Gallery:
        try {
            startTable(EditorDocument::readFile(start.galleryTable));
        } catch (const Failure& f) {
            showOpenFailure(start.galleryTable, f.message());
            return false;
        }
        return true;
    case NewChoice::Cancel:
        break;
    }
    return false;
}

void EditorWindow::startTable(TableSource table)
{
    // Made by the person at the keyboard, today.
    const std::optional<AccountEntry> account = currentAccount();
    const QString author
        = storableAuthor(accountFullName(account), account ? QString::fromLocal8Bit(account->login) : QString());
    table.infoRecord(3) = newByLine(table.infoRecord(3), author, QDate::currentDate(), QLocale::system());
    document_.newTable(table);
}

bool EditorWindow::open()
{
    if (!maybeSave())
        return false;
    const QString folder = document_.fileName().isEmpty() ? QString() : QFileInfo(document_.fileName()).path();
    const QString path = dialogs_.openFileName(this, folder);
    return !path.isEmpty() && openFile(path);
}

bool EditorWindow::openFile(const QString& path)
{
    try {
        document_.open(path);
    } catch (const Failure& failure) {
        showOpenFailure(path, failure.message());
        return false;
    }
    addRecent(document_.fileName());
    return true;
}

void EditorWindow::showOpenFailure(const QString& path, const QString& why)
{
    dialogs_.showError(this, tr("Open Table"), tr("\"%1\" cannot be opened:\n\n%2").arg(displayFileName(path), why));
}

bool EditorWindow::save()
{
    const QString name = document_.fileName();
    if (name.isEmpty() || isSource(name) || !folderIsThere(name))
        return saveAs();
    if (document_.changedOnDisk()) {
        switch (dialogs_.askOverwrite(this, displayName())) {
        case OverwriteChoice::Overwrite:
            break;
        case OverwriteChoice::SaveAs:
            return saveAs();
        case OverwriteChoice::Cancel:
            return false;
        }
    }
    return writeTo(name);
}

bool EditorWindow::saveAs()
{
    QString suggested = QStringLiteral("Untitled.tbf");
    if (!document_.fileName().isEmpty()) {
        const QFileInfo info(document_.fileName());
        const QString name = info.completeBaseName() + QStringLiteral(".tbf");
        // A name whose folder is not known is offered alone, in the dialog's own folder.
        suggested = info.isAbsolute() ? info.dir().filePath(name) : name;
    }
    const QString path = dialogs_.saveFileName(this, suggested);
    return !path.isEmpty() && writeTo(path);
}

bool EditorWindow::writeTo(const QString& path)
{
    try {
        document_.save(path);
    } catch (const Failure& failure) {
        dialogs_.showError(
            this, tr("Save Table"), tr("\"%1\" cannot be saved:\n\n%2").arg(displayFileName(path), failure.message()));
        return false;
    }
    addRecent(document_.fileName());
    announcer_->announce(tr("Saved %1").arg(displayName()));
    return true;
}

void EditorWindow::watchDisk()
{
    diskCheck_.setSingleShot(true);
    diskCheck_.setInterval(kDiskSettleMs);
    connect(&diskCheck_, &QTimer::timeout, this, &EditorWindow::checkDisk);
    connect(&diskWatch_, &FileWatch::changed, &diskCheck_, qOverload<>(&QTimer::start));
    connect(&document_, &EditorDocument::fileNameChanged, this, [this] { diskWatch_.watch(document_.fileName()); });
}

void EditorWindow::checkDisk()
{
    // One question at a time: while another window is modal (a file dialog, a box), ask after it.
    if (askingAboutDisk_ || QApplication::activeModalWidget()) {
        diskCheck_.start();
        return;
    }
    const FileStamp now = FileStamp::of(document_.fileName());
    // Gone: nothing to reload, and Save writes it again. The same as this editor last read or wrote it,
    // or a change already offered: nothing new.
    if (!now.exists || now == document_.diskStamp() || now == diskSeen_)
        return;
    diskSeen_ = now;
    askingAboutDisk_ = true;
    const DiskChangeChoice choice = dialogs_.askReload(this, displayName(), document_.isModified());
    askingAboutDisk_ = false;
    if (choice != DiskChangeChoice::Reload)
        return; // kept: Save asks before it writes over the other version
    try {
        document_.reload();
    } catch (const Failure& failure) {
        dialogs_.showError(this, tr("Reload"),
            tr("\"%1\" cannot be read again, and the table stays as it is:\n\n%2")
                .arg(displayFileName(document_.fileName()), failure.message()));
    }
}

bool EditorWindow::showInViewer()
{
    const QString name = QFileInfo(displayName()).completeBaseName() + QStringLiteral(".tbf");
    try {
        editor::showInViewer(viewerProgram(viewerFolder_), document_.bytes(), name);
    } catch (const Failure& failure) {
        dialogs_.showError(this, tr("Show in Viewer"), failure.message());
        return false;
    }
    return true;
}

void EditorWindow::addRecent(const QString& path)
{
    QSettings settings;
    // Names are kept as their bytes, whatever their encoding.
    QVariantList recent = settings.value(kRecentKey).toList();
    const QByteArray bytes = encodeFileName(absoluteFileName(path));
    recent.removeAll(bytes);
    recent.prepend(bytes);
    while (recent.size() > kRecentFiles)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
    updateRecentMenu();
}

void EditorWindow::updateRecentMenu()
{
    recentMenu_->clear();
    const QVariantList recent = QSettings().value(kRecentKey).toList();
    int n = 0;
    for (const QVariant& entry : recent) {
        const QString path = decodeFileName(entry.toByteArray());
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(++n).arg(displayFileName(path).replace(u'&', QStringLiteral("&&"))));
        action->setObjectName(QStringLiteral("actionRecent_%1").arg(n));
        connect(action, &QAction::triggered, this, [this, path] {
            if (maybeSave())
                openFile(path);
        });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

} // namespace tabulo::editor
