// render: the viewer's own table window, drawn offscreen into a PNG of the window's size times the scale,
// or for print into an SVG and a one-page A4 PDF that keep the text as text.

#include "build_file.h"
#include "fixture_writer.h"
#include "frm_table.h"
#include "json_source.h"
#include "managed_window.h"
#include "qt_printing.h"
#include "table_source.h"
#include "tbftool_run.h"

#include <QImage>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    QSize tableWindowSize()
    {
        WindowManager windows;
        FrmTable table(windows);
        return table.mainWindow()->size();
    }

    class Render : public testing::TestWithParam<int> { };

    TEST_P(Render, WritesAPngOfTheWindowSizeTimesTheScale)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        b.editCell(1, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("He"));
            r.ForeColor = 0x000000;
            r.BackColor = 0x0000FF; // red, so that the cell can be found in the picture
        });
        const QString png = dir.filePath(QStringLiteral("table.png"));
        QStringList args { QStringLiteral("render"), b.write(dir), png };
        const int scale = GetParam();
        if (scale != 1)
            args << QStringLiteral("--scale") << QString::number(scale);

        const ToolRun run = runTool(args);
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        const QSize window = tableWindowSize();
        EXPECT_EQ(image.size(), window * scale);

        // Cell 1 is the rightmost cell of the first grid row, below the menu bar.
        const QRect cell = FrmTable::cellGeometry(1);
        const int menu = window.height() - FrmTable::kClientArea.height();
        const QPoint inside((cell.left() + 3) * scale, (menu + cell.top() + 3) * scale);
        EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0)) << "cell 1 drawn in its back colour";
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, Render, testing::Values(1, 2, 3));

    // A program from poppler-utils, which scripts/install-deps.sh installs; its standard output.
    QString poppler(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted(-1)) {
            ADD_FAILURE() << program.toStdString() << " cannot start: install poppler-utils";
            return {};
        }
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The bundled table, written to `dir`, and the captions of its visible cells.
    QString bundledTable(const QTemporaryDir& dir, QStringList& captions)
    {
        QFile source(QStringLiteral(DEFAULT_TABLE_SOURCE));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const authoring::TableSource table = authoring::fromJson(source.readAll());
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (table.cells(cell).Hidden != True && !table.cells(cell).Symbol.toText().isEmpty())
                captions << table.cells(cell).Symbol.toText();
        }
        EXPECT_GT(captions.size(), 118);
        return writeFile(dir, QStringLiteral("DEFAULT.TBF"), authoring::buildFile(table));
    }

    void expectEveryCaption(const QStringList& captions, const QStringList& texts)
    {
        for (const QString& caption : captions)
            EXPECT_TRUE(texts.contains(caption)) << caption.toStdString();
    }

    TEST(TbftoolRender, PdfIsOneA4LandscapePageWithTheTableCentredAndItsSymbolsAsText)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
        const ToolRun run = runTool({ QStringLiteral("render"), bundledTable(dir, captions), pdf });
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);

        const QString info = poppler(QStringLiteral("pdfinfo"), { pdf });
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral(R"(^Pages:\s+1$)"), QRegularExpression::MultilineOption)))
            << info.toStdString();
        const auto size = QRegularExpression(
            QStringLiteral(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)"), QRegularExpression::MultilineOption)
                              .match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        EXPECT_NEAR(size.captured(1).toDouble(), 841.89, 1) << "297 mm wide";
        EXPECT_NEAR(size.captured(2).toDouble(), 595.28, 1) << "210 mm high";

        expectEveryCaption(captions,
            poppler(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
                .split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts));

        // Centred: as much paper left of the table as right of it, above as below, and the table as
        // wide as the margins allow.
        poppler(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-singlefile"), pdf,
                dir.filePath(QStringLiteral("page")) });
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        QRect drawn;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white))
                    drawn |= QRect(x, y, 1, 1);
        EXPECT_NEAR(drawn.left(), page.width() - 1 - drawn.right(), 2);
        EXPECT_NEAR(drawn.top(), page.height() - 1 - drawn.bottom(), 2);
        EXPECT_GT(drawn.width(), page.width() * 0.9);
    }

    TEST(TbftoolRender, SvgHasTheClientAreasSizeAndItsSymbolsAsText)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString svg = dir.filePath(QStringLiteral("table.svg"));
        const ToolRun run = runTool({ QStringLiteral("render"), bundledTable(dir, captions), svg });
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);

        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString viewBox;
        QStringList texts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"svg")
                viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
            else if (xml.name() == u"text")
                texts << xml.readElementText().trimmed();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(viewBox,
            QStringLiteral("0 0 %1 %2").arg(FrmTable::kClientArea.width()).arg(FrmTable::kClientArea.height()));
        expectEveryCaption(captions, texts);
    }

    // The bundled table's visible cells, by number.
    QList<int> visibleCells()
    {
        QFile source(QStringLiteral(DEFAULT_TABLE_SOURCE));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const authoring::TableSource table = authoring::fromJson(source.readAll());
        QList<int> cells;
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (table.cells(cell).Hidden != True)
                cells << cell;
        }
        return cells;
    }

    // With --white, every pixel of the client area that no visible cell covers is white; without it, the
    // window's grey. The menu bar is the window's, not the table's, and stays as it is.
    TEST(TbftoolRender, WhiteDrawsTheBackgroundWhite)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString tbf = bundledTable(dir, captions);
        QRegion cells;
        for (int cell : visibleCells())
            cells |= FrmTable::cellGeometry(cell);
        for (const bool white : { false, true }) {
            SCOPED_TRACE(white ? "--white" : "the window's grey");
            const QString png = dir.filePath(QStringLiteral("table.png"));
            QStringList args { QStringLiteral("render"), tbf, png };
            if (white)
                args << QStringLiteral("--white");
            const ToolRun run = runTool(args);
            ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
            const QImage image(png);
            const int menu = image.height() - FrmTable::kClientArea.height();
            const QColor background = white ? QColor(Qt::white) : QColor::fromRgb(FrmTable::kBackground);
            int checked = 0;
            for (int y = 0; y < FrmTable::kClientArea.height(); ++y) {
                for (int x = 0; x < FrmTable::kClientArea.width(); ++x) {
                    if (cells.contains(QPoint(x, y)))
                        continue;
                    ASSERT_EQ(image.pixelColor(x, menu + y), background) << x << ", " << y;
                    ++checked;
                }
            }
            EXPECT_GT(checked, FrmTable::kClientArea.width() * 30) << "the background is there to see";
        }
    }

    // A worksheet: the page keeps the coloured cells, and pdftotext finds no symbol on it.
    TEST(TbftoolRender, BlankCaptionsLeaveNoSymbolOnThePage)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString tbf = bundledTable(dir, captions);
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        const ToolRun run = runTool({ QStringLiteral("render"), tbf, pdf, QStringLiteral("--blank-captions") });
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);

        const QString text = poppler(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
        const QStringList words = text.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
        for (const QString& caption : captions)
            EXPECT_FALSE(words.contains(caption)) << caption.toStdString();

        // The cells are still drawn in their colours.
        poppler(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-singlefile"), pdf,
                dir.filePath(QStringLiteral("page")) });
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                colours.insert(page.pixel(x, y));
        EXPECT_GT(colours.size(), 8) << "the cells' back colours";
    }

    // A user's environment may name a platform for their desktop; with no display, Qt would abort on it.
    class RenderWithoutAScreen : public testing::TestWithParam<const char*> { };

    TEST_P(RenderWithoutAScreen, DrawsOffscreenWhateverThePlatformSays)
    {
        QTemporaryDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(GetParam()));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const QString png = dir.filePath(QStringLiteral("table.png"));

        const ToolRun run = runTool({ QStringLiteral("render"), TbfBuilder().write(dir), png }, environment);
        EXPECT_FALSE(run.crashed) << testing::PrintToString(run);
        EXPECT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        EXPECT_EQ(QImage(png).size(), tableWindowSize());
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, RenderWithoutAScreen, testing::Values("xcb", "wayland", "xcb;wayland"),
        [](const testing::TestParamInfo<const char*>& info) {
            std::string name = info.param;
            std::replace(name.begin(), name.end(), ';', '_');
            return name;
        });

    TEST(TbftoolRender, ARefusedFileGivesNoPicture)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        b.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); });
        const QString refusedFile = b.write(dir);
        for (const QString& name : { QStringLiteral("table.png"), QStringLiteral("table.svg"),
                 QStringLiteral("table.pdf"), QStringLiteral("table.html") }) {
            const QString target = dir.filePath(name);
            const ToolRun refused = runTool({ QStringLiteral("render"), refusedFile, target });
            EXPECT_EQ(refused.exitCode, 2) << testing::PrintToString(refused);
            EXPECT_TRUE(refused.err.contains(QStringLiteral("field:  Symbol"))) << refused.err.toStdString();
            EXPECT_FALSE(QFile::exists(target)) << name.toStdString();
        }
        const QString png = dir.filePath(QStringLiteral("table.png"));

        const ToolRun header = runTool({ QStringLiteral("render"),
            TbfBuilder().headerText(QStringLiteral("TBF")).write(dir, QStringLiteral("h.tbf")), png });
        EXPECT_EQ(header.exitCode, 1);
        EXPECT_FALSE(QFile::exists(png));

        const ToolRun badScale = runTool({ QStringLiteral("render"), TbfBuilder().write(dir, QStringLiteral("g.tbf")),
            png, QStringLiteral("--scale"), QStringLiteral("0") });
        EXPECT_EQ(badScale.exitCode, 3);
    }

    // The web page of the bundled table: one file within its size limit, every caption in its data, and
    // written as the other outputs are. A worksheet is a picture or a page: the web page shows every text.
    TEST(TbftoolRender, HtmlIsOneWebPageUnderItsSizeLimit)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString tbf = bundledTable(dir, captions);
        for (const QString& name : { QStringLiteral("table.html"), QStringLiteral("Table.HTM") }) {
            const QString html = dir.filePath(name);
            const ToolRun run = runTool({ QStringLiteral("render"), tbf, html, QStringLiteral("--white") });
            ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
            QFile file(html);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray page = file.readAll();
            EXPECT_LT(page.size(), 150 * 1024) << "the stated limit for the bundled table's page";
            EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
            EXPECT_TRUE(page.contains("background:#ffffff")) << "--white";
            for (const QString& caption : captions)
                EXPECT_TRUE(page.contains("\"c\":\"" + caption.toUtf8() + '"')) << caption.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("web page of %1 bytes").arg(page.size())))
                << run.out.toStdString();
        }
        const QString sheet = dir.filePath(QStringLiteral("sheet.html"));
        const ToolRun worksheet = runTool({ QStringLiteral("render"), tbf, sheet, QStringLiteral("--blank-captions") });
        EXPECT_EQ(worksheet.exitCode, 3) << testing::PrintToString(worksheet);
        EXPECT_TRUE(worksheet.err.contains(QStringLiteral("--blank-captions"))) << worksheet.err.toStdString();
        EXPECT_FALSE(QFile::exists(sheet));
        const ToolRun scaled
            = runTool({ QStringLiteral("render"), tbf, sheet, QStringLiteral("--scale"), QStringLiteral("2") });
        EXPECT_EQ(scaled.exitCode, 3) << testing::PrintToString(scaled);
    }

} // namespace
} // namespace tabulo::test
