#include "editor_dialogs.h"

#include "file_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tabulo::editor {

void EditorDialogs::beep() { QApplication::beep(); }

SaveChoice QtEditorDialogs::askToSave(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tabuloscope Editor"),
        tr("Save the changes to \"%1\" before closing it?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("askToSave"));
    box.setInformativeText(tr("Changes that are not saved will be lost."));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

NewChoice QtEditorDialogs::askNewTable(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, tr("New Table"),
        tr("Start the new table from the periodic table, or from a blank table?"), QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("askNewTable"));
    QPushButton* periodic = box.addButton(tr("&Periodic Table"), QMessageBox::AcceptRole);
    QPushButton* blank = box.addButton(tr("&Blank Table"), QMessageBox::AcceptRole);
    box.setDefaultButton(periodic);
    box.exec();
    if (box.clickedButton() == periodic)
        return NewChoice::PeriodicTable;
    if (box.clickedButton() == blank)
        return NewChoice::Blank;
    return NewChoice::Cancel;
}

QString QtEditorDialogs::openFileName(QWidget* parent, const QString& folder)
{
    const QString name = QFileDialog::getOpenFileName(parent, tr("Open Table"), folder,
        tr("Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv "
           "*.CSV);;JSON sources (*.json *.JSON);;All files (*)"));
    return name.isEmpty() ? name : recoverFileName(name);
}

QString QtEditorDialogs::saveFileName(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, tr("Save Table As"), suggested, tr("TBF files (*.tbf *.TBF)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tbf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return recoverFileName(dialog.selectedFiles().constFirst());
}

std::optional<QColor> QtEditorDialogs::chooseColor(QWidget* parent, const QColor& initial, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

OverwriteChoice QtEditorDialogs::askOverwrite(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Warning, tr("Save Table"),
        tr("\"%1\" has changed on disk since it was opened or last saved, perhaps in another editor.").arg(name),
        QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("askOverwrite"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Overwrite replaces that version with this one. Save As keeps both."));
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(tr("Save &As..."), QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return OverwriteChoice::Overwrite;
    if (box.clickedButton() == saveAs)
        return OverwriteChoice::SaveAs;
    return OverwriteChoice::Cancel;
}

DiskChangeChoice QtEditorDialogs::askReload(QWidget* parent, const QString& name, bool modified)
{
    QMessageBox box(QMessageBox::Question, tr("File Changed"),
        tr("\"%1\" has changed on disk, perhaps in another editor.").arg(name), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("askReload"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(modified ? tr("Reload shows the file as it is now; Undo brings back your changes, "
                                         "which are not saved. Keep My Version leaves the table as it is here.")
                                    : tr("Reload shows the file as it is now. Keep My Version leaves the table "
                                         "as it is here."));
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Keep My Version"), QMessageBox::RejectRole);
    box.setDefaultButton(modified ? keep : reload);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == reload ? DiskChangeChoice::Reload : DiskChangeChoice::Keep;
}

bool QtEditorDialogs::askReplace(QWidget* parent, const QString& name)
{
    QMessageBox box(
        QMessageBox::Warning, tr("Replace File"), tr("\"%1\" already exists.").arg(name), QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("askReplace"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Replace it? What it holds now will be lost."));
    QPushButton* replace = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == replace;
}

void QtEditorDialogs::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tabulo::editor
