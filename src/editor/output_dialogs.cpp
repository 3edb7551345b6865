// Qt's dialogs for export, print and print preview.

#include "editor_dialogs.h"

#include "file_dialog.h"
#include "file_name.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace tabulo::editor {

namespace {

    // The label stays untranslated here, marked for the translator; tr() turns it into the shown
    // text where it is used.
    struct FormatEntry {
        ExportFormat format;
        const char* label;
    };
    // The order matters: askExport adds the combo box items in this order, and the Browse handler
    // indexes this array by the box's current index to find the file dialog's filter.
    constexpr std::array kFormats {
        FormatEntry { ExportFormat::Pdf, QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "PDF document (*.pdf)") },
        FormatEntry { ExportFormat::Png,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "PNG picture of the page (*.png)") },
        FormatEntry { ExportFormat::Svg,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "SVG drawing of the table (*.svg)") },
        FormatEntry {
            ExportFormat::Html, QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "Web page (HTML) (*.html)") },
        FormatEntry { ExportFormat::Csv,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "CSV table, as tbftool dump --csv (*.csv)") },
        FormatEntry { ExportFormat::Json,
            QT_TRANSLATE_NOOP("tabulo::editor::QtEditorDialogs", "JSON source, as tbftool dump --json (*.json)") },
    };

    // The drawing options, each with its mnemonic and a name for screen readers: the same choices in the
    // Export dialog and on the print dialog's Table tab.
    struct OptionBoxes {
        // Every widget is created with `parent` as its owner; the struct only holds pointers to
        // them, so it may go out of scope while the widgets live on in the dialog.
        OptionBoxes(QWidget* parent, const print::RenderOptions& options)
            : white(new QCheckBox(QtEditorDialogs::tr("&White background"), parent))
            , blank(new QCheckBox(QtEditorDialogs::tr("&Blank captions (a worksheet)"), parent))
            , worksheet(new QCheckBox(QtEditorDialogs::tr("Wor&ksheet lines"), parent))
            , title(new QLineEdit(options.title, parent))
            , titleLabel(new QLabel(QtEditorDialogs::tr("&Title:"), parent))
            , fills(new QComboBox(parent))
            , fillsLabel(new QLabel(QtEditorDialogs::tr("Fi&lls:"), parent))
        {
            white->setObjectName(QStringLiteral("whiteBackground"));
            white->setToolTip(QtEditorDialogs::tr("White where the window is grey; the cells keep their colours."));
            white->setChecked(options.whiteBackground);
            blank->setObjectName(QStringLiteral("blankCaptions"));
            blank->setToolTip(QtEditorDialogs::tr("The elements lose their symbols; the group numbers, the markers "
                                                  "and the colour key keep their captions."));
            blank->setChecked(options.blankCaptions);
            worksheet->setObjectName(QStringLiteral("worksheetLines"));
            worksheet->setToolTip(QtEditorDialogs::tr(
                "A title line, a line for a pupil's name, class and date, and the period numbers beside the grid."));
            worksheet->setChecked(options.worksheet);
            title->setObjectName(QStringLiteral("worksheetTitle"));
            title->setAccessibleName(QtEditorDialogs::tr("Worksheet title"));
            title->setPlaceholderText(QtEditorDialogs::tr("The table's by-line"));
            titleLabel->setBuddy(title);
            fills->setObjectName(QStringLiteral("fills"));
            fills->setAccessibleName(QtEditorDialogs::tr("Fills"));
            fills->addItem(QtEditorDialogs::tr("As in the table"), static_cast<int>(print::Fills::AsShown));
            fills->addItem(
                QtEditorDialogs::tr("Light fills, writable on a copy"), static_cast<int>(print::Fills::Light));
            fills->addItem(QtEditorDialogs::tr("Outline only, no fills"), static_cast<int>(print::Fills::Outline));
            fills->setCurrentIndex(fills->findData(static_cast<int>(options.fills)));
            fillsLabel->setBuddy(fills);
            // A worksheet comes with its lines; they can still be left out.
            QObject::connect(blank, &QCheckBox::toggled, worksheet, &QCheckBox::setChecked);
            // The title and its label are usable only while worksheet lines are on.
            QObject::connect(worksheet, &QCheckBox::toggled, title, &QWidget::setEnabled);
            QObject::connect(worksheet, &QCheckBox::toggled, titleLabel, &QWidget::setEnabled);
            // The box was checked before these connections were made, so no toggled signal set the
            // title's first state; it is set here by hand.
            title->setEnabled(options.worksheet);
            titleLabel->setEnabled(options.worksheet);
        }
        void addTo(QFormLayout* form) const
        {
            form->addRow(white);
            form->addRow(blank);
            form->addRow(worksheet);
            form->addRow(titleLabel, title);
            form->addRow(fillsLabel, fills);
        }
        void setEnabled(bool on) const
        {
            for (QWidget* w :
                { static_cast<QWidget*>(white), static_cast<QWidget*>(blank), static_cast<QWidget*>(worksheet),
                    static_cast<QWidget*>(fills), static_cast<QWidget*>(fillsLabel) })
                w->setEnabled(on);
            // The title keeps the worksheet rule even when the whole group is enabled: it stays
            // disabled unless its lines are on.
            title->setEnabled(on && worksheet->isChecked());
            titleLabel->setEnabled(on && worksheet->isChecked());
        }
        print::RenderOptions options() const
        {
            print::RenderOptions o;
            o.whiteBackground = white->isChecked();
            o.blankCaptions = blank->isChecked();
            o.worksheet = worksheet->isChecked();
            // The title is trimmed, so a title of spaces alone comes out empty.
            o.title = title->text().trimmed();
            o.fills = static_cast<print::Fills>(fills->currentData().toInt());
            return o;
        }
        QCheckBox* white;
        QCheckBox* blank;
        QCheckBox* worksheet;
        QLineEdit* title;
        QLabel* titleLabel;
        QComboBox* fills;
        QLabel* fillsLabel;
    };

    // Qt opens the print preview at most two thirds of the screen wide, where the choices' row and the page
    // buttons partly hide behind an extension button: once it is laid out for showing, it is widened to
    // hold them, as far as the screen allows, and can still be made narrower.
    class WideEnough : public QObject {
    public:
        // The filter is installed on the dialog and removes itself at the first Show, so the
        // widening happens once and a later resize by the user is left alone.
        explicit WideEnough(QWidget& dialog)
            : dialog_(dialog)
        {
            dialog.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == &dialog_ && event->type() == QEvent::Show) {
                dialog_.removeEventFilter(this);
                const QScreen* screen = dialog_.screen();
                // With no screen, the room is the dialog's own width, so `wanted` can't exceed it
                // and nothing is resized. For example, a size hint of 1400 on a screen 1280 wide
                // gives 1280, and a dialog shown 853 wide is widened to 1280.
                const int room = screen ? screen->availableGeometry().width() : dialog_.width();
                const int wanted = qMin(dialog_.sizeHint().width(), room);
                if (dialog_.width() < wanted)
                    dialog_.resize(wanted, dialog_.height());
            }
            // The Show event is never consumed; the dialog is shown as usual.
            return false;
        }

    private:
        QWidget& dialog_;
    };

    // Replaces whatever suffix the name has with the format's own, compared without regard to
    // case. For example, "/tmp/out.png" with a format whose suffix is "svg" becomes
    // "/tmp/out.svg", and "/tmp/out" becomes "/tmp/out.svg". Only the part after the last dot
    // counts as the suffix.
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

// Builds a modal dialog seeded from `request` and returns nothing on Cancel. Otherwise it returns
// a new request read from the widgets before they are destroyed with the dialog.
std::optional<ExportRequest> QtEditorDialogs::askExport(QWidget* parent, const ExportRequest& request)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setWindowTitle(tr("Export"));
    auto* form = new QFormLayout;

    auto* format = new QComboBox(&dialog);
    format->setObjectName(QStringLiteral("exportFormat"));
    // The first item added becomes current on its own, so a request format not in the list leaves
    // the first entry selected.
    for (const FormatEntry& entry : kFormats) {
        format->addItem(tr(entry.label), static_cast<int>(entry.format));
        if (entry.format == request.format)
            format->setCurrentIndex(format->count() - 1);
    }
    form->addRow(tr("&Format:"), format);

    // The name shown is already given the request format's suffix.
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
    // Only A4 and Letter are offered; any other requested size leaves A4, the first item,
    // selected.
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
    // Any orientation other than Landscape selects Portrait.
    orientation->setCurrentIndex(request.page.orientation == QPageLayout::Landscape ? 0 : 1);
    form->addRow(tr("&Orientation:"), orientation);
    const OptionBoxes boxes(&dialog, request.page.render);
    boxes.addTo(form);

    // The format is read from the item's data, not its row.
    const auto chosen = [format] { return static_cast<ExportFormat>(format->currentData().toInt()); };
    // Runs on each format change and once at once below to set the first state. Changing the
    // format renames the file: "t.pdf" becomes "t.png" on switching to PNG.
    const auto update = [&] {
        const ExportFormat f = chosen();
        file->setText(withSuffix(file->text(), f));
        // The sources carry the table itself; the page belongs to the page formats alone.
        // A web page shows every text of the table: no worksheet.
        const bool drawn = f == ExportFormat::Png || f == ExportFormat::Svg || f == ExportFormat::Pdf;
        // SVG is drawn but not paged, so page size and orientation are disabled for it. CSV and
        // JSON are neither drawn nor paged, so every choice below the file is disabled for them.
        const bool paged = f == ExportFormat::Png || f == ExportFormat::Pdf;
        size->setEnabled(paged);
        orientation->setEnabled(paged);
        boxes.setEnabled(drawn);
        // This must come after the group call, which would otherwise disable it again. It leaves
        // the white background as the one drawing choice open to HTML.
        boxes.white->setEnabled(drawn || f == ExportFormat::Html);
    };
    QObject::connect(format, &QComboBox::currentIndexChanged, &dialog, update);
    update();
    // The lambda captures locals by reference; it can only run while the dialog runs below, inside
    // this function.
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        QFileDialog chooser(&dialog, tr("Export To"), file->text(),
            tr(kFormats.at(static_cast<std::size_t>(format->currentIndex())).label));
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        // The editor asks before it replaces a file, whether the name was typed or chosen here.
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
        // The default suffix is added by the file dialog to a chosen name that has none.
        chooser.setDefaultSuffix(exportSuffix(chosen()));
        if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
            file->setText(recoverFileName(chooser.selectedFiles().constFirst()));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* exportButton = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    exportButton->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The Export button is re-checked on every edit of the name and is disabled while the name is
    // blank. Setting the text from Browse counts as an edit too.
    QObject::connect(file, &QLineEdit::textChanged, exportButton,
        [exportButton](const QString& text) { exportButton->setEnabled(!text.trimmed().isEmpty()); });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    format->setFocus();

    // Every widget read below is a child of `dialog`, which lives until the function returns.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    ExportRequest out;
    out.format = chosen();
    // The name is trimmed and given the suffix again, since it may have been typed after the
    // format was chosen. For example, "chart.pdf" typed with PNG chosen is exported as
    // "chart.png".
    out.path = withSuffix(file->text().trimmed(), out.format);
    out.page.size = static_cast<QPageSize::PageSizeId>(size->currentData().toInt());
    out.page.orientation = static_cast<QPageLayout::Orientation>(orientation->currentData().toInt());
    out.page.render = boxes.options();
    return out;
}

// The print dialog edits `printer` itself. `options` is written only on acceptance, so Cancel
// leaves the caller's drawing options as they were and returns false.
bool QtEditorDialogs::askPrint(QWidget* parent, QPrinter& printer, print::RenderOptions& options)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The page size and orientation are the print dialog's own; the drawing options get a tab of theirs.
    auto* tab = new QWidget;
    tab->setWindowTitle(tr("Table"));
    // Widgets created here are parented to the tab, which the dialog shows as one of its option
    // pages.
    const OptionBoxes boxes(tab, options);
    auto* layout = new QVBoxLayout(tab);
    auto* form = new QFormLayout;
    boxes.addTo(form);
    layout->addLayout(form);
    layout->addStretch(1);
    dialog.setOptionTabs({ tab });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = boxes.options();
    return true;
}

// Unlike the two dialogs, every change here is written into `options` at once and the page is
// redrawn. There is no Cancel, so the caller keeps whatever was last chosen when the preview
// closes.
void QtEditorDialogs::showPreview(
    QWidget* parent, QPrinter& printer, print::RenderOptions& options, const PaintPage& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    // `options` is captured by reference, so each redraw paints with the current choices.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&options, &paint](QPrinter* target) { paint(*target, options); });
    // The drawing options on a row of their own under the preview's page buttons, whose row has no room
    // left for them (they would hide behind its extension button); the page is redrawn as they change.
    QToolBar* bar = nullptr;
    // If the dialog holds a main window, the choices get a toolbar of their own, placed after a
    // break so that it starts a new row. Failing that, they are appended to the first toolbar
    // found, after a separator. With neither, no drawing choices are offered.
    if (auto* frame = dialog.findChild<QMainWindow*>()) {
        bar = new QToolBar(tr("Drawing"), frame);
        bar->setObjectName(QStringLiteral("drawingChoices"));
        bar->setMovable(false);
        bar->setFloatable(false);
        frame->addToolBarBreak();
        frame->addToolBar(bar);
    } else if ((bar = dialog.findChild<QToolBar*>())) {
        bar->addSeparator();
    }
    if (bar) {
        // The preview widget may be missing; every handler below then updates `options` without
        // redrawing.
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        // `member` picks which bool of RenderOptions the action shows and writes.
        const auto toggle = [&](const QString& text, bool print::RenderOptions::*member) {
            QAction* action = bar->addAction(text);
            action->setCheckable(true);
            // The first state is set before the connection, so it causes no redraw.
            action->setChecked(options.*member);
            QObject::connect(action, &QAction::toggled, &dialog, [&options, member, preview](bool on) {
                options.*member = on;
                if (preview)
                    preview->updatePreview();
            });
            return action;
        };
        toggle(tr("White Background"), &print::RenderOptions::whiteBackground);
        QAction* blank = toggle(tr("Blank Captions"), &print::RenderOptions::blankCaptions);
        QAction* lines = toggle(tr("Worksheet Lines"), &print::RenderOptions::worksheet);
        // As in the dialogs: a worksheet comes with its lines, which can still be left out.
        QObject::connect(blank, &QAction::toggled, lines, &QAction::setChecked);
        auto* title = new QLineEdit(options.title, bar);
        title->setObjectName(QStringLiteral("worksheetTitle"));
        title->setAccessibleName(tr("Worksheet title"));
        title->setPlaceholderText(tr("Title: the table's by-line"));
        title->setToolTip(tr("The worksheet's title line; empty for the table's by-line."));
        // Caps the field at about 28 average characters, so it does not take over the toolbar row.
        title->setMaximumWidth(title->fontMetrics().averageCharWidth() * 28);
        bar->addWidget(title);
        // editingFinished fires on Enter or on leaving the field. Comparing with the trimmed text
        // skips a redraw when nothing but spaces changed.
        QObject::connect(title, &QLineEdit::editingFinished, &dialog, [&options, title, preview] {
            if (options.title == title->text().trimmed())
                return;
            options.title = title->text().trimmed();
            if (preview)
                preview->updatePreview();
        });
        // Light fills or an outline, or neither.
        auto* fills = new QActionGroup(&dialog);
        // At most one of the two fills actions can be checked, and clicking the checked one
        // unchecks it. That leaves none checked, which the handler reads as AsShown.
        fills->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        const auto fill = [&](const QString& text, print::Fills kind) {
            QAction* action = bar->addAction(text);
            action->setCheckable(true);
            action->setData(static_cast<int>(kind));
            // Only the action matching the current fills starts checked, so AsShown starts with
            // both unchecked.
            action->setChecked(options.fills == kind);
            fills->addAction(action);
        };
        // triggered comes only from the user's clicks, not from the setChecked calls in `fill`, so
        // connecting before the actions exist causes no early redraw.
        QObject::connect(fills, &QActionGroup::triggered, &dialog, [&options, fills, preview] {
            const QAction* checked = fills->checkedAction();
            options.fills = checked ? static_cast<print::Fills>(checked->data().toInt()) : print::Fills::AsShown;
            if (preview)
                preview->updatePreview();
        });
        fill(tr("Light Fills"), print::Fills::Light);
        fill(tr("Outline Only"), print::Fills::Outline);
    }
    // Declared after `dialog`, so it is destroyed first, and it lives through exec() to catch the
    // Show event.
    WideEnough wide(dialog);
    dialog.exec();
}

} // namespace tabulo::editor
