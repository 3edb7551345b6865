// Qt's dialogs for recovery, export, print and print preview.

#include "editor_dialogs.h"

#include "file_dialog.h"
#include "file_name.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace tabulo::editor {

namespace {

    struct FormatEntry {
        ExportFormat format;
        const char* label;
    };
    constexpr std::array kFormats {
        FormatEntry { ExportFormat::Pdf, QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "PDF document (*.pdf)") },
        FormatEntry { ExportFormat::Png,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "PNG picture of the page (*.png)") },
        FormatEntry { ExportFormat::Svg,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "SVG drawing of the table (*.svg)") },
        FormatEntry { ExportFormat::Csv,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "CSV table, as tbftool dump --csv (*.csv)") },
        FormatEntry { ExportFormat::Json,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "JSON source, as tbftool dump --json (*.json)") },
    };

    // The two drawing options, as check boxes with their mnemonics.
    struct OptionBoxes {
        explicit OptionBoxes(QWidget* parent, const print::RenderOptions& options)
            : white(new QCheckBox(QtEditorDialogs::tr("&White background"), parent))
            , blank(new QCheckBox(QtEditorDialogs::tr("&Blank captions (a worksheet)"), parent))
        {
            white->setObjectName(QStringLiteral("whiteBackground"));
            white->setToolTip(QtEditorDialogs::tr("White where the window is grey; the cells keep their colours."));
            white->setChecked(options.whiteBackground);
            blank->setObjectName(QStringLiteral("blankCaptions"));
            blank->setToolTip(QtEditorDialogs::tr("The cells keep their colours and lose their symbols."));
            blank->setChecked(options.blankCaptions);
        }
        print::RenderOptions options() const { return { white->isChecked(), blank->isChecked() }; }
        QCheckBox* white;
        QCheckBox* blank;
    };

    QString withSuffix(const QString& path, ExportFormat format)
    {
        const QFileInfo info(path);
        const QString suffix = exportSuffix(format);
        if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
            return path;
        const QString base = info.suffix().isEmpty() ? path : path.chopped(info.suffix().size() + 1);
        return base + u'.' + suffix;
    }

} // namespace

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

std::optional<ExportRequest> QtEditorDialogs::askExport(QWidget* parent, const ExportRequest& request)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setWindowTitle(tr("Export"));
    auto* form = new QFormLayout;

    auto* format = new QComboBox(&dialog);
    format->setObjectName(QStringLiteral("exportFormat"));
    for (const FormatEntry& entry : kFormats) {
        format->addItem(tr(entry.label), static_cast<int>(entry.format));
        if (entry.format == request.format)
            format->setCurrentIndex(format->count() - 1);
    }
    form->addRow(tr("&Format:"), format);

    auto* file = new QLineEdit(withSuffix(request.path, request.format), &dialog);
    file->setObjectName(QStringLiteral("exportFile"));
    file->setAccessibleName(tr("File"));
    auto* browse = new QPushButton(tr("B&rowse..."), &dialog);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(browse);
    // A row that is a layout gets no buddy from the form: without one, the label shows its "&".
    auto* fileLabel = new QLabel(tr("F&ile:"), &dialog);
    fileLabel->setBuddy(file);
    form->addRow(fileLabel, fileRow);

    auto* size = new QComboBox(&dialog);
    size->setObjectName(QStringLiteral("pageSize"));
    for (const QPageSize::PageSizeId id : { QPageSize::A4, QPageSize::Letter }) {
        size->addItem(QPageSize::name(id), static_cast<int>(id));
        if (id == request.page.size)
            size->setCurrentIndex(size->count() - 1);
    }
    form->addRow(tr("Page &size:"), size);
    auto* orientation = new QComboBox(&dialog);
    orientation->setObjectName(QStringLiteral("pageOrientation"));
    orientation->addItem(tr("Landscape"), static_cast<int>(QPageLayout::Landscape));
    orientation->addItem(tr("Portrait"), static_cast<int>(QPageLayout::Portrait));
    orientation->setCurrentIndex(request.page.orientation == QPageLayout::Landscape ? 0 : 1);
    form->addRow(tr("&Orientation:"), orientation);
    const OptionBoxes boxes(&dialog, request.page.render);
    form->addRow(boxes.white);
    form->addRow(boxes.blank);

    const auto chosen = [format] { return static_cast<ExportFormat>(format->currentData().toInt()); };
    const auto update = [&] {
        const ExportFormat f = chosen();
        file->setText(withSuffix(file->text(), f));
        // The sources carry the table itself; the page belongs to the page formats alone.
        const bool drawn = f == ExportFormat::Png || f == ExportFormat::Svg || f == ExportFormat::Pdf;
        const bool paged = f == ExportFormat::Png || f == ExportFormat::Pdf;
        size->setEnabled(paged);
        orientation->setEnabled(paged);
        boxes.white->setEnabled(drawn);
        boxes.blank->setEnabled(drawn);
    };
    QObject::connect(format, &QComboBox::currentIndexChanged, &dialog, update);
    update();
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        QFileDialog chooser(&dialog, tr("Export To"), file->text(),
            tr(kFormats.at(static_cast<std::size_t>(format->currentIndex())).label));
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        // The editor asks before it replaces a file, whether the name was typed or chosen here.
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
        chooser.setDefaultSuffix(exportSuffix(chosen()));
        if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
            file->setText(recoverFileName(chooser.selectedFiles().constFirst()));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* exportButton = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    exportButton->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(file, &QLineEdit::textChanged, exportButton,
        [exportButton](const QString& text) { exportButton->setEnabled(!text.trimmed().isEmpty()); });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    format->setFocus();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    ExportRequest out;
    out.format = chosen();
    out.path = withSuffix(file->text().trimmed(), out.format);
    out.page.size = static_cast<QPageSize::PageSizeId>(size->currentData().toInt());
    out.page.orientation = static_cast<QPageLayout::Orientation>(orientation->currentData().toInt());
    out.page.render = boxes.options();
    return out;
}

bool QtEditorDialogs::askPrint(QWidget* parent, QPrinter& printer, print::RenderOptions& options)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The page size and orientation are the print dialog's own; the drawing options get a tab of theirs.
    auto* tab = new QWidget;
    tab->setWindowTitle(tr("Table"));
    const OptionBoxes boxes(tab, options);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(boxes.white);
    layout->addWidget(boxes.blank);
    layout->addStretch(1);
    dialog.setOptionTabs({ tab });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = boxes.options();
    return true;
}

void QtEditorDialogs::showPreview(
    QWidget* parent, QPrinter& printer, print::RenderOptions& options, const PaintPage& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&options, &paint](QPrinter* target) { paint(*target, options); });
    // The drawing options beside the preview's own page buttons, redrawn as they change.
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        bar->addSeparator();
        const auto toggle = [&](const QString& text, bool print::RenderOptions::*member) {
            QAction* action = bar->addAction(text);
            action->setCheckable(true);
            action->setChecked(options.*member);
            QObject::connect(action, &QAction::toggled, &dialog, [&options, member, preview](bool on) {
                options.*member = on;
                if (preview)
                    preview->updatePreview();
            });
        };
        toggle(tr("White Background"), &print::RenderOptions::whiteBackground);
        toggle(tr("Blank Captions"), &print::RenderOptions::blankCaptions);
    }
    dialog.exec();
}

} // namespace tabulo::editor
