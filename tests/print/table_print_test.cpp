// The table window drawn for print: as the window shows it, or on white, without the elements' symbols,
// with light fills or none, with a worksheet's lines; crisp at any scale; and the live window comes back
// as it was.

#include "cell_label.h"
#include "contrast.h"
#include "fixture_writer.h"
#include "frm_table.h"
#include "qt_printing.h"
#include "table_print.h"
#include "table_window.h"

#include <QBuffer>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using print::Fills;
    using print::RenderOptions;

    constexpr Int32 kRed = 0x0000FF; // 0x00BBGGRR
    constexpr Int32 kGreen = 0x00FF00;
    constexpr Int32 kGrey = 0xC0C0C0;

    // The record starts from sampleCell(1). Only the caption, both colours and HideProperties are
    // overwritten, and the fore colour defaults to black.
    ElementRecord shownCell(const QString& caption, Int32 back, Int16 hideProperties = 0, Int32 fore = 0)
    {
        ElementRecord r = sampleCell(1);
        r.Symbol = TaggedValue::text(caption);
        r.BackColor = back;
        r.ForeColor = fore;
        r.HideProperties = hideProperties;
        return r;
    }

    // Every cell hidden but those a case shows.
    TbfBuilder emptyTable()
    {
        TbfBuilder b;
        // Every cell starts hidden, so a case sees only the cells it sets itself.
        b.allCells([](int, ElementRecord& r) { r.Hidden = True; });
        return b;
    }

    // Cell 1 (an element) red with a caption, cell 2 hidden, so that the client area's own background
    // shows there; a group number in the top row and a key cell, neither of them an element.
    TbfBuilder smallTable()
    {
        TbfBuilder b = emptyTable();
        b.cell(1, shownCell(QStringLiteral("He"), kRed));
        // In the blank cases, a HideProperties of -1 marks a cell that is not an element: the
        // group number and the key cell both keep their captions.
        b.cell(kFirstTopRowCell, shownCell(QStringLiteral("18"), kGrey, -1));
        b.cell(190, shownCell(QStringLiteral("AM"), kGreen, -1));
        b.cell(3, shownCell(QStringLiteral("Xx"), kGreen, 5)); // leaves the properties window as it is
        return b;
    }

    // The load must report no problems, shown by an empty list. The quick info is then set so the
    // tests can check that printing leaves it untouched.
    struct Loaded {
        explicit Loaded(const TbfBuilder& file)
        {
            EXPECT_EQ(window.loadBytes(file.bytes()), QStringList());
            window.table().setQuickInfo(QStringLiteral("2 He Helium"));
        }
        print::TableWindow window;
        FrmTable& table() { return window.table(); }
    };

    // Both the corner and the size are scaled. A cell at (10, 20) sized 30 × 40 becomes (20, 40)
    // sized 60 × 80 at scale 2.
    QRect cellRect(int cell, qreal scale = 1)
    {
        const QRect r = FrmTable::cellGeometry(cell);
        return { (r.topLeft() * scale), r.size() * scale };
    }

    // Whether every pixel inside the cell's border has its back colour: no caption drawn.
    bool cellIsPlain(const QImage& image, int cell)
    {
        // Shrinking by one pixel on each side skips the border. The first pixel inside is the
        // reference, and any pixel that differs from it counts as drawn ink.
        const QRect inside = FrmTable::cellGeometry(cell).adjusted(1, 1, -1, -1);
        const QColor back = image.pixelColor(inside.topLeft());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (image.pixelColor(x, y) != back)
                    return false;
        return true;
    }

    QString svgOf(print::TableWindow& window, const RenderOptions& options)
    {
        QBuffer svg;
        EXPECT_TRUE(svg.open(QIODevice::WriteOnly));
        // An empty returned text means writeSvg succeeded.
        EXPECT_EQ(print::writeSvg(window, svg, QString(), options), QString());
        return QString::fromUtf8(svg.data());
    }

    TEST(TablePrint, WhiteBackgroundWhitensWhatIsGreyAndKeepsTheCellsColours)
    {
        Loaded t(smallTable());
        // Cell 2 is hidden, so its centre shows the client area's own background.
        const QPoint hidden = FrmTable::cellGeometry(2).center();
        // The point is 3 pixels in from the corner, so it samples the fill and not the border.
        const QPoint red = FrmTable::cellGeometry(1).topLeft() + QPoint(3, 3);

        const QImage grey = print::renderSheet(t.window, 1);
        // At scale 1 the sheet is exactly the client area.
        EXPECT_EQ(grey.size(), FrmTable::kClientSize) << "the client area, no menu bar";
        EXPECT_EQ(grey.pixelColor(hidden), QColor::fromRgb(FrmTable::kBackground));

        RenderOptions white;
        white.whiteBackground = true;
        const QImage image = print::renderSheet(t.window, 1, white);
        EXPECT_EQ(image.pixelColor(hidden), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(red), QColor(255, 0, 0));

        // Rendering again with default options matches the first picture, so the white option did
        // not stick to the window.
        EXPECT_EQ(print::renderSheet(t.window, 1), grey) << "the window is grey again";
    }

    // Blank captions leave out an element's caption, a cell whose properties window is shown; every other
    // cell keeps its own.
    struct BlankCase {
        const char* name;
        int cell;
        const char* caption;
        bool blanked;
    };

    const BlankCase kBlankCases[] = {
        { "an element", 1, "He", true },
        { "a group number", kFirstTopRowCell, "18", false },
        { "a key cell", 190, "AM", false },
        { "a cell that leaves the properties window as it is", 3, "Xx", false },
    };

    class BlankCaptions : public testing::TestWithParam<BlankCase> { };

    TEST_P(BlankCaptions, LeaveOutTheElementsCaptionsAlone)
    {
        const BlankCase& c = GetParam();
        Loaded t(smallTable());
        // The caption must be drawn without options first. Otherwise a plain cell under
        // blankCaptions would prove nothing.
        EXPECT_FALSE(cellIsPlain(print::renderSheet(t.window, 1), c.cell)) << "the caption is drawn";

        RenderOptions blank;
        blank.blankCaptions = true;
        EXPECT_EQ(cellIsPlain(print::renderSheet(t.window, 1, blank), c.cell), c.blanked);
        const QString svg = svgOf(t.window, blank);
        // In the SVG, a caption appears as text between ">" and "<" only when it is kept.
        EXPECT_EQ(svg.contains(QStringLiteral(">%1<").arg(QLatin1String(c.caption))), !c.blanked);
        EXPECT_FALSE(svg.contains(QStringLiteral("Helium"))) << "the quick-info line would name an element";

        // After each render, the window's own caption and quick info still hold their earlier
        // texts.
        EXPECT_EQ(t.table().Elements(c.cell)->caption(), QLatin1String(c.caption)) << "the window keeps its caption";
        EXPECT_EQ(t.table().lblQuickInfo()->text(), QStringLiteral("2 He Helium"));
    }

    INSTANTIATE_TEST_SUITE_P(
        TablePrint, BlankCaptions, testing::ValuesIn(kBlankCases), [](const testing::TestParamInfo<BlankCase>& info) {
            // gtest parameter names allow only letters, digits and underscores, so every other
            // character becomes "_": "an element" becomes "an_element".
            std::string name = info.param.name;
            std::replace_if(
                name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
            return name;
        });

    // The second colour passed to contrastRatio is value-initialised.
    double contrastWithBlack(const QColor& c) { return contrastRatio({ c.red(), c.green(), c.blue() }, {}); }

    // How the cells are filled: the fill inside the border, and the darkest pixel of the caption (white
    // on red as the file says; black once lightened or outlined).
    struct FillCase {
        const char* name;
        Fills fills;
        bool whiteFill; // else the fill keeps its hue
        bool blackCaption;
    };

    const FillCase kFillCases[] = {
        { "as_shown", Fills::AsShown, false, false },
        { "light", Fills::Light, false, true },
        { "outline", Fills::Outline, true, true },
    };

    class CellFills : public testing::TestWithParam<FillCase> { };

    TEST_P(CellFills, FillAndCaption)
    {
        const FillCase& c = GetParam();
        TbfBuilder file = emptyTable();
        // Cell 1 is red with a white caption (fore 0xFFFFFF).
        file.cell(1, shownCell(QStringLiteral("W"), kRed, 0, 0xFFFFFF));
        Loaded t(file);
        RenderOptions options;
        options.fills = c.fills;
        const QImage image = print::renderSheet(t.window, 1, options);
        const QRect inside = FrmTable::cellGeometry(1).adjusted(1, 1, -1, -1);
        // The sample point is two pixels inside the cell's outline, clear of the border.
        const QColor fill = image.pixelColor(inside.topLeft() + QPoint(1, 1));
        if (c.whiteFill) {
            EXPECT_EQ(fill, QColor(Qt::white));
        } else {
            EXPECT_EQ(fill.red(), 255);
            EXPECT_EQ(fill.green(), fill.blue()) << "the hue stays";
            // For as_shown, the bound is 1.0, so only Light is held to lightFillContrast.
            EXPECT_GE(contrastWithBlack(fill), c.fills == Fills::Light ? print::lightFillContrast() : 1.0);
        }
        // qGray weighs red by 11/32, so the red fill reads as 87 and the white caption as 255.
        // Under as_shown the darkest pixel therefore stays at 40 or above. Only a black caption
        // brings it below 40.
        int darkest = 255;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        EXPECT_EQ(darkest < 40, c.blackCaption) << darkest;
        // Neither fill mode changes the cell's colours in the live window.
        EXPECT_EQ(t.table().Elements(1)->backColor(), QColor(255, 0, 0)) << "the window keeps its colours";
        EXPECT_EQ(t.table().Elements(1)->foreColor(), QColor(Qt::white));
    }

    INSTANTIATE_TEST_SUITE_P(TablePrint, CellFills, testing::ValuesIn(kFillCases),
        [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

    TEST(TablePrint, LightFillsAreAtLeastAsLightAsTheWindowsGrey)
    {
        // The light-fill threshold is pinned near 11.5 and must stay at or above 7.
        EXPECT_NEAR(print::lightFillContrast(), 11.5, 0.05);
        EXPECT_GE(print::lightFillContrast(), 7.0);
    }

    // A fill never leaves its cell's border, and two neighbours share one line, at any scale: the
    // table's own picture and the whole window's.
    class CrispAtScale : public testing::TestWithParam<int> { };

    TEST_P(CrispAtScale, FillsStayInsideTheirBordersAndNeighboursShareOneLine)
    {
        const int scale = GetParam();
        TbfBuilder file = emptyTable();
        file.cell(1, shownCell(QString(), kRed)); // right of cell 2, which it overlaps by one line
        file.cell(2, shownCell(QString(), kGreen));
        file.cell(kFirstTopRowCell, shownCell(QString(), kGrey, -1)); // a grey box on white
        Loaded t(file);
        // The quick info text is cleared so its anti-aliased edges cannot produce stray pixels in
        // the colour scan below.
        t.table().setQuickInfo({}); // its text's edges would hold greys of every shade
        RenderOptions white;
        white.whiteBackground = true;
        // Two pictures are checked: the client area on its own, and the whole window including the
        // menu bar.
        const QImage sheet = print::renderSheet(t.window, scale, white);
        const QImage whole = print::renderWindow(t.window, scale, white);
        // The menu height is counted in window pixels: the whole picture's height divided by the
        // scale, minus the client height. The crop then starts that many scaled rows down, at the
        // left edge.
        const int menu = whole.height() / scale - FrmTable::kClientSize.height();
        const QImage window = whole.copy(0, menu * scale, sheet.width(), sheet.height());
        for (const auto& [name, image] : { std::pair { "sheet", sheet }, std::pair { "window", window } }) {
            SCOPED_TRACE(name);
            ASSERT_EQ(image.size(), FrmTable::kClientSize * scale);
            for (const auto& [cell, colour] : { std::pair { 1, QColor(255, 0, 0) }, std::pair { 2, QColor(0, 255, 0) },
                     std::pair { kFirstTopRowCell, QColor::fromRgb(kGrey) } }) {
                // Every pixel of exactly the cell's colour must lie inside its scaled rectangle.
                // The ASSERT ends the test at the first stray pixel.
                const QRect box = cellRect(cell, scale);
                int inside = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixelColor(x, y) == colour) {
                            ASSERT_TRUE(box.contains(x, y)) << "cell " << cell << " at " << x << ", " << y;
                            ++inside;
                        }
                // More than half the box must be filled. For a 30 × 40 box, that means over 600
                // pixels.
                EXPECT_GT(inside, box.width() * box.height() / 2) << cell;
            }
            // The line between cells 2 and 1 is one line, as thick as the outer ones.
            const QRect left = cellRect(2, scale);
            // The scan runs along cell 2's middle row, from its left edge to cell 1's right edge.
            // It crosses the left border, the shared line and the right border, each one window
            // pixel thick, so at scale 3 it counts 9 black pixels.
            const int y = left.center().y();
            int black = 0;
            for (int x = left.left(); x <= cellRect(1, scale).right(); ++x)
                black += image.pixelColor(x, y) == QColor(Qt::black);
            EXPECT_EQ(black, 3 * scale) << "three lines of one window pixel each";
        }
    }

    INSTANTIATE_TEST_SUITE_P(TablePrint, CrispAtScale, testing::Values(1, 2, 3));

    // The grid rows that a worksheet numbers: the first seven that hold a visible element.
    struct PeriodCase {
        const char* name;
        std::function<void(TbfBuilder&)> table;
        QList<int> rows;
    };

    // cellAtPlace maps a row and column to a cell number. Each cell in the row becomes a green "E"
    // with the given HideProperties and Hidden values.
    void fillRow(TbfBuilder& b, int row, Int16 hideProperties = 0, Int16 hidden = 0)
    {
        for (int column = 0; column < kGridColumns; ++column)
            b.editCell(cellAtPlace({ row, column }), [&](ElementRecord& r) {
                r = shownCell(QStringLiteral("E"), kGreen, hideProperties);
                r.Hidden = hidden;
            });
    }

    const PeriodCase kPeriodCases[] = {
        { "the bundled layout",
            [](TbfBuilder& b) {
                // Rows 1 to 7, 9 and 10 hold elements, and the key row 11 has HideProperties -1.
                // The first seven element rows are 1 to 7.
                for (int row : { 1, 2, 3, 4, 5, 6, 7, 9, 10 })
                    fillRow(b, row);
                fillRow(b, 11, -1); // the colour key
            },
            { 1, 2, 3, 4, 5, 6, 7 } },
        { "a heading row first",
            [](TbfBuilder& b) {
                // Row 1's cells have HideProperties -1, so they are not elements, and the periods
                // run from 2 to 8.
                fillRow(b, 1, -1);
                for (int row = 2; row <= 10; ++row)
                    fillRow(b, row);
            },
            { 2, 3, 4, 5, 6, 7, 8 } },
        { "hidden elements are no period",
            [](TbfBuilder& b) {
                // Row 2's cells are hidden, so that row is skipped and row 8 makes up the seventh.
                for (int row = 1; row <= 9; ++row)
                    fillRow(b, row, 0, row == 2 ? True : 0);
            },
            { 1, 3, 4, 5, 6, 7, 8 } },
        { "fewer than seven",
            [](TbfBuilder& b) {
                fillRow(b, 4);
                fillRow(b, 6);
            },
            { 4, 6 } },
        { "none", [](TbfBuilder&) {}, {} },
    };

    class PeriodRows : public testing::TestWithParam<PeriodCase> { };

    TEST_P(PeriodRows, AreTheFirstSevenRowsWithAnElement)
    {
        TbfBuilder file = emptyTable();
        GetParam().table(file);
        Loaded t(file);
        EXPECT_EQ(print::periodRows(t.window), GetParam().rows);
    }

    INSTANTIATE_TEST_SUITE_P(
        TablePrint, PeriodRows, testing::ValuesIn(kPeriodCases), [](const testing::TestParamInfo<PeriodCase>& info) {
            std::string name = info.param.name;
            std::replace(name.begin(), name.end(), ' ', '_');
            return name;
        });

    // The title line: the text asked for, else the by-line; a table without one gets no title line.
    struct TitleCase {
        const char* name;
        const char* author;
        const char* typed;
        const char* shown;
    };

    // A typed title is used trimmed. With neither a typed title nor a by-line, the title is empty.
    const TitleCase kTitleCases[] = {
        { "the by-line", "Ms Okafor", "", "Made by Ms Okafor on 3 March" },
        { "a typed title", "Ms Okafor", "  Year 9: the first 20  ", "Year 9: the first 20" },
        { "no by-line", "", "", "" },
        { "a typed title without a by-line", "", "Quiz", "Quiz" },
    };

    class WorksheetTitle : public testing::TestWithParam<TitleCase> { };

    TEST_P(WorksheetTitle, IsTheTypedTextOrTheByLine)
    {
        const TitleCase& c = GetParam();
        TbfBuilder file = smallTable();
        // An empty author also gets an empty date, so that case has no by-line.
        file.infos(sampleInfo(QString::fromUtf8(c.author), *c.author ? QStringLiteral("3 March") : QString()));
        Loaded t(file);
        RenderOptions sheet;
        sheet.worksheet = true;
        sheet.title = QString::fromUtf8(c.typed);
        EXPECT_EQ(print::worksheetTitle(t.window, sheet), QString::fromUtf8(c.shown));

        const QString svg = svgOf(t.window, sheet);
        if (*c.shown) {
            // SVG text is XML, so the expected title is searched for in its escaped form.
            EXPECT_TRUE(svg.contains(QString::fromUtf8(c.shown).toHtmlEscaped())) << svg.toStdString();
        }
        // The line for name, class and date is on every worksheet, whether or not it has a title.
        EXPECT_TRUE(svg.contains(QStringLiteral("Name ____________ Class ______ Date ________")));

        // The lines stand above the client area and in strips beside it; without a title, one line less.
        const QRect client = print::clientAreaOnSheet(t.window, sheet);
        const QSize size = print::sheetSize(t.window, sheet);
        EXPECT_GT(client.top(), 0);
        EXPECT_GT(client.left(), 0);
        // The right margin equals the left one. QRect's right is left + width - 1, hence the -1.
        EXPECT_EQ(size.width() - client.right() - 1, client.left()) << "the grid in the middle";
        EXPECT_EQ(size.height(), client.bottom() + 1);
        // The comparison sheet has neither a typed title nor a by-line. The grid starts lower than
        // on that sheet exactly when a title line is shown.
        RenderOptions untitled = sheet;
        untitled.title.clear();
        file.infos(sampleInfo(QString(), QString()));
        Loaded bare(file);
        EXPECT_EQ(client.top() > print::clientAreaOnSheet(bare.window, untitled).top(), *c.shown != 0);

        RenderOptions plain;
        // Without the worksheet option, the client area is the whole sheet, starting at the
        // origin.
        EXPECT_EQ(print::clientAreaOnSheet(t.window, plain), QRect(QPoint(), FrmTable::kClientSize));
    }

    INSTANTIATE_TEST_SUITE_P(
        TablePrint, WorksheetTitle, testing::ValuesIn(kTitleCases), [](const testing::TestParamInfo<TitleCase>& info) {
            std::string name = info.param.name;
            std::replace(name.begin(), name.end(), ' ', '_');
            std::replace(name.begin(), name.end(), '-', '_');
            return name;
        });

    // The period numbers stand left of the grid, in the middle of their rows, and cover no cell.
    TEST(TablePrint, PeriodNumbersStandLeftOfTheGrid)
    {
        TbfBuilder file = emptyTable();
        for (int row = 1; row <= 7; ++row)
            fillRow(file, row);
        Loaded t(file);
        RenderOptions sheet;
        sheet.worksheet = true;
        sheet.whiteBackground = true;
        const QImage image = print::renderSheet(t.window, 1, sheet);
        const QRect client = print::clientAreaOnSheet(t.window, sheet);
        // The cell numbered kGridColumns gives the left edge that ends the ink scan, moved by the
        // client offset.
        const int gridLeft = client.left() + FrmTable::cellGeometry(kGridColumns).left();
        for (int row = 1; row <= 7; ++row) {
            const QRect cell = FrmTable::cellGeometry(cellAtPlace({ row, 0 })).translated(client.topLeft());
            QRect ink;
            // The scan stays strictly between the row's top and bottom borders. Every pixel with a
            // grey level below 128 is added to the ink box.
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                for (int x = 0; x < gridLeft; ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << "period " << row;
            // The ink's right edge must fall before gridLeft - 1, leaving at least one clear pixel
            // before the grid.
            EXPECT_LT(ink.right(), gridLeft - 1) << "period " << row;
            EXPECT_NEAR(ink.center().y(), cell.center().y(), 2) << "period " << row;
            // The cell beside it is its own colour inside its border.
            EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(2, 2)), QColor(0, 255, 0));
        }
    }

    TEST(TablePrint, TheTableIsCentredOnThePageAndAsLargeAsItAllows)
    {
        const QSizeF table = FrmTable::kClientSize;
        // One page is wider and one is taller than the table, so both the width-bound and the
        // height-bound placements are tried.
        for (const QRectF& page : { QRectF(0, 0, 2770, 1900), QRectF(0, 0, 1000, 2000) }) {
            const QRectF place = print::placeOnPage(table, page);
            EXPECT_NEAR(place.left(), page.width() - place.right(), 1e-9);
            EXPECT_NEAR(place.top(), page.height() - place.bottom(), 1e-9);
            // One side fills the page and the aspect ratio is kept, so the table is as large as
            // the page allows.
            EXPECT_TRUE(qFuzzyCompare(place.width(), page.width()) || qFuzzyCompare(place.height(), page.height()));
            EXPECT_NEAR(place.width() / place.height(), table.width() / table.height(), 1e-9);
        }
        // The page layout is A4, landscape, with 10 mm margins on every side.
        const QPageLayout layout = print::tablePageLayout();
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
        EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    }

} // namespace
} // namespace tabulo::test
