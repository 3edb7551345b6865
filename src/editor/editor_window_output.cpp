// The editor window's Export, Print and Print Preview.

#include "editor_dialogs.h"
#include "editor_window.h"
#include "file_name.h"
#include "menu_keys.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>

namespace tabulo::editor {

void EditorWindow::createOutputActions(QMenu* file, QAction* before)
{
    // Each action goes into File just before `before`, in call order, so Export, Print Preview and
    // Print come out in that order, with the separator between Print and `before`.
    const auto add
        = [this, file, before](const QString& text, const char* name, const QList<QKeySequence>& keys, auto slot) {
              auto* action = new QAction(text, file);
              action->setObjectName(QLatin1String(name));
              action->setShortcuts(keys);
              connect(action, &QAction::triggered, this, slot);
              file->insertAction(before, action);
          };
    add(tr("&Export..."), "actionExport", { Qt::CTRL | Qt::SHIFT | Qt::Key_E }, [this] { exportTable(); });
    add(tr("Print Previe&w..."), "actionPrintPreview", {}, [this] { printPreview(); });
    add(tr("&Print..."), "actionPrint", menuKeys(Qt::CTRL | Qt::Key_P, QKeySequence::Print), [this] { print(); });
    file->insertSeparator(before);
}

bool EditorWindow::exportTable()
{
    // The first export suggests a PDF beside the open file, named from its base name, or
    // "Untitled.pdf" in the home folder for a table never saved. For example, "/t/elements.tab"
    // gives "/t/elements.pdf".
    if (lastExport_.path.isEmpty()) {
        const QFileInfo info(
            document_.fileName().isEmpty() ? QDir::home().filePath(QStringLiteral("Untitled")) : document_.fileName());
        lastExport_.path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    }
    std::optional<ExportRequest> request;
    for (;;) {
        request = dialogs_.askExport(this, lastExport_);
        if (!request)
            return false;
        // This is kept even when the user then declines to replace, so the dialog reopens with
        // their latest choices, and the next export starts from them too.
        lastExport_ = *request;
        // As Save As does: an existing file is replaced only when the user says so; otherwise back to
        // the dialog, for another name.
        if (!authoring::FileStamp::of(request->path).exists
            || dialogs_.askReplace(this, displayFileName(request->path)))
            break;
    }
    try {
        // A Failure thrown while writing is turned into an error box, and the export reports
        // false.
        writeExport(document_.table(), *request);
    } catch (const Failure& failure) {
        dialogs_.showError(this, tr("Export"),
            tr("\"%1\" cannot be written:\n\n%2").arg(displayFileName(request->path), failure.message()));
        return false;
    }
    // The message clears itself after 5000 ms.
    statusBar()->showMessage(tr("Exported %1").arg(displayFileName(request->path)), 5000);
    return true;
}

void EditorWindow::printTo(QPrinter& printer, const print::RenderOptions& options)
{
    try {
        // printTo returns nothing, so print() reports success once the dialog is accepted, even
        // when a Failure is shown here.
        printTable(document_.table(), printer, options);
    } catch (const Failure& failure) {
        dialogs_.showError(this, tr("Print"), failure.message());
    }
}

bool EditorWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The page layout and render options come from the last export. The options are a local copy,
    // so changes made in the print dialog are not stored back.
    printer.setPageLayout(lastExport_.page.layout());
    printer.setDocName(displayName());
    print::RenderOptions options = lastExport_.page.render;
    if (!dialogs_.askPrint(this, printer, options))
        return false;
    printTo(printer, options);
    return true;
}

void EditorWindow::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(lastExport_.page.layout());
    printer.setDocName(displayName());
    print::RenderOptions options = lastExport_.page.render;
    // The preview draws through printTo with whatever printer and options it passes, so a failure
    // there shows the same Print box.
    dialogs_.showPreview(
        this, printer, options, [this](QPrinter& target, const print::RenderOptions& o) { printTo(target, o); });
}

} // namespace tabulo::editor
