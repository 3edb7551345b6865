#include "file_dialog.h"

#include "failure.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace tabulo {

const QStringList& QtFileDialogService::nameFilters()
{
    static const QStringList filters {
        QStringLiteral("Tabulocraftor Files (*.tbf)"),
        QStringLiteral("All Files (*.*)"),
    };
    return filters;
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

QString QtFileDialogService::showOpen()
{
    QFileDialog dialog(parent_);
    configureOpenDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        throw Failure(QStringLiteral("the open-file dialog was cancelled"));
    return dialog.selectedFiles().constFirst();
}

} // namespace tabulo
