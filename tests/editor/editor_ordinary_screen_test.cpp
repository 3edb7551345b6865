// The editor on an ordinary 1280 x 1024 screen, in English and in every translation: the cell panel
// has the height it needs, so that none of its rows scrolls out of sight, and the Problems list still
// shows a few rows below it. Languages with tall glyphs (Chinese, Japanese) need the most.

#include "editor_window.h"
#include "languages.h"
#include "quiet_dialogs.h"
#include "translations.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDockWidget>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    TEST(EditorOnAnOrdinaryScreen, TheCellPanelNeedsNoScrollingInAnyLanguage)
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 1024))
            << "the test's screen";
        // The size a desktop without settings of its own gives (xcb's default); offscreen's is smaller.
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(10);
        QApplication::setFont(font);
        const QStringList languages = builtLanguages();
        for (const QString& language : QStringList { QString() } + languages) {
            const std::string shown = language.isEmpty() ? "English" : language.toStdString();
            ASSERT_EQ(installTranslators(language.isEmpty() ? QStringList() : QStringList { language }), language);
            QuietDialogs dialogs;
            editor::EditorWindow window(dialogs);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QApplication::processEvents();

            const auto* scroll = window.findChild<QAbstractScrollArea*>(QStringLiteral("cellPanelScroll"));
            ASSERT_TRUE(scroll);
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << shown << ": the panel scrolls";
            const auto* problems = window.findChild<QDockWidget*>(QStringLiteral("problemsDock"));
            ASSERT_TRUE(problems);
            EXPECT_GE(problems->widget()->height(), 3 * problems->fontMetrics().lineSpacing()) << shown;
        }
        installTranslators({});
        QApplication::setFont(before);
    }

} // namespace
} // namespace tabulo::test
