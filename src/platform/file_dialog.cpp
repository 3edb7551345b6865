#include "file_dialog.h"

#include "failure.h"
#include "file_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <dirent.h>
#include <sys/stat.h>

namespace tabulo {

QStringList QtFileDialogService::nameFilters()
{
    return {
        QCoreApplication::translate("FileDialog", "Tabulocraftor Files (*.tbf)"),
        QCoreApplication::translate("FileDialog", "All Files (*.*)"),
    };
}

void configureOpenDialog(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog: its name filters can ignore case, so "DEFAULT.TBF" shows under "*.tbf".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter((dialog.filter() | QDir::AllEntries | QDir::AllDirs) & ~QDir::CaseSensitive);
    dialog.setNameFilters(QtFileDialogService::nameFilters());
    // "All Files (*.*)" reads as users know it, but must show names without a dot as well; Qt would
    // take "*.*" literally, so the model gets "*" once the dialog has applied the filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        if (filter != QtFileDialogService::nameFilters().at(1))
            return;
        if (auto* model = dialog.findChild<QFileSystemModel*>())
            model->setNameFilters({ QStringLiteral("*") });
    });
}

namespace {

    bool exists(const QString& path)
    {
        struct stat st { };
        return ::lstat(encodeFileName(path).constData(), &st) == 0;
    }

    // The one entry of `folder` that Qt shows as `shown`, or the empty text.
    QString entryShownAs(const QString& folder, const QString& shown)
    {
        DIR* dir = ::opendir(encodeFileName(folder.isEmpty() ? QStringLiteral("/") : folder).constData());
        if (!dir)
            return {};
        QString found;
        int matches = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray bytes(entry->d_name);
            if (QFile::decodeName(bytes) == shown) {
                found = decodeFileName(bytes);
                ++matches;
            }
        }
        ::closedir(dir);
        return matches == 1 ? found : QString();
    }

} // namespace

QString recoverFileName(const QString& shown)
{
    if (!shown.startsWith(QLatin1Char('/')) || exists(shown))
        return shown;
    QString path;
    for (const QString& part : shown.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString next = path + QLatin1Char('/') + part;
        if (!exists(next)) {
            const QString entry = entryShownAs(path, part);
            if (entry.isEmpty())
                return shown;
            next = path + QLatin1Char('/') + entry;
        }
        path = next;
    }
    return path;
}

QString QtFileDialogService::showOpen(QWidget* parent)
{
    QFileDialog dialog(parent);
    configureOpenDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        throw Failure(QStringLiteral("the open-file dialog was cancelled"));
    return recoverFileName(dialog.selectedFiles().constFirst());
}

} // namespace tabulo
