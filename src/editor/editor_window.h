#pragma once

// The editor's main window: the grid, the cell panel and the by-line, the File, Edit, Table and Help menus,
// the title with its unsaved-changes mark, recent files, and Show in Viewer.

#include "editor_document.h"
#include "file_watch.h"
#include "recovery_file.h"
#include "table_output.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <optional>

class QLabel;
class QMenu;

namespace tabulo {
class Announcer;
}

namespace tabulo::editor {

class ByLinePanel;
class CellPanel;
class ColourByDialog;
class EditorDialogs;
class EditorGrid;
class ProblemsPanel;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kProgramName = QStringLiteral("Tabuloscope Editor");

    // Starts with a new table from the periodic table, made by the user today.
    explicit EditorWindow(EditorDialogs& dialogs, QWidget* parent = nullptr);
    // Starts with `file` open: the periodic table is read only when the file cannot be opened, whose
    // box then comes up over the shown window.
    EditorWindow(EditorDialogs& dialogs, const QString& file, QWidget* parent = nullptr);

    EditorDocument& document() { return document_; }
    EditorGrid* grid() const { return grid_; }
    CellPanel* cellPanel() const { return cellPanel_; }
    ByLinePanel* byLinePanel() const { return byLinePanel_; }
    ProblemsPanel* problemsPanel() const { return problems_; }
    // What screen readers are told once, besides what has the focus: a refused edit, a save, a
    // recovered table, a grown selection.
    Announcer* announcer() const { return announcer_; }
    // Where Show in Viewer looks for the viewer first: the program's own folder unless a test says.
    void setViewerFolder(const QString& folder) { viewerFolder_ = folder; }
    // Where New finds the gallery's tables: galleryCandidates() of the program's folder unless a test says.
    void setGalleryFolder(const QString& folder) { galleryFolder_ = folder; }

    // Each returns whether it went through; a refusal or a failure has shown its box.
    bool openFile(const QString& path);
    bool newTable(); // asks what to start from, after Save/Discard/Cancel
    bool open(); // asks for a file, after Save/Discard/Cancel
    // Save turns into Save As for a new table, a source, and a file whose folder is gone or not known
    // (a recovery copy of the first form); over a file changed on disk since, it asks first.
    bool save();
    bool saveAs();
    bool showInViewer();
    // Save / Discard / Cancel when there are unsaved changes; whether to go on.
    bool maybeSave();

    // Bulk edits on the selected cells (editor_window_bulk.cpp); each is one undo step, and a refusal
    // shows its box and changes nothing.
    void copyCells();
    bool cutCells();
    bool pasteCells();
    void selectSimilar();
    // Every cell hidden or shown, and setting the properties window, as a selected cell is and does.
    void selectSameKind();
    bool moveCells(const QList<int>& from, const QList<int>& to);

    // Table > Colour by Property: opens the dialog over the window and returns it. The grid previews each
    // choice; OK colours the table as one undo step, Cancel leaves it as it was.
    ColourByDialog* colourByProperty();

    // Offers each table that editors which ended without saving left behind: Recover or Discard. A
    // damaged one is reported and set aside; one that cannot be read is reported and kept for the next
    // start. Whether a table was recovered.
    bool offerRecovery();
    // This editor's recovery copy; its path is empty while none has been written.
    const RecoveryFile& recoveryFile() const { return recovery_; }
    // Export, Print and Print Preview; each returns whether it went through.
    bool exportTable();
    bool print();
    void printPreview();
    void printTo(QPrinter& printer, const print::RenderOptions& options);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts a new table from `table`, its by-line naming the user and today.
    void startTable(TableSource table);
    void showOpenFailure(const QString& path, const QString& why);
    void createMenus();
    // Select Column and Row, Cut, Copy, Paste, Select Similar and Same Kind, moves, the Problems list
    void createBulkEditing(QMenu* edit);
    void createOutputActions(QMenu* file, QAction* before);
    void keepRecovery();
    void updateRecovery();
    void watchDisk();
    void checkDisk();
    void updateTitle();
    void updateStatus();
    void announceSelection();
    void showAllCells();
    void showPreview(const TableSource& table);
    void applyColouring(const TableSource& coloured);
    void addRecent(const QString& path);
    void updateRecentMenu();
    bool writeTo(const QString& path);
    QString displayName() const;

    EditorDialogs& dialogs_;
    EditorDocument document_;
    EditorGrid* grid_ = nullptr;
    CellPanel* cellPanel_ = nullptr;
    ByLinePanel* byLinePanel_ = nullptr;
    QLabel* status_ = nullptr;
    Announcer* announcer_ = nullptr;
    qsizetype announcedSelection_ = 1; // the selection's size the reader last heard of
    QMenu* recentMenu_ = nullptr;
    ProblemsPanel* problems_ = nullptr;
    QString viewerFolder_;
    std::optional<QString> galleryFolder_;
    QPointer<ColourByDialog> colourBy_;
    RecoveryFile recovery_;
    QTimer recoveryTimer_;
    FileWatch diskWatch_;
    QTimer diskCheck_; // a burst of changes (a save is several) is looked at once
    FileStamp diskSeen_; // the change on disk last offered: asked about once
    bool askingAboutDisk_ = false;
    ExportRequest lastExport_;
};

} // namespace tabulo::editor
