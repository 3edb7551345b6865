// The Recover box: at start, each copy that an editor no longer running left is offered (Recover,
// Discard, or kept for the next start), in Qt's message box.

#include "announcer.h"
#include "editor_dialogs.h"
#include "editor_window.h"
#include "file_name.h"

#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace tabulo::editor {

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

RecoverChoice QtEditorDialogs::askRecover(
    QWidget* parent, const QString& name, const QString& folder, const QDateTime& changed)
{
    // The copy keeps UTC; the user's clock shows local time, which needs no zone's name beside it.
    const QDateTime local = changed.toLocalTime();
    const QString day = QLocale().toString(local.date(), QLocale::LongFormat);
    const QString time = QLocale().toString(local.time(), QLocale::ShortFormat);
    QMessageBox box(QMessageBox::Question, tr("Recover Table"),
        folder.isEmpty() ? tr("The editor ended before \"%1\" was saved. Its changes were kept, as they were on %2 "
                              "at %3.")
                               .arg(name, day, time)
                         : tr("The editor ended before \"%1\" in the folder %2 was saved. Its changes were kept, as "
                              "they were on %3 at %4.")
                               .arg(name, folder, day, time),
        QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("askRecover"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Recover opens the table with every change, not yet saved. Discard "
                              "throws the changes away."));
    QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == recover)
        return RecoverChoice::Recover;
    if (box.clickedButton() == discard)
        return RecoverChoice::Discard;
    return RecoverChoice::Later; // closed: asked again at the next start
}

} // namespace tabulo::editor
