// render: the viewer's own table window, drawn offscreen into a PNG of the window's size times the scale.

#include "fixture_writer.h"
#include "frm_table.h"
#include "managed_window.h"
#include "qt_printing.h"
#include "tbftool_run.h"

#include <QImage>
#include <QMainWindow>
#include <QTemporaryDir>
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

    TEST(TbftoolRender, ARefusedFileGivesNoPicture)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        b.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); });
        const QString png = dir.filePath(QStringLiteral("table.png"));
        const ToolRun refused = runTool({ QStringLiteral("render"), b.write(dir), png });
        EXPECT_EQ(refused.exitCode, 2) << testing::PrintToString(refused);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("field:  Symbol"))) << refused.err.toStdString();
        EXPECT_FALSE(QFile::exists(png));

        const ToolRun header = runTool({ QStringLiteral("render"),
            TbfBuilder().headerText(QStringLiteral("TBF")).write(dir, QStringLiteral("h.tbf")), png });
        EXPECT_EQ(header.exitCode, 1);
        EXPECT_FALSE(QFile::exists(png));

        const ToolRun badScale = runTool({ QStringLiteral("render"), TbfBuilder().write(dir, QStringLiteral("g.tbf")),
            png, QStringLiteral("--scale"), QStringLiteral("0") });
        EXPECT_EQ(badScale.exitCode, 3);
    }

} // namespace
} // namespace tabulo::test
