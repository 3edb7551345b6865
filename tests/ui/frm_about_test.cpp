// The About window and the focus rules it sets up: AboutShown through its life cycle, the focus
// handed back to it while it is up, and the other windows working again once it has gone.
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    class AboutTest : public testing::Test {
    protected:
        void SetUp() override
        {
            w.startWith(&file);
            ASSERT_TRUE(w.table.isActive());
        }
        void showAbout()
        {
            w.about.show();
            w.settle();
        }

        TbfBuilder file;
        Windows w;
    };

    TEST_F(AboutTest, AboutShownFollowsTheLifeCycleRowByRow)
    {
        EXPECT_EQ(w.mod.AboutShown, False); // program start

        showAbout(); // first About command: initialize, load, activate
        EXPECT_EQ(w.mod.AboutShown, True);
        EXPECT_TRUE(w.about.isActive());
        QWidget* first = w.about.loadedWidget();

        Windows::activate(w.about.widget()); // active again
        EXPECT_EQ(w.mod.AboutShown, True);

        QTest::mouseClick(w.about.cmdOkay(), Qt::LeftButton); // OK: cleared, hidden, still loaded
        w.settle();
        EXPECT_EQ(w.mod.AboutShown, False);
        EXPECT_FALSE(w.about.isVisible());
        EXPECT_TRUE(w.about.isLoaded());
        Windows::activate(w.table.widget()); // the desktop passes the activation on, as a window manager does
        EXPECT_TRUE(w.table.isActive());

        showAbout(); // About after OK: the same window, not loaded anew
        EXPECT_EQ(w.mod.AboutShown, True);
        EXPECT_EQ(w.about.loadedWidget(), first);

        w.about.widget()->close(); // close box: unload
        w.settle();
        EXPECT_EQ(w.mod.AboutShown, False);
        EXPECT_FALSE(w.about.isLoaded());

        showAbout(); // About after closing: load, activate
        EXPECT_EQ(w.mod.AboutShown, True);
        EXPECT_TRUE(w.about.isVisible());

        w.about.unload(); // the shutdown sequence
        EXPECT_EQ(w.mod.AboutShown, False);
    }

    TEST_F(AboutTest, WhileUpItTakesTheActivationBackFromTheOtherWindowsAndTheTableIgnoresTheMouse)
    {
        showAbout();
        Windows::activate(w.table.widget());
        EXPECT_TRUE(w.about.isActive());
        Windows::activate(w.properties.widget());
        EXPECT_TRUE(w.about.isActive());

        w.moveOntoAgain(5);
        EXPECT_EQ(w.mod.CurrentElement, 1);
        EXPECT_EQ(w.table.lblQuickInfo()->text(), QString());
        EXPECT_EQ(w.properties.txtElementEntryText(1), QStringLiteral(" ") + file.cellAt(1).Data(1));
    }

    TEST_F(AboutTest, AfterOkOrTheCloseBoxHoveringWorksAndTheTableStaysActive)
    {
        for (const bool closeBox : { false, true }) {
            showAbout();
            if (closeBox)
                w.about.widget()->close();
            else
                QTest::mouseClick(w.about.cmdOkay(), Qt::LeftButton);
            w.settle();
            Windows::activate(w.table.widget());
            EXPECT_TRUE(w.table.isActive()) << closeBox;
            const int cell = closeBox ? 6 : 5;
            w.moveOntoAgain(cell);
            EXPECT_EQ(w.mod.CurrentElement, cell) << closeBox;
            EXPECT_TRUE(w.table.isActive()) << closeBox;
        }
    }

    TEST_F(AboutTest, EnterPressesOkayAndEscDoesNothing)
    {
        showAbout();
        QTest::keyClick(w.about.widget(), Qt::Key_Escape);
        w.settle();
        EXPECT_TRUE(w.about.isVisible());
        EXPECT_EQ(w.mod.AboutShown, True);
        QTest::keyClick(w.about.widget(), Qt::Key_Return);
        w.settle();
        EXPECT_FALSE(w.about.isVisible());
        EXPECT_EQ(w.mod.AboutShown, False);
    }

    TEST_F(AboutTest, ShownTwiceItIsStillOneWindow)
    {
        showAbout();
        showAbout();
        int abouts = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            abouts += top->isVisible() && top->windowTitle() == QStringLiteral("Tabuloscope - About");
        EXPECT_EQ(abouts, 1);
    }

    TEST_F(AboutTest, HoldsItsControlsWhereTheDialogPutsThem)
    {
        QWidget* window = w.about.widget();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tabuloscope - About"));
        EXPECT_EQ(window->size(), QSize(326, 179));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(w.about.pctSnowFlake()->geometry(), QRect(16, 18, 33, 33));
        EXPECT_EQ(w.about.pctSnowFlake()->pixmap().size(), QSize(32, 32));
        EXPECT_EQ(w.about.lblTabulocraftor()->text(), QStringLiteral("Tabuloscope"));
        const QFont name = w.about.lblTabulocraftor()->font();
        EXPECT_EQ(name.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(name.pointSize(), 12);
        EXPECT_TRUE(name.italic());
        EXPECT_EQ(w.about.lblDescription(0)->text(), QStringLiteral("View the Periodic Table of"));
        EXPECT_EQ(w.about.lblDescription(3)->text(), QStringLiteral("Elements the way you want to see it!"));
        EXPECT_EQ(w.about.lblDescription(1)->text(),
            QStringLiteral("This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0"));
        EXPECT_FALSE(w.about.lblDescription(2)->text().isEmpty());
        // The two centred lines and the credit fit their boxes in the window's font.
        for (const int i : { 0, 2, 3 }) {
            const QLabel* label = w.about.lblDescription(i);
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << i;
        }
        EXPECT_EQ(w.about.cmdOkay()->text(), QStringLiteral("&Okay"));
        EXPECT_TRUE(w.about.cmdOkay()->isDefault());
        EXPECT_EQ(w.about.cmdOkay()->geometry(), QRect(224, 144, 81, 25));
        // The picture box comes first in the tab order.
        EXPECT_EQ(w.about.pctSnowFlake()->focusPolicy(), Qt::StrongFocus);
        const QPixmap picture(QStringLiteral(":/about-background.bmp"));
        EXPECT_EQ(picture.size(), QSize(269, 45));
    }

} // namespace
} // namespace tabulo::test
