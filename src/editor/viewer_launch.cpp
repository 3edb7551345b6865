/*
 * Finds the viewer program and starts it on a temporary copy of a table. showInViewer writes the
 * bytes into a fresh folder under the temporary folder and starts a detached shell that runs the
 * viewer and deletes that folder afterwards; the editor gives the folder up only once the shell
 * has started.
 */
#include "viewer_launch.h"

#include "failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tabulo::editor {

namespace {
    const QString kViewerName = QStringLiteral("tabuloscope");
    const QString kInstalledFolder = QStringLiteral("/usr/lib/tabuloscope");

    bool runnable(const QString& path)
    {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    }
} // namespace

QString viewerProgram(const QString& programFolder)
{
    // The program's own folder comes before the installed one; a path is taken only when it is a
    // regular file with execute permission.
    for (const QString& folder : { programFolder, kInstalledFolder }) {
        const QString path = QDir(folder).absoluteFilePath(kViewerName);
        if (runnable(path))
            return path;
    }
    return QString();
}

QString showInViewer(const QString& viewer, const QByteArray& bytes, const QString& name)
{
    if (viewer.isEmpty())
        throw Failure(QCoreApplication::translate("tabulo::editor::ViewerLaunch", "The viewer, %1, is not installed.")
                          .arg(kViewerName));
    QTemporaryDir dir(QDir::temp().absoluteFilePath(QStringLiteral("tabuloscope-editor-XXXXXX")));
    if (!dir.isValid())
        throw Failure(QCoreApplication::translate("tabulo::editor::ViewerLaunch", "No temporary copy could be made: %1")
                          .arg(dir.errorString()));
    // A plain name keeps the copy's path safe to hand on, whatever the table's own name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9 ._()+-]{1,100}$"));
    // A name with a slash, a character outside the set or over 100 characters falls back to
    // "table.tbf": "Iron/Salt.tbf" becomes "table.tbf".
    const QString fileName = plain.match(name).hasMatch() ? name : QStringLiteral("table.tbf");
    const QString copy = dir.filePath(fileName);
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Failure(QCoreApplication::translate("tabulo::editor::ViewerLaunch", "No temporary copy could be made: %1")
                          .arg(file.errorString()));
    file.close();
    // The shell waits for the viewer, then removes the copy, whether or not the editor is still running.
    const QString script = QStringLiteral("\"$0\" \"$1\"; rm -rf -- \"$2\"");
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script, viewer, copy, dir.path() }))
        throw Failure(QCoreApplication::translate("tabulo::editor::ViewerLaunch", "The viewer %1 could not be started.")
                          .arg(viewer));
    // Before this line a throw lets QTemporaryDir delete the folder; after a successful start the
    // shell removes it.
    dir.setAutoRemove(false);
    return copy;
}

} // namespace tabulo::editor
