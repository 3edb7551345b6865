#include "editor_dialogs.h"

#include "file_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tabulo::editor {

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

void QtEditorDialogs::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tabulo::editor
