// At actual size the two zoomable windows look exactly as they did before the zoom existed: their
// grabs match reference images taken from the code that had no zoom. TABULO_UPDATE_REFERENCE=1
// writes the references anew (only after a deliberate change of the windows' look).
#include "fixture_writer.h"
#include "windows_fixture.h"

#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    QString referencePath(const QString& name) { return QStringLiteral(TABULO_REFERENCE_DIR "/%1.png").arg(name); }

    // A table with colours, captions and a hidden cell; the pointer on cell 26, then one arrow key,
    // so that the quick-info line, the properties window and the focus frame all show something.
    struct Shown {
        Shown()
        {
            file.editCell(3, [](ElementRecord& r) {
                r.BackColor = 0x00FFFF00;
                r.ForeColor = 0x000000FF;
            });
            file.editCell(7, [](ElementRecord& r) { r.Hidden = True; });
            w.startWith(&file);
            w.moveOntoAgain(26);
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(w.table.mainWindow(), &right);
            Windows::settle();
        }
        QImage table() { return w.table.mainWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
        QImage properties() { return w.properties.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

        TbfBuilder file;
        Windows w;
    };

    void expectSameAsReference(const QImage& image, const QString& name)
    {
        const QString path = referencePath(name);
        if (qEnvironmentVariableIntValue("TABULO_UPDATE_REFERENCE") == 1) {
            ASSERT_TRUE(image.save(path)) << path.toStdString();
        }
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << path.toStdString();
        ASSERT_EQ(image.size(), reference.size()) << name.toStdString();
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != reference.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << name.toStdString() << ": pixels that differ from the reference";
    }

    TEST(ActualSize, BothWindowsMatchTheirReferencePixelForPixel)
    {
        Shown s;
        expectSameAsReference(s.table(), QStringLiteral("table_100"));
        expectSameAsReference(s.properties(), QStringLiteral("properties_100"));
    }

    TEST(ActualSize, AfterZoomingInAndBackTheWindowsMatchTheReferenceAgain)
    {
        Shown s;
        for (const int step : { 200, 400, 125, 100 }) {
            s.w.table.setZoom(step);
            Windows::settle();
        }
        expectSameAsReference(s.table(), QStringLiteral("table_100"));
        expectSameAsReference(s.properties(), QStringLiteral("properties_100"));
    }

} // namespace
} // namespace tabulo::test
