// The table window drawn for print: as the window shows it, or on white, or without its symbols; and the
// live window comes back as it was.

#include "cell_label.h"
#include "frm_table.h"
#include "managed_window.h"
#include "qt_printing.h"
#include "table_print.h"

#include <QBuffer>
#include <QLabel>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using print::RenderOptions;

    constexpr Int32 kRed = 0x0000FF; // 0x00BBGGRR

    // Cell 1 red with a caption, cell 2 hidden, so that the client area's own background shows there.
    struct Table {
        Table()
        {
            table.setCellVisible(1, true);
            table.setCellCaption(1, QStringLiteral("He"));
            table.setCellBackColor(1, kRed);
            table.setCellForeColor(1, 0);
            table.setCellVisible(2, false);
            table.setQuickInfo(QStringLiteral("2 He Helium"));
        }
        WindowManager windows;
        FrmTable table { windows };
    };

    int menuHeight(FrmTable& table) { return table.mainWindow()->height() - FrmTable::kClientArea.height(); }

    // Whether every pixel inside the cell's border has its back colour: no caption drawn.
    bool cellIsPlain(const QImage& image, int menu, int cell)
    {
        const QRect inside = FrmTable::cellGeometry(cell).adjusted(1, 1, -1, -1).translated(0, menu);
        const QColor back = image.pixelColor(inside.topLeft());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (image.pixelColor(x, y) != back)
                    return false;
        return true;
    }

    TEST(TablePrint, WhiteBackgroundWhitensWhatIsGreyAndKeepsTheCellsColours)
    {
        Table t;
        const int menu = menuHeight(t.table);
        const QPoint hidden = FrmTable::cellGeometry(2).center() + QPoint(0, menu);
        const QPoint red = FrmTable::cellGeometry(1).topLeft() + QPoint(3, 3 + menu);

        const QImage grey = print::renderWindow(t.table, 1);
        EXPECT_EQ(grey.pixelColor(hidden), QColor::fromRgb(FrmTable::kBackground));

        RenderOptions white;
        white.whiteBackground = true;
        const QImage image = print::renderWindow(t.table, 1, white);
        EXPECT_EQ(image.pixelColor(hidden), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(red), QColor(255, 0, 0));

        EXPECT_EQ(print::renderWindow(t.table, 1), grey) << "the window is grey again";
    }

    TEST(TablePrint, BlankCaptionsLeaveOutTheSymbolsAndTheQuickInfo)
    {
        Table t;
        const int menu = menuHeight(t.table);
        EXPECT_FALSE(cellIsPlain(print::renderWindow(t.table, 1), menu, 1)) << "the caption is drawn";

        RenderOptions blank;
        blank.blankCaptions = true;
        const QImage image = print::renderWindow(t.table, 1, blank);
        EXPECT_TRUE(cellIsPlain(image, menu, 1));
        EXPECT_EQ(image.pixelColor(FrmTable::cellGeometry(1).topLeft() + QPoint(3, 3 + menu)), QColor(255, 0, 0));

        QBuffer svg;
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        ASSERT_EQ(print::writeSvg(t.table, svg, QString(), blank), QString());
        EXPECT_FALSE(svg.data().contains("He")) << svg.data().toStdString();

        EXPECT_EQ(t.table.Elements(1)->caption(), QStringLiteral("He")) << "the window keeps its caption";
        EXPECT_EQ(t.table.lblQuickInfo()->text(), QStringLiteral("2 He Helium"));
    }

    TEST(TablePrint, TheTableIsCentredOnThePageAndAsLargeAsItAllows)
    {
        const QSizeF table = FrmTable::kClientArea.size();
        for (const QRectF& page : { QRectF(0, 0, 2770, 1900), QRectF(0, 0, 1000, 2000) }) {
            const QRectF place = print::placeOnPage(table, page);
            EXPECT_NEAR(place.left(), page.width() - place.right(), 1e-9);
            EXPECT_NEAR(place.top(), page.height() - place.bottom(), 1e-9);
            EXPECT_TRUE(qFuzzyCompare(place.width(), page.width()) || qFuzzyCompare(place.height(), page.height()));
            EXPECT_NEAR(place.width() / place.height(), table.width() / table.height(), 1e-9);
        }
        const QPageLayout layout = print::tablePageLayout();
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
        EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    }

} // namespace
} // namespace tabulo::test
