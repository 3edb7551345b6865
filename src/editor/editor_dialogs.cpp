/*
 * Qt versions of the editor's prompts: modal message boxes, the new-table chooser, the file
 * dialogs and the colour dialog. Each runs its own event loop with exec() and turns the button
 * pressed into one of the editor's choice values. Closing a box or pressing Escape gives Cancel,
 * or Keep in askReload. Each box carries an object name by which it can be found among the
 * application's widgets. Message boxes that show file names use plain text, so characters in a
 * name are never read as markup.
 */
#include "editor_dialogs.h"

#include "file_dialog.h"
#include "labelled_combo_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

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
    // Escape or closing the box returns neither Save nor Discard, and so falls to Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

NewStart QtEditorDialogs::askNewTable(QWidget* parent, const QList<GalleryTable>& gallery)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("askNewTable"));
    dialog.setWindowTitle(tr("New Table"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Start the new table from:"), &dialog));
    auto* starts = new QButtonGroup(&dialog);
    // Beneath a choice, in line with its text.
    const auto indented = [&layout](QRadioButton* button, QWidget* below) {
        QStyleOptionButton option;
        option.initFrom(button);
        const int indent = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).left();
        below->setContentsMargins(indent, 0, 0, 6);
        layout->addWidget(below);
    };
    const auto start = [&](NewChoice choice, const QString& text, const QString& about, const char* name) {
        auto* button = new QRadioButton(text, &dialog);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleDescription(about);
        // The button's id is the NewChoice value, so checkedId() turns back into the choice after
        // exec().
        starts->addButton(button, static_cast<int>(choice));
        layout->addWidget(button);
        auto* note = new QLabel(about, &dialog);
        note->setWordWrap(true);
        indented(button, note);
        return button;
    };
    start(NewChoice::PeriodicTable, tr("The &periodic table"),
        tr("The 118 elements with their colours, quick info and texts, as the viewer shows them."), "startPeriodic")
        ->setChecked(true);
    start(NewChoice::SymbolsOnly, tr("Periodic table layout, &symbols only"),
        tr("The 118 elements' symbols in their places, in one colour, each with its name as quick info and "
           "no texts: a worksheet, or a start for your own data."),
        "startSymbols");
    start(NewChoice::Blank, tr("&Blank table"),
        tr("Every cell hidden: select a cell, untick Hidden and type its caption."), "startBlank");
    LabelledComboBox* tables = nullptr;
    // The gallery choice is offered only when the gallery has tables. That also keeps `tables`
    // non-null whenever Gallery can be checked.
    if (!gallery.isEmpty()) {
        QRadioButton* fromGallery = start(NewChoice::Gallery, tr("A &trend table from the gallery"),
            tr("The periodic table coloured by a property, with its key: ready to show, print or change."),
            "startGallery");
        installLabelledComboAccessibility();
        tables = new LabelledComboBox(&dialog);
        tables->setObjectName(QStringLiteral("galleryTable"));
        tables->setAccessibleName(tr("Gallery table"));
        for (const GalleryTable& table : gallery)
            tables->addItem(table.title, table.path);
        tables->setEnabled(false);
        // Choosing a table chooses the gallery.
        QObject::connect(fromGallery, &QRadioButton::toggled, tables, &QWidget::setEnabled);
        auto* row = new QWidget(&dialog);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->addWidget(tables, 1);
        indented(fromGallery, row);
        // The indent set on the row is moved onto its layout, in place of the layout's default
        // margins. The combo box is then offset by the indent alone.
        rowLayout->setContentsMargins(row->contentsMargins());
        row->setContentsMargins({});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    buttons->addButton(tr("&Create"), QDialogButtonBox::AcceptRole)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The exclusive group starts with the periodic table checked and never has nothing checked, so
    // checkedButton() is not null here.
    starts->checkedButton()->setFocus();
    // Sixty average characters give the wrapped notes room for lines of a readable length.
    dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 60);
    if (dialog.exec() != QDialog::Accepted)
        return NewChoice::Cancel;
    const auto choice = static_cast<NewChoice>(starts->checkedId());
    if (choice == NewChoice::Gallery)
        return { choice, tables->currentData().toString() };
    return choice;
}

QString QtEditorDialogs::openFileName(QWidget* parent, const QString& folder)
{
    // The filter names each extension in both cases, for file systems that match names by case.
    const QString name = QFileDialog::getOpenFileName(parent, tr("Open Table"), folder,
        tr("Tables (*.tbf *.TBF *.csv *.CSV *.json *.JSON);;TBF files (*.tbf *.TBF);;CSV sources (*.csv "
           "*.CSV);;JSON sources (*.json *.JSON);;All files (*)"));
    // An empty name means the dialog was cancelled, and it is returned as it is.
    return name.isEmpty() ? name : recoverFileName(name);
}

QString QtEditorDialogs::saveFileName(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, tr("Save Table As"), suggested, tr("TBF files (*.tbf *.TBF)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".tbf".
    dialog.setDefaultSuffix(QStringLiteral("tbf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return recoverFileName(dialog.selectedFiles().constFirst());
}

std::optional<QColor> QtEditorDialogs::chooseColor(QWidget* parent, const QColor& initial, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    // QColorDialog returns an invalid colour on cancel, which becomes no value.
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
    // Save As is the default, so Enter keeps both versions rather than overwriting.
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return OverwriteChoice::Overwrite;
    if (box.clickedButton() == saveAs)
        return OverwriteChoice::SaveAs;
    // The Cancel button, Escape and closing the box all land here.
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
    // With unsaved changes, the default keeps them, so that pressing Enter does not reload over
    // them.
    box.setDefaultButton(modified ? keep : reload);
    box.setEscapeButton(keep);
    box.exec();
    // Any answer but Reload, including Escape, keeps the table as it is.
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
    // Cancel is the default, so only a click on Replace returns true.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == replace;
}

void QtEditorDialogs::showError(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    // Plain text keeps the newlines of a message such as the colour dialog's summary, and shows
    // markup characters as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tabulo::editor
