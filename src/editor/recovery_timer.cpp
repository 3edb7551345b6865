// The editor window's recovery copy, kept while the table has unsaved changes: written a moment after
// a change (kRecoveryDelayMs, recovery_file.h), removed once there is nothing to recover.

#include "editor_window.h"

#include <QStatusBar>
#include <QUndoStack>

namespace tabulo::editor {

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

} // namespace tabulo::editor
