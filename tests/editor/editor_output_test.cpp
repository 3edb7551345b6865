// Export and print from the editor, headless: each format written from the table being edited, the
// drawing options seen in the output (pdftotext for blank captions, pixels for the white background), the
// sources the same as `tbftool dump` prints, and printing through a QPrinter into a PDF file.

#include "editor_dialogs.h"
#include "editor_window.h"
#include "frm_table.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    constexpr int kHiddenCell = 2; // between hydrogen and helium in the bundled table
    constexpr int kIron = 65;

    class OutputDialogs : public EditorDialogs {
    public:
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>&) override { return NewChoice::Blank; }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override { return saveName; }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        void showError(QWidget*, const QString&, const QString& text) override { errors << text; }
        std::optional<ExportRequest> askExport(QWidget*, const ExportRequest& offered) override
        {
            suggested = offered.path;
            return request;
        }
        // The cases export over their own earlier output.
        bool askReplace(QWidget*, const QString&) override { return true; }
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

    QStringList pdfWords(const QString& pdf)
    {
        return QString::fromUtf8(run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }))
            .split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    }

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
        const int dpi = qRound(page.dotsPerMeterX() * 0.0254);
        const QRect paint = layout.paintRectPixels(dpi);
        const qreal scale = qreal(page.width()) / layout.fullRectPixels(dpi).width();
        const QRectF place = print::placeOnPage(FrmTable::kClientArea.size(), paint);
        const qreal k = place.width() / FrmTable::kClientArea.width();
        const QPointF at = (QPointF(paint.topLeft()) + place.topLeft()
                               + QPointF(FrmTable::cellGeometry(cell).topLeft() + QPoint(4, 4)) * k)
            * scale;
        return page.pixelColor(at.toPoint());
    }

    class EditorOutput : public testing::Test {
    protected:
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

        QTemporaryDir dir;
        OutputDialogs dialogs;
        EditorWindow window { dialogs };
    };

    TEST_F(EditorOutput, PdfPagesHaveTheirSizeAndAWorksheetHasNoSymbols)
    {
        EXPECT_EQ(exported(ExportFormat::Pdf), dir.filePath(QStringLiteral("out.pdf")));
        EXPECT_EQ(dialogs.suggested, dir.filePath(QStringLiteral("Klasse 7b.pdf")));
        const QString plain = dir.filePath(QStringLiteral("out.pdf"));
        EXPECT_TRUE(pdfWords(plain).contains(QStringLiteral("Zz"))) << "the unsaved caption is printed";
        EXPECT_TRUE(pdfWords(plain).contains(QStringLiteral("He")));
        EXPECT_EQ(pdfPageSize(plain), QStringLiteral("842x595")) << "A4 landscape";

        PageOptions worksheet;
        worksheet.size = QPageSize::Letter;
        worksheet.orientation = QPageLayout::Portrait;
        worksheet.render.blankCaptions = true;
        const QString sheet = exported(ExportFormat::Pdf, worksheet);
        EXPECT_EQ(pdfWords(sheet), QStringList()) << "no symbol, no quick info";
        EXPECT_EQ(pdfPageSize(sheet), QStringLiteral("612x792")) << "Letter portrait";
    }

    TEST_F(EditorOutput, PicturesTakeTheWhiteBackgroundAndBlankCaptions)
    {
        for (const QPageLayout::Orientation orientation : { QPageLayout::Landscape, QPageLayout::Portrait }) {
            PageOptions grey;
            grey.orientation = orientation;
            const QImage greyPage(exported(ExportFormat::Png, grey));
            ASSERT_FALSE(greyPage.isNull());
            EXPECT_EQ(greyPage.width() > greyPage.height(), orientation == QPageLayout::Landscape);
            EXPECT_EQ(cellOnPage(greyPage, grey.layout(), kHiddenCell), QColor::fromRgb(FrmTable::kBackground));

            PageOptions white = grey;
            white.render.whiteBackground = true;
            const QImage whitePage(exported(ExportFormat::Png, white));
            EXPECT_EQ(cellOnPage(whitePage, white.layout(), kHiddenCell), QColor(Qt::white));
            EXPECT_EQ(cellOnPage(whitePage, white.layout(), 1), QColor(0xC0, 0xFF, 0xFF)) << "helium keeps its colour";
        }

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

    // The sources of the table as edited, byte for byte what tbftool dump prints of it once saved.
    TEST_F(EditorOutput, CsvAndJsonAreWhatTbftoolDumpPrints)
    {
        const QString csv = exported(ExportFormat::Csv);
        const QString json = exported(ExportFormat::Json);
        ASSERT_TRUE(window.save());
        for (const auto& [path, option] :
            { std::pair { csv, QStringLiteral("--csv") }, std::pair { json, QStringLiteral("--json") } }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray written = file.readAll();
            EXPECT_TRUE(written.contains("Zz"));
            EXPECT_EQ(written, run(QStringLiteral(TBFTOOL_PATH), { QStringLiteral("dump"), dialogs.saveName, option }))
                << option.toStdString();
        }
    }

    TEST_F(EditorOutput, PrintGoesThroughAQPrinterOntoTheChosenPage)
    {
        dialogs.printTo = dir.filePath(QStringLiteral("printed.pdf"));
        ASSERT_TRUE(window.print());
        EXPECT_TRUE(pdfWords(dialogs.printTo).contains(QStringLiteral("Zz"))) << "text, not a picture of it";
        EXPECT_EQ(pdfPageSize(dialogs.printTo), QStringLiteral("842x595"));

        dialogs.printOptions.blankCaptions = true;
        ASSERT_TRUE(window.print());
        EXPECT_EQ(pdfWords(dialogs.printTo), QStringList());
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    }

} // namespace
} // namespace tabulo::test
