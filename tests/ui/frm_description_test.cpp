// The properties window on the real widgets: what ShowElement does to it, its rows and by-line,
// coming back after the user closed it, and how it passes the focus on.
#include "fixture_writer.h"
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    struct ShowCase {
        Int16 k; // HideProperties of the new element
        Int16 prev; // HideProperties of the element current before
        bool closed; // the user had closed the window
        bool visibleAfter;
    };

    void PrintTo(const ShowCase& c, std::ostream* os)
    {
        *os << "k=" << c.k << " prev=" << c.prev << (c.closed ? " closed" : " open");
    }

    class ShowElementRule : public testing::TestWithParam<ShowCase> { };

    TEST_P(ShowElementRule, ShowsHidesOrLeavesTheWindowAndAlwaysFillsTheRows)
    {
        const ShowCase c = GetParam();
        TbfBuilder file;
        file.editCell(2, [&](ElementRecord& r) { r.HideProperties = c.prev; });
        file.editCell(3, [&](ElementRecord& r) { r.HideProperties = c.k; });
        Windows w;
        w.startWith(&file);
        w.mod.ShowElement(2);
        w.properties.show();
        if (c.closed)
            w.properties.widget()->close(); // the close box
        w.settle();
        ASSERT_EQ(w.mod.PropertiesClosed, c.closed ? True : False);

        w.mod.ShowElement(3);
        w.settle();
        EXPECT_TRUE(w.properties.isLoaded());
        EXPECT_EQ(w.properties.isVisible(), c.visibleAfter);
        EXPECT_EQ(w.mod.PropertiesClosed, False);
        for (int row = 1; row <= kPropertyRows; ++row)
            EXPECT_EQ(w.properties.txtElementEntryText(row), QStringLiteral(" ") + file.cellAt(3).Data(row)) << row;
        EXPECT_EQ(w.properties.lblByLine()->text(),
            QStringLiteral("Made by ") + file.infoAt(3).AuthorName + QStringLiteral(" on ") + file.infoAt(3).CreatedOn);
    }

    INSTANTIATE_TEST_SUITE_P(EveryRow, ShowElementRule,
        testing::Values(
            // k = -1 hides, whatever came before.
            ShowCase { -1, 0, false, false }, ShowCase { -1, -1, false, false }, ShowCase { -1, 0, true, false },
            // k = 0 shows when prev asked for something else or the user had closed it...
            ShowCase { 0, -1, false, true }, ShowCase { 0, 5, false, true }, ShowCase { 0, 0, true, true },
            // ...and otherwise leaves it as it was (visible here).
            ShowCase { 0, 0, false, true },
            // Any other k leaves it as it was; after a close, the writes bring it back hidden.
            ShowCase { 5, 0, false, true }, ShowCase { 5, -1, false, true }, ShowCase { 5, 0, true, false }));

    TEST(FrmDescription, TopicsReadTheirTagWithAColonAndBoxesABlankAndTheText)
    {
        TbfBuilder file;
        file.editCell(1, [](ElementRecord& r) {
            r.Data(4) = QString();
            r.Data(8) = QStringLiteral("first line\r\nsecond line");
        });
        Windows w;
        w.startWith(&file);
        for (int row = 1; row <= kPropertyRows; ++row) {
            const QString tag = w.properties.txtElementEntry(row)->property("Tag").toString();
            EXPECT_EQ(tag, kPropertyTopics.at(static_cast<std::size_t>(row - 1)));
            EXPECT_EQ(w.properties.lblDataTopic(row)->text(), tag + QStringLiteral(" :"));
        }
        EXPECT_EQ(w.properties.txtElementEntryText(4), QStringLiteral(" "));
        // Row 8 keeps its line breaks; the other rows are single lines.
        EXPECT_EQ(w.properties.txtElementEntryText(8), QStringLiteral(" first line\nsecond line"));
        EXPECT_NE(qobject_cast<QLineEdit*>(w.properties.txtElementEntry(1)), nullptr);
        auto* comments = qobject_cast<QPlainTextEdit*>(w.properties.txtElementEntry(8));
        ASSERT_NE(comments, nullptr);
        EXPECT_TRUE(comments->isReadOnly());
        EXPECT_EQ(comments->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(comments->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    TEST(FrmDescription, LayoutMatchesTheFixedDialog)
    {
        Windows w;
        QWidget* window = w.properties.widget();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tabulocraftor - Element Properties"));
        EXPECT_EQ(window->size(), QSize(439, 275));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool)); // no task-bar button
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(w.properties.lblDataTopic(1)->geometry(), QRect(-8, 8, 137, 17));
        EXPECT_EQ(w.properties.lblDataTopic(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(w.properties.txtElementEntry(1)->geometry(), QRect(136, 8, 289, 21));
        EXPECT_EQ(w.properties.txtElementEntry(8)->geometry(), QRect(136, 176, 289, 73));
        EXPECT_EQ(w.properties.lblByLine()->geometry(), QRect(8, 256, 345, 17));
        // The sink lies wholly below the client area.
        EXPECT_GE(w.properties.txtNasty()->geometry().top(), window->height());
        // The longest topic fits the part of its label that shows.
        const QFontMetrics metrics(w.properties.lblDataTopic(1)->font());
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Atomic Number / Name :")), 129);
    }

    TEST(FrmDescription, FreshWindowHoldsTheInitialTextsAndTabsFromRowSix)
    {
        Windows w;
        for (int row = 1; row <= kPropertyRows; ++row) {
            QString expected = FrmDescription::kInitialTexts.at(static_cast<std::size_t>(row - 1));
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            EXPECT_EQ(w.properties.txtElementEntryText(row), expected) << row;
        }
        EXPECT_EQ(w.properties.lblByLine()->text(), QStringLiteral("Made by <your name> on <date>"));
        // Tab order: 6, 8, 5, 4, 3, 2, 1, 7, then the sink.
        QWidget* next = w.properties.txtElementEntry(6);
        for (int row : { 8, 5, 4, 3, 2, 1, 7 }) {
            next = next->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            EXPECT_EQ(next, w.properties.txtElementEntry(row)) << row;
        }
        next = next->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, w.properties.txtNasty());
    }

    TEST(FrmDescription, ClosedByTheUserItComesBackFilledOnTheNextElementThatAsksForIt)
    {
        TbfBuilder file;
        Windows w;
        w.startWith(&file);
        w.properties.widget()->close(); // the close box
        w.settle();
        EXPECT_FALSE(w.properties.isLoaded());
        EXPECT_EQ(w.mod.PropertiesClosed, True);

        w.moveOnto(2);
        EXPECT_TRUE(w.properties.isVisible());
        EXPECT_EQ(w.mod.PropertiesClosed, False);
        for (int row = 1; row <= kPropertyRows; ++row)
            EXPECT_EQ(w.properties.txtElementEntryText(row), QStringLiteral(" ") + file.cellAt(2).Data(row));
        EXPECT_EQ(w.properties.lblByLine()->text(),
            QStringLiteral("Made by ") + file.infoAt(3).AuthorName + QStringLiteral(" on ") + file.infoAt(3).CreatedOn);
        EXPECT_TRUE(w.table.isActive());
    }

    TEST(FrmDescription, ClosedByTheUserAnElementWithMinusOneOrFiveBringsItBackHidden)
    {
        for (const Int16 k : { Int16(-1), Int16(5) }) {
            TbfBuilder file;
            file.editCell(2, [&](ElementRecord& r) { r.HideProperties = k; });
            Windows w;
            w.startWith(&file);
            w.properties.widget()->close(); // the close box
            w.settle();
            w.moveOntoAgain(2);
            EXPECT_TRUE(w.properties.isLoaded()) << k;
            EXPECT_FALSE(w.properties.isVisible()) << k;
            EXPECT_EQ(w.mod.PropertiesClosed, False) << k;
            EXPECT_EQ(w.properties.txtElementEntryText(1), QStringLiteral(" ") + file.cellAt(2).Data(1)) << k;
        }
    }

    TEST(FrmDescription, AClickIntoATextBoxLeavesTheFocusOnTheSink)
    {
        TbfBuilder file;
        Windows w;
        w.startWith(&file);
        for (int row : { 1, 6, 8 }) {
            QWidget* box = w.properties.txtElementEntry(row);
            // A click gives the box the focus and the window manager activates the window.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
            Windows::activate(w.properties.widget());
            EXPECT_EQ(w.properties.widget()->focusWidget(), w.properties.txtNasty()) << row;
            EXPECT_TRUE(w.table.isActive()) << row;
        }
    }

    TEST(FrmDescription, ActivatingItLeavesTheTableWindowActive)
    {
        TbfBuilder file;
        Windows w;
        w.startWith(&file);
        ASSERT_TRUE(w.table.isActive());
        Windows::activate(w.properties.widget());
        EXPECT_TRUE(w.table.isActive());
        EXPECT_TRUE(w.properties.isVisible());
    }

    TEST(FrmDescription, WhileTheTableWindowIsActiveShowElementLeavesTheActivationThere)
    {
        // From an element with 5 the window is up already; from one with -1 it comes back.
        for (const Int16 prev : { Int16(5), True }) {
            TbfBuilder file;
            file.editCell(2, [&](ElementRecord& r) { r.HideProperties = prev; });
            Windows w;
            w.startWith(&file);
            w.moveOnto(2);
            ASSERT_TRUE(w.table.isActive()) << prev;
            QList<QWindow*> focusWindows;
            const auto watch = QObject::connect(
                qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focus) { focusWindows << focus; });

            w.moveOnto(3);
            QObject::disconnect(watch);
            EXPECT_TRUE(w.properties.isVisible()) << prev;
            EXPECT_TRUE(w.table.isActive()) << prev;
            if (prev == True) {
                // Qt's offscreen platform activates every window that it maps; the desktop is asked
                // not to.
                EXPECT_TRUE(w.properties.widget()->testAttribute(Qt::WA_ShowWithoutActivating));
            } else {
                EXPECT_EQ(focusWindows, QList<QWindow*> {}) << "the activation left the table window";
            }
        }
    }

    TEST(FrmDescription, BelongsToTheTableWindowAndComesUpWithIt)
    {
        TbfBuilder file;
        Windows w;
        w.mod.ResetTable();
        w.mod.LoadElementFile(file.write(w.dir));
        w.properties.show(); // as the start-up sequence does, while the table window is not up yet
        w.settle();
        EXPECT_FALSE(w.properties.isVisible());
        w.table.show();
        w.settle();
        ASSERT_TRUE(w.properties.isVisible());
        EXPECT_TRUE(w.table.isActive());
        EXPECT_EQ(w.properties.widget()->windowHandle()->transientParent(), w.table.widget()->windowHandle());
        w.about.show();
        w.settle();
        EXPECT_EQ(w.about.widget()->windowHandle()->transientParent(), w.table.widget()->windowHandle());
    }

} // namespace
} // namespace tabulo::test
