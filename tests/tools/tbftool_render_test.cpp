// render: the viewer's own table window, drawn offscreen into a PNG of the table's size times the scale
// (or of the whole window, menu bar included), or for print into an SVG and a one-page A4 PDF that keep
// the text as text; worksheets, light fills and outlines judged from the pages as pdftoppm draws them.

#include "build_file.h"
#include "contrast.h"
#include "fixture_writer.h"
#include "frm_table.h"
#include "json_source.h"
#include "managed_window.h"
#include "qt_printing.h"
#include "table_print.h"
#include "table_source.h"
#include "table_window.h"
#include "tbftool_run.h"

#include <QImage>
#include <QImageReader>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // Builds the table window under its own WindowManager and reads its main window's size. That
    // is the size a --window picture must have.
    QSize tableWindowSize()
    {
        WindowManager windows;
        FrmTable table(windows);
        return table.mainWindow()->size();
    }

    // The parameter is the render scale.
    class Render : public testing::TestWithParam<int> { };

    TEST_P(Render, WritesAPngOfTheTableSizeTimesTheScale)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        // Cell 1 gets a distinct back colour so that it can be found by its pixels.
        b.editCell(1, [](ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("He"));
            r.ForeColor = 0x000000;
            r.BackColor = 0x0000FF; // red, so that the cell can be found in the picture
        });
        const QString png = dir.filePath(QStringLiteral("table.png"));
        QStringList args { QStringLiteral("render"), b.write(dir), png };
        const int scale = GetParam();
        // Scale 1 passes no --scale option at all, so the default is tested too.
        if (scale != 1)
            args << QStringLiteral("--scale") << QString::number(scale);

        const ToolRun run = runTool(args);
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), FrmTable::kClientSize * scale) << "the client area, no menu bar";

        // Cell 1 is the rightmost cell of the first grid row.
        const QRect cell = FrmTable::cellGeometry(1);
        // A point 3 window pixels in from the cell's top-left corner, multiplied by the scale, so
        // that it misses the border line. For example, at scale 2 a cell whose left edge is at 10
        // is sampled at x = 26.
        const QPoint inside((cell.left() + 3) * scale, (cell.top() + 3) * scale);
        EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0)) << "cell 1 drawn in its back colour";
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, Render, testing::Values(1, 2, 3));

    // A program from poppler-utils, which scripts/install-deps.sh installs; its standard output.
    QString poppler(const QString& program, const QStringList& arguments)
    {
        // Runs a poppler tool and returns its standard output. If the program cannot start, it
        // records a failure and returns an empty string, so the caller's own checks fail as well.
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted(-1)) {
            ADD_FAILURE() << program.toStdString() << " cannot start: install poppler-utils";
            return {};
        }
        // There is no timeout; the test waits as long as the tool runs.
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The bundled table, written to `dir`, and the captions of its visible cells.
    QString bundledTable(const QTemporaryDir& dir, QStringList& captions)
    {
        // Loads the bundled JSON source and collects the symbols of the cells that are not hidden
        // and have a non-empty symbol, appending them to captions. It then builds the table with
        // buildFile and writes it to DEFAULT.TBF.
        QFile source(QStringLiteral(DEFAULT_TABLE_SOURCE));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const authoring::TableSource table = authoring::fromJson(source.readAll());
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (table.cells(cell).Hidden != True && !table.cells(cell).Symbol.toText().isEmpty())
                captions << table.cells(cell).Symbol.toText();
        }
        // More than 118 captions are required, so a source that failed to load cannot pass with
        // too few captions.
        EXPECT_GT(captions.size(), 118);
        return writeFile(dir, QStringLiteral("DEFAULT.TBF"), authoring::buildFile(table));
    }

    void expectEveryCaption(const QStringList& captions, const QStringList& texts)
    {
        // Each caption must equal one of the extracted texts exactly. Texts that match no caption
        // are ignored.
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
        // pdfinfo gives sizes in points, at 72 per inch. A4 landscape is 297 / 25.4 × 72 ≈ 841.89
        // wide and 210 / 25.4 × 72 ≈ 595.28 high.
        const auto size = QRegularExpression(
            QStringLiteral(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)"), QRegularExpression::MultilineOption)
                              .match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        EXPECT_NEAR(size.captured(1).toDouble(), 841.89, 1) << "297 mm wide";
        EXPECT_NEAR(size.captured(2).toDouble(), 595.28, 1) << "210 mm high";

        // The PDF's text is split on whitespace, so each caption is looked for as a whole word.
        expectEveryCaption(captions,
            poppler(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
                .split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts));

        // Centred: as much paper left of the table as right of it, above as below, and the table as
        // wide as the margins allow.
        poppler(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-singlefile"), pdf,
                dir.filePath(QStringLiteral("page")) });
        // At 36 dpi the page is about 421 × 298 pixels, which is small enough to scan every pixel.
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        // drawn grows to the bounding box of every pixel that is not pure white.
        QRect drawn;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white))
                    drawn |= QRect(x, y, 1, 1);
        // The left margin must equal the right margin within 2 pixels. For example, on a page 421
        // pixels wide, drawn.right() at 400 leaves 20 pixels on the right, so drawn.left() must be
        // within 2 of 20.
        EXPECT_NEAR(drawn.left(), page.width() - 1 - drawn.right(), 2);
        EXPECT_NEAR(drawn.top(), page.height() - 1 - drawn.bottom(), 2);
        // The table must span more than 90% of the page's width.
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
        // Only start elements matter here: the svg root supplies the viewBox, and each text
        // element adds its trimmed content.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"svg")
                viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
            else if (xml.name() == u"text")
                texts << xml.readElementText().trimmed();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // The viewBox equals the client area, so one SVG unit is one window pixel and there is no
        // menu bar.
        EXPECT_EQ(viewBox,
            QStringLiteral("0 0 %1 %2").arg(FrmTable::kClientSize.width()).arg(FrmTable::kClientSize.height()));
        expectEveryCaption(captions, texts);
    }

    // The bundled table's visible cells, by number.
    QList<int> visibleCells()
    {
        // Same source as bundledTable, but keeping cell numbers, including cells with no caption.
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

    // With --white, every pixel of the picture that no visible cell covers is white, from its corner on;
    // without it, the window's grey. The picture is the table's: no menu bar.
    TEST(TbftoolRender, WhiteDrawsTheBackgroundWhite)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString tbf = bundledTable(dir, captions);
        // The union of every visible cell's rectangle. Any pixel outside it must show the
        // background.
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
            ASSERT_EQ(image.size(), FrmTable::kClientSize);
            const QColor background = white ? QColor(Qt::white) : QColor::fromRgb(FrmTable::kBackground);
            // The pixel at (2, 2) lies in the corner, which proves that no menu bar sits above the
            // table.
            EXPECT_EQ(image.pixelColor(2, 2), background);
            int checked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (cells.contains(QPoint(x, y)))
                        continue;
                    // ASSERT stops at the first wrong pixel instead of reporting thousands.
                    ASSERT_EQ(image.pixelColor(x, y), background) << x << ", " << y;
                    ++checked;
                }
            }
            // More than 30 rows' worth of background pixels must have been checked, so the check
            // cannot pass vacuously.
            EXPECT_GT(checked, FrmTable::kClientSize.width() * 30) << "the background is there to see";
        }
    }

    // --window: the whole window as a user sees it, menu bar and all, for documentation; below the menu
    // bar, the same pixels as the table's own picture.
    TEST(TbftoolRender, WindowKeepsTheMenuBar)
    {
        QTemporaryDir dir;
        QStringList captions;
        const QString tbf = bundledTable(dir, captions);
        const QString table = dir.filePath(QStringLiteral("table.png"));
        const QString window = dir.filePath(QStringLiteral("window.png"));
        // A client-only picture is rendered first as the reference.
        ASSERT_EQ(runTool({ QStringLiteral("render"), tbf, table }).exitCode, 0);
        const ToolRun run = runTool({ QStringLiteral("render"), tbf, window, QStringLiteral("--window") });
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);

        const QImage whole(window);
        const QImage client(table);
        EXPECT_EQ(whole.size(), tableWindowSize());
        // The menu bar's height is the difference between the two heights. More than 10 pixels
        // shows a bar was really drawn.
        const int menu = whole.height() - client.height();
        ASSERT_GT(menu, 10) << "a menu bar's height";
        // The part below the bar is converted to the client picture's format, so that only pixels
        // are compared.
        EXPECT_EQ(whole.copy(0, menu, client.width(), client.height()).convertToFormat(client.format()), client);
        // Counts the distinct colours in the left third of the bar, where the menu names are
        // drawn.
        QSet<QRgb> bar;
        for (int y = 0; y < menu; ++y)
            for (int x = 0; x < whole.width() / 3; ++x)
                bar.insert(whole.pixel(x, y));
        EXPECT_GT(bar.size(), 3) << "the menus' names are drawn in the bar";
        EXPECT_NE(whole.pixelColor(2, 2), QColor::fromRgb(FrmTable::kBackground)) << "the bar, not the client area";

        // Both page options are refused with exit code 3 when --window is given.
        for (const char* page : { "--worksheet", "--title" }) {
            QStringList args { QStringLiteral("render"), tbf, window, QStringLiteral("--window"), QLatin1String(page) };
            if (QLatin1String(page) == u"--title")
                args << QStringLiteral("Quiz");
            EXPECT_EQ(runTool(args).exitCode, 3) << page << ": a worksheet is the table's picture, not the window's";
        }
    }

    // The bundled table's cells as the pages are judged by: elements' symbols, other captions, fills.
    struct BundledCells {
        // Sorts visible cells' captions by HideProperties: 0 puts the caption in elements, and any
        // other value puts it in others. Cells with no caption count only as visible.
        BundledCells()
        {
            QFile source(QStringLiteral(DEFAULT_TABLE_SOURCE));
            EXPECT_TRUE(source.open(QIODevice::ReadOnly));
            table = authoring::fromJson(source.readAll());
            for (int cell = 1; cell <= kCellCount; ++cell) {
                const ElementRecord& r = table.cells(cell);
                if (r.Hidden == True)
                    continue;
                visible << cell;
                const QString caption = r.Symbol.toText();
                if (caption.isEmpty())
                    continue;
                (r.HideProperties == 0 ? elements : others) << caption;
            }
        }
        QColor fill(int cell) const
        {
            // Turns the cell's BackColor, through fixedColor, into the QColor that the page should
            // show.
            const Rgb c = *fixedColor(table.cells(cell).BackColor);
            return { c.red, c.green, c.blue };
        }
        authoring::TableSource table;
        QList<int> visible;
        QStringList elements; // the symbols a worksheet leaves out
        QStringList others; // group numbers, markers, the colour key
    };

    // Where the page puts the table: window pixels to the pixels of a page drawn at `dpi`, computed as
    // the tool places it.
    class PageMap {
    public:
        // Repeats the tool's placement. The paint rectangle is taken at the window's logical
        // resolution, and the sheet is fitted into it. k_ is the sheet-to-page scale, and origin_
        // is where the client area's top-left corner lands. pixels_ converts to the rendering dpi;
        // for example, 300 dpi over a resolution of 96 gives 3.125.
        PageMap(const QString& tbf, const print::RenderOptions& options, int dpi)
        {
            // loadFile returns the problems it found; an empty list means the table loaded.
            EXPECT_EQ(window_.loadFile(tbf), QStringList());
            const int resolution = window_.table().mainWindow()->centralWidget()->logicalDpiX();
            const QRect paint = print::tablePageLayout().paintRectPixels(resolution);
            const QSize sheet = print::sheetSize(window_, options);
            const QRectF place = print::placeOnPage(sheet, paint);
            k_ = place.width() / sheet.width();
            origin_ = QPointF(paint.topLeft()) + place.topLeft()
                + QPointF(print::clientAreaOnSheet(window_, options).topLeft()) * k_;
            // With this, at() maps a client point p to (origin_ + p × k_) × pixels_, and scale()
            // is k_ × pixels_.
            pixels_ = qreal(dpi) / resolution;
        }
        // A point of the client area, on the page.
        QPoint at(QPointF client) const { return ((origin_ + client * k_) * pixels_).toPoint(); }
        // Device pixels per window pixel.
        qreal scale() const { return k_ * pixels_; }

    private:
        print::TableWindow window_;
        qreal k_ = 1;
        QPointF origin_;
        qreal pixels_ = 1;
    };

    // Each channel may differ by at most 2, which allows for rounding in the PDF rasteriser.
    bool near(QRgb pixel, const QColor& colour)
    {
        return std::abs(qRed(pixel) - colour.red()) <= 2 && std::abs(qGreen(pixel) - colour.green()) <= 2
            && std::abs(qBlue(pixel) - colour.blue()) <= 2;
    }

    struct PageCase {
        const char* name;
        QStringList options;
        int dpi;
        bool antialias; // off where exact colours are counted: edges then blend into no colour at all
        // Every check receives the same inputs. Each uses only the ones it needs and leaves the
        // rest unnamed.
        std::function<void(const QImage& page, const QString& pdf, const QString& tbf, const BundledCells& bundled,
            const PageMap& map)>
            check;
    };

    // A worksheet: the elements lose their symbols; the group numbers, the markers, the colour key, the
    // title line and the name line are text on the page, and the cells keep their colours.
    void checkWorksheetText(
        const QImage& page, const QString& pdf, const QString&, const BundledCells& bundled, const PageMap&)
    {
        // A worksheet keeps the group numbers 1 to 18 as text.
        const QStringList words = poppler(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") })
                                      .split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
        for (int group = 1; group <= 18; ++group)
            EXPECT_TRUE(words.contains(QString::number(group))) << group;
        for (const QString& caption : bundled.others)
            EXPECT_TRUE(words.contains(caption)) << caption.toStdString();
        // These words come from the worksheet's title line and name line.
        for (const QString& word : { QStringLiteral("Name"), QStringLiteral("Class"), QStringLiteral("Date"),
                 QStringLiteral("Tabuloscope"), QStringLiteral("December") })
            EXPECT_TRUE(words.contains(word)) << word.toStdString();
        // Each element symbol must be absent as a whole word, because a worksheet blanks them.
        for (const QString& symbol : bundled.elements)
            EXPECT_FALSE(words.contains(symbol)) << symbol.toStdString();
        EXPECT_GT(bundled.others.size(), 10);

        // Every visible cell's exact fill colour must occur somewhere on the page.
        QSet<QRgb> colours;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                colours.insert(page.pixel(x, y));
        for (const int cell : bundled.visible)
            EXPECT_TRUE(colours.contains(bundled.fill(cell).rgb())) << "cell " << cell;
    }

    // No pixel of any cell's fill colour: white and black alone.
    void checkOutline(const QImage& page, const QString&, const QString&, const BundledCells& bundled, const PageMap&)
    {
        // Collects the distinct non-white fills. More than 8 are required, so the scan below has
        // colours to look for.
        QList<QColor> fills;
        for (const int cell : bundled.visible)
            if (bundled.fill(cell) != QColor(Qt::white) && !fills.contains(bundled.fill(cell)))
                fills << bundled.fill(cell);
        ASSERT_GT(fills.size(), 8);
        for (int y = 0; y < page.height(); ++y) {
            // Reading the scan line as QRgb is valid because OfTheBundledTable converted the page
            // to Format_RGB32.
            const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 0; x < page.width(); ++x)
                for (const QColor& fill : fills)
                    ASSERT_FALSE(near(line[x], fill)) << fill.name().toStdString() << " at " << x << ", " << y;
        }
    }

    // Every fill, as drawn, reaches at least 7 : 1 with black text, as light as the window's grey.
    void checkLightFills(
        const QImage& page, const QString&, const QString&, const BundledCells& bundled, const PageMap& map)
    {
        // Each cell is sampled 2.5 window pixels in from its top-left corner, mapped onto the
        // page.
        for (const int cell : bundled.visible) {
            const QRect r = FrmTable::cellGeometry(cell);
            const QColor drawn = page.pixelColor(map.at(QPointF(r.left() + 2.5, r.top() + 2.5)));
            const double ratio = contrastRatio({ drawn.red(), drawn.green(), drawn.blue() }, {});
            EXPECT_GE(ratio, 7.0) << "cell " << cell << " " << drawn.name().toStdString();
            // The lower bound follows the tool's own lightFillContrast, with 0.1 allowed for
            // rasterising.
            EXPECT_GE(ratio, print::lightFillContrast() - 0.1) << "cell " << cell << " " << drawn.name().toStdString();
            EXPECT_NE(drawn, QColor(Qt::white)) << "cell " << cell << " keeps a colour";
        }
    }

    // From inside each cell outward across its border: the cell's fill ends at the border line, and
    // nothing of it shows beyond (no strip past the line), wherever the neighbour that way is not of the
    // same colour.
    void checkFillsInsideBorders(
        const QImage& page, const QString&, const QString&, const BundledCells& bundled, const PageMap& map)
    {
        const QColor black(Qt::black);
        // Gives no fill where there is no neighbour cell (number 0), where the neighbour is
        // hidden, or where exactly one of the two cells is in row 0. Those sides are always
        // checked.
        const auto neighbourFill = [&bundled](int cell, int dRow, int dColumn) -> std::optional<QColor> {
            const CellPlace place = placeOfCell(cell);
            const int next = cellAtPlace({ place.row + dRow, place.column + dColumn });
            if (next == 0 || !bundled.visible.contains(next) || (place.row == 0) != (place.row + dRow == 0))
                return std::nullopt;
            return bundled.fill(next);
        };
        // Two window pixels in page pixels, rounded up. For example, a scale of 3.125 gives
        // qCeil(6.25) = 7.
        const int beyond = qCeil(2 * map.scale()); // two window pixels past the line
        int crossed = 0;
        for (const int cell : bundled.visible) {
            const QColor fill = bundled.fill(cell);
            const QRectF r = FrmTable::cellGeometry(cell);
            // Inside, clear of the caption: two window pixels in from a corner; then outward.
            struct Way {
                QPointF start;
                QPoint step;
                int dRow, dColumn;
            };
            // The four ways run right, left, down and up. Each starts just inside the cell's own
            // edge on that side and steps one page pixel at a time.
            for (const Way& way : { Way { { r.right() - 2, r.top() + 2.5 }, { 1, 0 }, 0, 1 },
                     Way { { r.left() + 3, r.top() + 2.5 }, { -1, 0 }, 0, -1 },
                     Way { { r.left() + 2.5, r.bottom() - 2 }, { 0, 1 }, 1, 0 },
                     Way { { r.left() + 2.5, r.top() + 3 }, { 0, -1 }, -1, 0 } }) {
                // Where the neighbour has the same colour, the fill may rightly continue across
                // the line, so that side is skipped.
                if (neighbourFill(cell, way.dRow, way.dColumn) == fill)
                    continue;
                // The start must already be in the fill; otherwise the mapping or the sampling
                // point is off.
                QPoint p = map.at(way.start);
                ASSERT_TRUE(near(page.pixel(p), fill)) << "cell " << cell << " starts inside its fill";
                // Walks until black, for at most 64 steps; then across the black, with the same
                // guard allowing up to 128 steps in all. Only then are the next `beyond` pixels
                // checked.
                int guard = 0;
                while (!near(page.pixel(p), black) && ++guard < 64)
                    p += way.step;
                ASSERT_LT(guard, 64) << "cell " << cell << ": no border line";
                while (near(page.pixel(p), black) && ++guard < 128)
                    p += way.step;
                for (int i = 0; i < beyond; ++i, p += way.step)
                    ASSERT_FALSE(near(page.pixel(p), fill))
                        << "cell " << cell << "'s fill " << fill.name().toStdString() << " past its border at " << p.x()
                        << ", " << p.y();
                ++crossed;
            }
        }
        // More than 250 sides must have been crossed, so the check cannot pass by skipping nearly
        // every side.
        EXPECT_GT(crossed, 250) << "every visible cell's four sides, but where a neighbour of its colour lies";
    }

    // The crisp cases switch antialiasing off and rasterise at 72, 150, 300 and 600 dpi, so the
    // border is checked at several pixel sizes.
    const PageCase kPages[] = {
        { "worksheet", { QStringLiteral("--blank-captions") }, 300, true, checkWorksheetText },
        { "outline", { QStringLiteral("--outline") }, 300, false, checkOutline },
        { "light_fills", { QStringLiteral("--light-fills"), QStringLiteral("--blank-captions") }, 300, true,
            checkLightFills },
        { "crisp_72", { QStringLiteral("--white") }, 72, false, checkFillsInsideBorders },
        { "crisp_150", { QStringLiteral("--white") }, 150, false, checkFillsInsideBorders },
        { "crisp_300_worksheet", { QStringLiteral("--white"), QStringLiteral("--blank-captions") }, 300, false,
            checkFillsInsideBorders },
        { "crisp_600", { QStringLiteral("--white") }, 600, false, checkFillsInsideBorders },
    };

    // Names each case in gtest output by its label.
    void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

    class RenderedPage : public testing::TestWithParam<PageCase> { };

    TEST_P(RenderedPage, OfTheBundledTable)
    {
        const PageCase& c = GetParam();
        QTemporaryDir dir;
        QStringList captions;
        const QString tbf = bundledTable(dir, captions);
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        const ToolRun run = runTool(QStringList { QStringLiteral("render"), tbf, pdf } + c.options);
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);

        QStringList arguments { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(c.dpi),
            QStringLiteral("-singlefile") };
        // "-aa no" and "-aaVector no" turn off pdftoppm's antialiasing for text and for vector
        // shapes.
        if (!c.antialias)
            arguments << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector")
                      << QStringLiteral("no");
        poppler(QStringLiteral("pdftoppm"), arguments << pdf << dir.filePath(QStringLiteral("page")));
        // An A4 page at 600 dpi is about 7016 × 4961 pixels, or roughly 139 MB at 4 bytes per
        // pixel.
        QImageReader::setAllocationLimit(512); // megabytes: an A4 page at 600 dpi is 140
        // Converted to RGB32 so that pixel() and the scan-line reads see one format.
        const QImage page = QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        // For example, at 300 dpi the width must be about 297 / 25.4 × 300 ≈ 3508 pixels.
        EXPECT_NEAR(page.width(), 297 / 25.4 * c.dpi, 2) << "A4 landscape";

        print::RenderOptions options;
        // Only --blank-captions is carried into the options, and it sets both blankCaptions and
        // worksheet, so the map places the table as the tool did.
        options.blankCaptions = c.options.contains(QStringLiteral("--blank-captions"));
        options.worksheet = options.blankCaptions;
        const BundledCells bundled;
        const PageMap map(tbf, options, c.dpi);
        c.check(page, pdf, tbf, bundled, map);
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, RenderedPage, testing::ValuesIn(kPages),
        [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

    // A user's environment may name a platform for their desktop; with no display, Qt would abort on it.
    class RenderWithoutAScreen : public testing::TestWithParam<const char*> { };

    TEST_P(RenderWithoutAScreen, DrawsOffscreenWhateverThePlatformSays)
    {
        QTemporaryDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The platform is set to the parameter, and both display variables are removed, so no
        // screen is reachable.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(GetParam()));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const QString png = dir.filePath(QStringLiteral("table.png"));

        const ToolRun run = runTool({ QStringLiteral("render"), TbfBuilder().write(dir), png }, environment);
        // crashed is checked on its own, because a crash is not reported through the exit code.
        EXPECT_FALSE(run.crashed) << testing::PrintToString(run);
        EXPECT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        EXPECT_EQ(QImage(png).size(), FrmTable::kClientSize);
    }

    INSTANTIATE_TEST_SUITE_P(Tbftool, RenderWithoutAScreen, testing::Values("xcb", "wayland", "xcb;wayland"),
        [](const testing::TestParamInfo<const char*>& info) {
            // gtest names cannot contain ';', so "xcb;wayland" becomes "xcb_wayland".
            std::string name = info.param;
            std::replace(name.begin(), name.end(), ';', '_');
            return name;
        });

    TEST(TbftoolRender, ARefusedFileGivesNoPicture)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        // A null symbol in cell 3 makes the file refused. Every output format must then give exit
        // code 2, name the Symbol field, and leave no file.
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

        // A file whose header text is "TBF" gives exit code 1 and no picture.
        const ToolRun header = runTool({ QStringLiteral("render"),
            TbfBuilder().headerText(QStringLiteral("TBF")).write(dir, QStringLiteral("h.tbf")), png });
        EXPECT_EQ(header.exitCode, 1);
        EXPECT_FALSE(QFile::exists(png));

        // A scale of 0 is refused with exit code 3.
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
        // Both a lower-case .html name and a mixed-case .HTM name must be taken as a web page.
        for (const QString& name : { QStringLiteral("table.html"), QStringLiteral("Table.HTM") }) {
            const QString html = dir.filePath(name);
            const ToolRun run = runTool({ QStringLiteral("render"), tbf, html, QStringLiteral("--white") });
            ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
            QFile file(html);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray page = file.readAll();
            // Under 150 KiB, which is 153600 bytes.
            EXPECT_LT(page.size(), 150 * 1024) << "the stated limit for the bundled table's page";
            EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
            // --white shows in the page as a white background colour.
            EXPECT_TRUE(page.contains("background:#ffffff")) << "--white";
            for (const QString& caption : captions)
                EXPECT_TRUE(page.contains("\"c\":\"" + caption.toUtf8() + '"')) << caption.toStdString();
            // The reported size must equal the size of the file actually written.
            EXPECT_TRUE(run.out.contains(QStringLiteral("web page of %1 bytes").arg(page.size())))
                << run.out.toStdString();
        }
        const QString sheet = dir.filePath(QStringLiteral("sheet.html"));
        // A worksheet is refused for a web page with exit code 3, the error names the option, and
        // no file is left.
        const ToolRun worksheet = runTool({ QStringLiteral("render"), tbf, sheet, QStringLiteral("--blank-captions") });
        EXPECT_EQ(worksheet.exitCode, 3) << testing::PrintToString(worksheet);
        EXPECT_TRUE(worksheet.err.contains(QStringLiteral("--blank-captions"))) << worksheet.err.toStdString();
        EXPECT_FALSE(QFile::exists(sheet));
        // --scale 2 is refused for a web page with exit code 3.
        const ToolRun scaled
            = runTool({ QStringLiteral("render"), tbf, sheet, QStringLiteral("--scale"), QStringLiteral("2") });
        EXPECT_EQ(scaled.exitCode, 3) << testing::PrintToString(scaled);
    }

} // namespace
} // namespace tabulo::test
