// The editor window's recovery copy, and its Export, Print and Print Preview.

#include "editor_dialogs.h"
#include "editor_window.h"

#include "announcer.h"
#include "file_name.h"
#include "menu_keys.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QUndoStack>

namespace tabulo::editor {

namespace {
    // A change reaches the recovery copy within two seconds, however fast the typing goes on.
    constexpr int kRecoveryDelayMs = 1000;
} // namespace

void EditorWindow::createOutputActions(QMenu* file, QAction* before)
{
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

void EditorWindow::keepRecovery()
{
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(kRecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &EditorWindow::updateRecovery);
    // Tied to the timer, which goes before the document does: the undo stack signals as it is destroyed.
    QTimer* timer = &recoveryTimer_;
    // Not restarted by each change: the first one of a burst sets when the copy is written.
    connect(document_.undoStack(), &QUndoStack::indexChanged, timer, [timer] {
        if (!timer->isActive())
            timer->start();
    });
    // Saved, or back where it was saved, or replaced: nothing to recover.
    connect(document_.undoStack(), &QUndoStack::cleanChanged, timer, [this](bool clean) {
        if (clean)
            updateRecovery();
    });
    connect(&document_, &EditorDocument::tableReplaced, timer, [this] { updateRecovery(); });
    connect(&document_, &EditorDocument::fileNameChanged, timer, [this] { updateRecovery(); });
}

void EditorWindow::updateRecovery()
{
    recoveryTimer_.stop();
    if (!document_.isModified()) {
        recovery_.remove();
        return;
    }
    if (!recovery_.write(document_.table(), document_.fileName(), document_.isNewTable(), document_.diskStamp()))
        statusBar()->showMessage(tr("The recovery copy cannot be written: ") + recovery_.errorString());
}

bool EditorWindow::offerRecovery()
{
    LeftRecoveries left;
    bool recovered = false;
    for (const QString& path : left.paths()) {
        if (recovered)
            break; // one window holds one table; the rest wait for the next start, still kept
        RecoveredTable kept;
        try {
            kept = LeftRecoveries::read(path);
            if (auto why = EditorDocument::refusal(kept.table))
                throw authoring::SourceFailure(QString(), *why);
        } catch (const FileFailure& failure) {
            // Not the copy's fault (a permission, a failing disk): it may well read at the next start.
            dialogs_.showError(this, tr("Recover Table"),
                tr("A recovery copy cannot be read:\n\n%1\n\nIt is kept, and offered again at the next start.")
                    .arg(failure.message()));
            continue;
        } catch (const Failure& failure) {
            const QString aside = left.setAside(path);
            dialogs_.showError(this, tr("Recover Table"),
                tr("A recovery copy is damaged and cannot be opened:\n\n%1\n\n%2")
                    .arg(failure.message(),
                        aside.isEmpty() ? tr("It is left at %1.").arg(displayFileName(path))
                                        : tr("It is set aside as %1.").arg(displayFileName(aside))));
            continue;
        }
        const QFileInfo file(kept.fileName);
        const QString name = kept.fileName.isEmpty() ? tr("Untitled") : displayFileName(file.fileName());
        // A name from the root shows where the table will be saved; an old copy's relative one cannot.
        const QString folder = file.isAbsolute() ? displayFileName(file.path()) : QString();
        switch (dialogs_.askRecover(this, name, folder, kept.written)) {
        case RecoverChoice::Recover:
            if (!maybeSave())
                return false;
            document_.recoverTable(kept.table, kept.fileName, kept.newTable, kept.onDisk);
            announcer_->announce(tr("Recovered %1").arg(name));
            // Kept again at once, now as this editor's own copy.
            updateRecovery();
            left.discard(path);
            recovered = true;
            break;
        case RecoverChoice::Discard:
            left.discard(path);
            break;
        case RecoverChoice::Later:
            break;
        }
    }
    return recovered;
}

bool EditorWindow::exportTable()
{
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
        lastExport_ = *request;
        // As Save As does: an existing file is replaced only when the user says so; otherwise back to
        // the dialog, for another name.
        if (!authoring::FileStamp::of(request->path).exists
            || dialogs_.askReplace(this, displayFileName(request->path)))
            break;
    }
    try {
        writeExport(document_.table(), *request);
    } catch (const Failure& failure) {
        dialogs_.showError(this, tr("Export"),
            tr("\"%1\" cannot be written:\n\n%2").arg(displayFileName(request->path), failure.message()));
        return false;
    }
    statusBar()->showMessage(tr("Exported %1").arg(displayFileName(request->path)), 5000);
    return true;
}

void EditorWindow::printTo(QPrinter& printer, const print::RenderOptions& options)
{
    try {
        printTable(document_.table(), printer, options);
    } catch (const Failure& failure) {
        dialogs_.showError(this, tr("Print"), failure.message());
    }
}

bool EditorWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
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
    dialogs_.showPreview(
        this, printer, options, [this](QPrinter& target, const print::RenderOptions& o) { printTo(target, o); });
}

} // namespace tabulo::editor
