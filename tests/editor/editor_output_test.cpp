// Export and print from the editor, headless: each format written from the table being edited, the
// drawing options seen in the output (pdftotext for blank captions and a worksheet's lines, pixels for the
// white background), the sources the same as `tbftool dump` prints, printing through a QPrinter into a PDF
// file; and the drawing choices as the Export dialog, the print dialog's Table tab and Print Preview's
// toolbar offer them.

#include "editor_dialogs.h"
#include "editor_window.h"
#include "frm_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // The picture test samples this cell because it shows the page's background:
    // FrmTable::kBackground by default, and white once whiteBackground is chosen.
    constexpr int kHiddenCell = 2; // between hydrogen and helium in the bundled table
    // SetUp gives this cell the unsaved symbol Zz. Each output test looks for Zz to show that the
    // edit reached the output rather than only the saved file.
    constexpr int kIron = 65;

    // Dialogs that answer without a window. Each question returns what the fixture has put in the
    // public fields below, and errors are collected instead of shown, so a test sets its answers
    // first and inspects the fields afterwards.
    class OutputDialogs : public EditorDialogs {
    public:
        // Any question about unsaved changes is answered Discard, so nothing waits for a reply.
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override { return NewChoice::Blank; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        // Save As gets the fixture's saveName, which SetUp sets before the first save.
        QString saveFileName(QWidget*, const QString&) override { return saveName; }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        // Errors are kept in order. exported() and the print test join them into the failure
        // message.
        void showError(QWidget*, const QString&, const QString& text) override { errors << text; }
        // Records the path the window offered, so the suggested file name can be checked. Returns
        // whatever request the fixture set, or nothing while none is set.
        std::optional<ExportRequest> askExport(QWidget*, const ExportRequest& offered) override
        {
            suggested = offered.path;
            return request;
        }
        // The cases export over their own earlier output.
        bool askReplace(QWidget*, const QString&) override { return true; }
        // Stands in for the print dialog. The printer is pointed at a PDF file so pdftotext can
        // read the print back, and the render options are replaced wholesale by printOptions.
        bool askPrint(QWidget*, QPrinter& printer, print::RenderOptions& options) override
        {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            options = printOptions;
            return true;
        }

        QString saveName;
        std::optional<ExportRequest> request;
        QString suggested;
        QString printTo;
        print::RenderOptions printOptions;
        QStringList errors;
    };

    // A program's standard output; poppler-utils and tbftool, which the build and install-deps.sh provide.
    QByteArray run(const QString& program, const QStringList& arguments)
    {
        // Both waits have no time limit. A program that cannot start is a failure and yields empty
        // output; a non-zero exit adds a failure but still returns what was printed.
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted(-1)) {
            ADD_FAILURE() << program.toStdString() << " cannot start";
            return {};
        }
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    // pdftotext writes the text to standard output when given '-'. Splitting on runs of whitespace
    // gives whole words, so a caption is matched as a word rather than as part of another.
    QStringList pdfWords(const QString& pdf)
    {
        return QString::fromUtf8(run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }))
            .split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    }

    // The page size in points, width first: for example, a pdfinfo line 'Page size: 842 x 595 pts'
    // gives '842x595'. Without such a line the whole pdfinfo text is returned, so a failed
    // comparison prints it.
    QString pdfPageSize(const QString& pdf)
    {
        const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), { pdf }));
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral(R"(Page size:\s+(\d+) x (\d+) pts)")).match(info);
        return m.hasMatch() ? m.captured(1) + u'x' + m.captured(2) : info;
    }

    // The colour near the top-left corner of a cell, clear of its border and caption, on a page picture
    // written by Export.
    QColor cellOnPage(const QImage& page, const QPageLayout& layout, int cell)
    {
        // Dots per metre back to dots per inch, at 0.0254 m per inch: for example, 3780 gives 96.
        const int dpi = qRound(page.dotsPerMeterX() * 0.0254);
        const QRect paint = layout.paintRectPixels(dpi);
        // The layout is measured in pixels at that dpi; scale maps those to the image's own
        // pixels, in case the picture's width differs from the full page at that dpi.
        const qreal scale = qreal(page.width()) / layout.fullRectPixels(dpi).width();
        // The fixed client size is fitted into the paint rectangle; k turns the table's own
        // coordinates into that fitted size.
        const QRectF place = print::placeOnPage(FrmTable::kClientSize, paint);
        const qreal k = place.width() / FrmTable::kClientSize.width();
        // The paint origin, plus the placed table's offset, plus the cell's corner inset by 4
        // table units and scaled by k, all converted to image pixels.
        const QPointF at = (QPointF(paint.topLeft()) + place.topLeft()
                               + QPointF(FrmTable::cellGeometry(cell).topLeft() + QPoint(4, 4)) * k)
            * scale;
        return page.pixelColor(at.toPoint());
    }

    // A worksheet's words: the group numbers, the markers and the colour key stay, the elements' symbols
    // go (the edited iron among them), and the name line is there when the worksheet's lines are.
    void expectWorksheet(const QStringList& words, const authoring::TableSource& table, bool lines)
    {
        // Every group number from 1 to 18 must be present.
        for (int group = 1; group <= 18; ++group)
            EXPECT_TRUE(words.contains(QString::number(group))) << group;
        for (const char* kept : { "*", "**", "AM", "NG", "?" })
            EXPECT_TRUE(words.contains(QLatin1String(kept))) << kept;
        // The Name line is present exactly when lines is true, and absent otherwise.
        EXPECT_EQ(words.contains(QStringLiteral("Name")), lines);
        EXPECT_FALSE(words.contains(QStringLiteral("Zz")));
        int symbols = 0;
        // Cells that are hidden, or have a non-zero HideProperties, are skipped. The symbol of
        // every other cell must be absent from the words.
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const ElementRecord& r = table.cells(cell);
            if (r.Hidden != True && r.HideProperties == 0) {
                EXPECT_FALSE(words.contains(r.Symbol.toText())) << r.Symbol.toText().toStdString();
                ++symbols;
            }
        }
        // At least 118 symbols must have been checked, so the loop cannot pass by skipping most
        // cells.
        EXPECT_GE(symbols, 118);
    }

    class EditorOutput : public testing::Test {
    protected:
        // Saving first gives the window a file name, which the export suggestion and tbftool dump
        // rely on. The edit afterwards leaves an unsaved change, and editCells is expected to
        // return no value.
        void SetUp() override
        {
            ASSERT_TRUE(dir.isValid());
            dialogs.saveName = dir.filePath(QStringLiteral("Klasse 7b.tbf"));
            ASSERT_TRUE(window.save());
            // An unsaved change, which every output shows.
            ASSERT_EQ(window.document().editCells({ kIron }, Field::Caption, QStringLiteral("Caption"),
                          [](CellContent& c) { c.record.Symbol = TaggedValue::text(QStringLiteral("Zz")); }),
                std::nullopt);
        }
        // Sets the answer the export dialog will give, naming the file out.<suffix> in the
        // temporary directory, then runs the window's export and returns that path. Repeated calls
        // for one format overwrite the same file, which askReplace allows.
        QString exported(ExportFormat format, PageOptions page = {})
        {
            ExportRequest request;
            request.format = format;
            request.page = page;
            request.path = dir.filePath(QStringLiteral("out.") + exportSuffix(format));
            dialogs.request = request;
            EXPECT_TRUE(window.exportTable()) << dialogs.errors.join(u'\n').toStdString();
            return request.path;
        }

        // Members are built in declaration order and destroyed in reverse, so the directory
        // outlives the window and the dialogs the window was given.
        QTemporaryDir dir;
        OutputDialogs dialogs;
        EditorWindow window { dialogs };
    };

    TEST_F(EditorOutput, PdfPagesHaveTheirSizeAndAWorksheetHasNoSymbols)
    {
        EXPECT_EQ(exported(ExportFormat::Pdf), dir.filePath(QStringLiteral("out.pdf")));
        // The suggestion keeps the saved file's base name and swaps in the format's suffix.
        EXPECT_EQ(dialogs.suggested, dir.filePath(QStringLiteral("Klasse 7b.pdf")));
        const QString plain = dir.filePath(QStringLiteral("out.pdf"));
        EXPECT_TRUE(pdfWords(plain).contains(QStringLiteral("Zz"))) << "the unsaved caption is printed";
        EXPECT_TRUE(pdfWords(plain).contains(QStringLiteral("He")));
        EXPECT_EQ(pdfPageSize(plain), QStringLiteral("842x595")) << "A4 landscape";

        // Letter portrait with blank captions but without worksheet set, so no Name line is
        // expected.
        PageOptions worksheet;
        worksheet.size = QPageSize::Letter;
        worksheet.orientation = QPageLayout::Portrait;
        worksheet.render.blankCaptions = true;
        const QString sheet = exported(ExportFormat::Pdf, worksheet);
        expectWorksheet(pdfWords(sheet), window.document().table(), false);
        EXPECT_EQ(pdfPageSize(sheet), QStringLiteral("612x792")) << "Letter portrait";

        // Turning on worksheet adds the Name line and the title. pdftotext splits 'Klasse 7b' into
        // two words, hence the check for '7b'.
        worksheet.render.worksheet = true;
        worksheet.render.title = QStringLiteral("Klasse 7b");
        const QStringList lined = pdfWords(exported(ExportFormat::Pdf, worksheet));
        expectWorksheet(lined, window.document().table(), true);
        EXPECT_TRUE(lined.contains(QStringLiteral("7b")));
    }

    TEST_F(EditorOutput, PicturesTakeTheWhiteBackgroundAndBlankCaptions)
    {
        // In each orientation the picture must be wider than tall exactly for landscape. The
        // hidden cell follows the background choice, while helium, cell 1, keeps its own fill.
        for (const QPageLayout::Orientation orientation : { QPageLayout::Landscape, QPageLayout::Portrait }) {
            PageOptions grey;
            grey.orientation = orientation;
            const QImage greyPage(exported(ExportFormat::Png, grey));
            ASSERT_FALSE(greyPage.isNull());
            EXPECT_EQ(greyPage.width() > greyPage.height(), orientation == QPageLayout::Landscape);
            // The same PageOptions' layout is passed to cellOnPage so that it locates the cell
            // just as the export placed it.
            EXPECT_EQ(cellOnPage(greyPage, grey.layout(), kHiddenCell), QColor::fromRgb(FrmTable::kBackground));

            PageOptions white = grey;
            white.render.whiteBackground = true;
            const QImage whitePage(exported(ExportFormat::Png, white));
            EXPECT_EQ(cellOnPage(whitePage, white.layout(), kHiddenCell), QColor(Qt::white));
            EXPECT_EQ(cellOnPage(whitePage, white.layout(), 1), QColor(0xC0, 0xFF, 0xFF)) << "helium keeps its colour";
        }

        // With blank captions, neither the edited Zz nor He may appear as element text between
        // tags. The plain SVG, exported afterwards, must contain Zz somewhere.
        PageOptions blank;
        blank.render.blankCaptions = true;
        QFile svg(exported(ExportFormat::Svg, blank));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        EXPECT_TRUE(drawing.startsWith("<?xml"));
        EXPECT_FALSE(drawing.contains(">Zz<") || drawing.contains(">He<"));
        svg.close();
        QFile svgPlain(exported(ExportFormat::Svg));
        ASSERT_TRUE(svgPlain.open(QIODevice::ReadOnly));
        EXPECT_TRUE(svgPlain.readAll().contains("Zz"));
    }

    // The web page of the table as edited, unsaved changes included, on white when asked.
    TEST_F(EditorOutput, AWebPageShowsTheTableAsEdited)
    {
        PageOptions white;
        white.render.whiteBackground = true;
        // The page is expected to carry the cells as records with a c field, and the client rule
        // with the white background as #ffffff.
        const QString path = exported(ExportFormat::Html, white);
        EXPECT_EQ(path, dir.filePath(QStringLiteral("out.html")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
        EXPECT_TRUE(page.contains("{\"c\":\"Zz\"")) << "the unsaved caption";
        EXPECT_TRUE(page.contains("#table .client{width:593px;height:337px;background:#ffffff;"));
    }

    // The sources of the table as edited, byte for byte what tbftool dump prints of it once saved.
    TEST_F(EditorOutput, CsvAndJsonAreWhatTbftoolDumpPrints)
    {
        // Both files are written before saving, from the in-memory table. They are then compared
        // with tbftool dump of the file saved afterwards, so equality shows that export used the
        // edited table.
        const QString csv = exported(ExportFormat::Csv);
        const QString json = exported(ExportFormat::Json);
        ASSERT_TRUE(window.save());
        for (const auto& [path, option] :
            { std::pair { csv, QStringLiteral("--csv") }, std::pair { json, QStringLiteral("--json") } }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray written = file.readAll();
            EXPECT_TRUE(written.contains("Zz"));
            // TBFTOOL_PATH is supplied by the build as the tool's location.
            EXPECT_EQ(written, run(QStringLiteral(TBFTOOL_PATH), { QStringLiteral("dump"), dialogs.saveName, option }))
                << option.toStdString();
        }
    }

    TEST_F(EditorOutput, PrintGoesThroughAQPrinterOntoTheChosenPage)
    {
        // pdftotext finding Zz as a word shows the caption was printed as text.
        dialogs.printTo = dir.filePath(QStringLiteral("printed.pdf"));
        ASSERT_TRUE(window.print());
        EXPECT_TRUE(pdfWords(dialogs.printTo).contains(QStringLiteral("Zz"))) << "text, not a picture of it";
        EXPECT_EQ(pdfPageSize(dialogs.printTo), QStringLiteral("842x595"));

        // The second print overwrites printed.pdf. worksheet is set directly here, so the Name
        // line is expected as well.
        dialogs.printOptions.blankCaptions = true;
        dialogs.printOptions.worksheet = true;
        ASSERT_TRUE(window.print());
        expectWorksheet(pdfWords(dialogs.printTo), window.document().table(), true);
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    }

    // The drawing choices, each named for a screen reader, as the Export dialog and the print dialog's
    // Table tab offer them: Blank captions brings the worksheet's lines, which can still be left out, and
    // what is chosen comes back as the options.
    struct ChoicesCase {
        const char* name;
        // Opens one real dialog and copies its chosen render options into options.
        std::function<void(QtEditorDialogs&, print::RenderOptions&)> open;
    };

    const ChoicesCase kChoices[] = {
        { "Export",
            [](QtEditorDialogs& d, print::RenderOptions& options) {
                ExportRequest request;
                // The path is never written to; only the dialog's answer is read. options changes
                // only when the dialog returns a request.
                request.path = QStringLiteral("/nowhere/table.pdf");
                if (const auto chosen = d.askExport(nullptr, request))
                    options = chosen->page.render;
            } },
        { "Print",
            [](QtEditorDialogs& d, print::RenderOptions& options) {
                const QTemporaryDir dir; // a file not there yet: nothing to ask about replacing
                QPrinter printer;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
                d.askPrint(nullptr, printer, options);
            } },
    };

    // Each case runs once under the name given by the generator in INSTANTIATE_TEST_SUITE_P.
    class DrawingChoices : public testing::TestWithParam<ChoicesCase> { };

    TEST_P(DrawingChoices, AreNamedAndComeBackAsTheOptions)
    {
        QStringList names;
        bool worksheetFollowed = false;
        // A zero-delay timer runs once the modal dialog's own event loop is going. It finds the
        // dialog as the active modal widget, reads and changes its controls, and accepts it; the
        // open call then returns with the options.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (const char* box : { "whiteBackground", "blankCaptions", "worksheetLines" }) {
                auto* check = dialog->findChild<QCheckBox*>(QLatin1String(box));
                ASSERT_NE(check, nullptr) << box;
                // A '&' marks a mnemonic in a label; it is removed so the names compare as they
                // read.
                names << check->text().remove(u'&');
            }
            auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("worksheetTitle"));
            auto* fills = dialog->findChild<QComboBox*>(QStringLiteral("fills"));
            ASSERT_NE(title, nullptr);
            ASSERT_NE(fills, nullptr);
            names << title->accessibleName() << fills->accessibleName();
            for (int i = 0; i < fills->count(); ++i)
                names << fills->itemText(i);

            // Clicking Blank captions should tick Worksheet lines and enable the title field. Both
            // are read here, while the dialog still exists.
            dialog->findChild<QCheckBox*>(QStringLiteral("blankCaptions"))->click();
            worksheetFollowed
                = dialog->findChild<QCheckBox*>(QStringLiteral("worksheetLines"))->isChecked() && title->isEnabled();
            // The spaces around the title are expected to be trimmed: options.title must come back
            // as 'Year 9'.
            title->setText(QStringLiteral("  Year 9  "));
            // findData looks up the item whose data is Fills::Outline stored as an int.
            fills->setCurrentIndex(fills->findData(static_cast<int>(print::Fills::Outline)));
            dialog->accept();
        });
        QtEditorDialogs dialogs;
        print::RenderOptions options;
        GetParam().open(dialogs, options);
        EXPECT_EQ(names,
            QStringList({ "White background", "Blank captions (a worksheet)", "Worksheet lines", "Worksheet title",
                "Fills", "As in the table", "Light fills, writable on a copy", "Outline only, no fills" }));
        EXPECT_TRUE(worksheetFollowed);
        EXPECT_TRUE(options.blankCaptions);
        EXPECT_TRUE(options.worksheet);
        // White background was never touched, so it must stay off.
        EXPECT_FALSE(options.whiteBackground);
        EXPECT_EQ(options.title, QStringLiteral("Year 9"));
        EXPECT_EQ(options.fills, print::Fills::Outline);
    }

    // Test names come from each case's name, giving Export and Print.
    INSTANTIATE_TEST_SUITE_P(Editor, DrawingChoices, testing::ValuesIn(kChoices),
        [](const testing::TestParamInfo<ChoicesCase>& info) { return std::string(info.param.name); });

    // Print Preview's toolbars: the same choices, each in sight (none hidden behind a toolbar's extension
    // button) and each redrawing the page; Blank Captions brings the worksheet's lines, the light fills and
    // the outline take each other's place, and either can be turned off again.
    TEST(PrintPreviewChoices, AreInSightAndRedrawThePage)
    {
        QStringList texts;
        QStringList hidden;
        QList<print::Fills> fillsSeen;
        QString titleName;
        bool linesFollowed = false;
        // The same options object is handed to showPreview and read inside the timer, so each
        // change the toolbar makes can be seen as it happens.
        print::RenderOptions options;
        // Counts calls of the render callback passed to showPreview.
        int painted = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QApplication::processEvents(); // the toolbars laid out at the dialog's own size
            QMap<QString, QAction*> actions;
            QLineEdit* title = nullptr;
            for (QToolBar* bar : dialog->findChildren<QToolBar*>()) {
                for (QAction* action : bar->actions()) {
                    // Only checkable actions with text are collected. The preview may have
                    // checkable actions of its own, which the later filter drops.
                    if (!action->isCheckable() || action->text().isEmpty())
                        continue;
                    actions[action->text()] = action;
                    // An action with no widget, or with an invisible one, counts as out of sight.
                    const QWidget* button = bar->widgetForAction(action);
                    if (!button || !button->isVisible())
                        hidden << action->text();
                }
                // The title field is taken from the first toolbar that holds one.
                if (!title)
                    title = bar->findChild<QLineEdit*>(QStringLiteral("worksheetTitle"));
            }
            for (const char* text :
                { "White Background", "Blank Captions", "Worksheet Lines", "Light Fills", "Outline Only" }) {
                ASSERT_TRUE(actions.contains(QLatin1String(text))) << text;
                texts << QLatin1String(text);
            }
            // Only the choices count here: how the preview's own buttons fit is Qt's affair.
            hidden.removeIf([&texts](const QString& text) { return !texts.contains(text); });
            ASSERT_NE(title, nullptr);
            titleName = title->accessibleName();
            if (!title->isVisible())
                hidden << titleName;

            // Taken after the preview's first drawing, so only redraws caused by the choices below
            // count.
            const int before = painted;
            // The order matters. Light Fills gives Light; Outline Only replaces it and unchecks
            // Light Fills; Outline Only again turns it off, back to AsShown.
            actions[QStringLiteral("Blank Captions")]->trigger();
            linesFollowed = actions[QStringLiteral("Worksheet Lines")]->isChecked();
            actions[QStringLiteral("Light Fills")]->trigger();
            fillsSeen << options.fills;
            actions[QStringLiteral("Outline Only")]->trigger();
            fillsSeen << options.fills;
            EXPECT_FALSE(actions[QStringLiteral("Light Fills")]->isChecked());
            actions[QStringLiteral("Outline Only")]->trigger();
            fillsSeen << options.fills;
            title->setText(QStringLiteral("Quiz"));
            // setText does not emit editingFinished, so it is emitted by hand to apply the title.
            emit title->editingFinished();
            QApplication::processEvents();
            EXPECT_GT(painted, before) << "the page is drawn again";
            // Rejecting the preview still leaves options as the toolbar changed them, which the
            // checks after showPreview rely on.
            dialog->reject();
        });
        QtEditorDialogs dialogs;
        QPrinter printer;
        dialogs.showPreview(
            nullptr, printer, options, [&painted](QPrinter&, const print::RenderOptions&) { ++painted; });
        // All five choices must have been found before the timer went on.
        EXPECT_EQ(texts.size(), 5);
        EXPECT_EQ(hidden, QStringList()) << "behind a toolbar's extension button";
        EXPECT_EQ(titleName, QStringLiteral("Worksheet title"));
        EXPECT_TRUE(linesFollowed) << "Blank Captions brings the worksheet's lines";
        EXPECT_TRUE(options.blankCaptions);
        EXPECT_EQ(
            fillsSeen, QList<print::Fills>({ print::Fills::Light, print::Fills::Outline, print::Fills::AsShown }));
        EXPECT_TRUE(options.worksheet);
        EXPECT_EQ(options.title, QStringLiteral("Quiz"));
    }

} // namespace
} // namespace tabulo::test
