#pragma once

// The questions the editor asks, behind an interface so that tests answer them.

#include "table_output.h"
#include "table_starts.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace tabulo::editor {

enum class SaveChoice { Save, Discard, Cancel };
// What New starts from: the bundled periodic table, its layout with the symbols alone, every cell hidden,
// or a table of the gallery.
enum class NewChoice { PeriodicTable, SymbolsOnly, Blank, Gallery, Cancel };
struct NewStart {
    NewStart(NewChoice choice = NewChoice::Cancel, QString galleryTable = {}) // NOLINT: a choice is a start
        : choice(choice)
        , galleryTable(std::move(galleryTable))
    {
    }
    NewChoice choice;
    QString galleryTable; // the gallery table's path, for NewChoice::Gallery
};
enum class RecoverChoice { Recover, Discard, Later };
enum class OverwriteChoice { Overwrite, SaveAs, Cancel };
enum class DiskChangeChoice { Reload, Keep };

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // "Save the changes to NAME?" with Save, Discard and Cancel.
    virtual SaveChoice askToSave(QWidget* parent, const QString& name) = 0;
    // The starts, with the gallery's tables among them when there are any.
    virtual NewStart askNewTable(QWidget* parent, const QList<GalleryTable>& gallery) = 0;
    // A file to open, or an empty name when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& folder) = 0;
    // A name to save under, or an empty name when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& suggested) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title) = 0;
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;

    // A table the editor kept when it last ended without saving it: its file's name, the folder that
    // holds it (empty for a new table, or for a copy that does not say), and when it last changed.
    // Unanswered, the table is kept for later.
    virtual RecoverChoice askRecover(
        QWidget*, const QString& /*name*/, const QString& /*folder*/, const QDateTime& /*changed*/)
    {
        return RecoverChoice::Later;
    }
    // Save, when the file has changed on disk since the editor read or wrote it (another editor saved
    // it): Overwrite, Save As or Cancel. Unanswered, nothing is written.
    virtual OverwriteChoice askOverwrite(QWidget*, const QString& /*name*/) { return OverwriteChoice::Cancel; }
    // The open file has changed on disk: Reload it, or Keep My Version. With unsaved changes Reload is
    // a step that Undo takes back. Unanswered, the table stays as it is.
    virtual DiskChangeChoice askReload(QWidget*, const QString& /*name*/, bool /*modified*/)
    {
        return DiskChangeChoice::Keep;
    }
    // What to export and where, starting from `request`; nothing when cancelled.
    virtual std::optional<ExportRequest> askExport(QWidget*, const ExportRequest&) { return std::nullopt; }
    // The file chosen to write exists: whether to replace it. Unanswered, it is left as it is.
    virtual bool askReplace(QWidget*, const QString& /*name*/) { return false; }
    // Sets up the printer (Qt's print dialog) and the drawing options; whether to print.
    virtual bool askPrint(QWidget*, QPrinter&, print::RenderOptions&) { return false; }
    // Shows the page as `paint` draws it, until the user closes the preview or prints from it.
    using PaintPage = std::function<void(QPrinter&, const print::RenderOptions&)>;
    virtual void showPreview(QWidget*, QPrinter&, print::RenderOptions&, const PaintPage&) { }
    // A key or a text that was not taken: the desktop's beep.
    virtual void beep();
};

// Qt's own boxes and dialogs.
class QtEditorDialogs : public EditorDialogs {
    Q_DECLARE_TR_FUNCTIONS(tabulo::editor::QtEditorDialogs)

public:
    SaveChoice askToSave(QWidget* parent, const QString& name) override;
    NewStart askNewTable(QWidget* parent, const QList<GalleryTable>& gallery) override;
    QString openFileName(QWidget* parent, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& suggested) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    RecoverChoice askRecover(
        QWidget* parent, const QString& name, const QString& folder, const QDateTime& changed) override;
    OverwriteChoice askOverwrite(QWidget* parent, const QString& name) override;
    DiskChangeChoice askReload(QWidget* parent, const QString& name, bool modified) override;
    std::optional<ExportRequest> askExport(QWidget* parent, const ExportRequest& request) override;
    bool askReplace(QWidget* parent, const QString& name) override;
    bool askPrint(QWidget* parent, QPrinter& printer, print::RenderOptions& options) override;
    void showPreview(
        QWidget* parent, QPrinter& printer, print::RenderOptions& options, const PaintPage& paint) override;
};

} // namespace tabulo::editor
