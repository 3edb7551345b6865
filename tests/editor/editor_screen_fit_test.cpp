// The editor on a 1024 x 768 screen, the smallest the viewer supports, in English and in every
// translation: the window, shown as the program shows it, lies on the screen's free area, and in the grab
// of it no text is cut: every label, button, field and menu title has the room its text needs, and
// whatever does not fit beside the rest scrolls rather than falls off the window's edge.

#include "cell_panel.h"
#include "editor_dialogs.h"
#include "editor_window.h"
#include "languages.h"
#include "quiet_dialogs.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    using NoDialogs = QuietDialogs;

    // What a desktop's frame takes around a window, with its title bar (openbox: 1 pixel, 1 and 23
    // pixels). Offscreen windows have none, so the window must leave room for it.
    constexpr QSize kDesktopAllowance { 8, 40 };

    QString name(const QWidget* w)
    {
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
    }

    // The widget's rectangle that the window shows: clipped by every scroll area's viewport and every
    // parent on the way up.
    QRect shownPart(const QWidget* w)
    {
        QRect shown(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            shown &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        return shown;
    }

    // Whether the widget stands in a scroll area: what the viewport does not show, it scrolls to.
    bool scrolls(const QWidget* w)
    {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
        return false;
    }

    // Why a text does not fit a box, or nothing.
    QString cut(const QString& text, const QFont& font, const QRect& box, bool wrap, int flags = 0)
    {
        const QFontMetrics metrics(font);
        const QSize needed = wrap ? metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text).size()
                                  : metrics.size(flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return {};
        return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
            .arg(text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(box.width())
            .arg(box.height());
    }

    // Every fault of one widget: cut off by the window's edge, squeezed below the size its contents
    // need, or a text that its box cannot hold.
    QStringList faults(const QWidget* w)
    {
        QStringList out;
        const auto fault = [&out, w](const QString& what) { out << name(w) + QStringLiteral(": ") + what; };
        const QRect whole(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        if (!scrolls(w) && shownPart(w) != whole)
            fault(QStringLiteral("cut by the window's edge (%1,%2 %3 x %4)")
                      .arg(whole.x())
                      .arg(whole.y())
                      .arg(whole.width())
                      .arg(whole.height()));
        const bool text = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
            || qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)
            || qobject_cast<const QGroupBox*>(w);
        const QSize least = w->minimumSizeHint();
        if (text && least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            fault(QStringLiteral("squeezed to %1 x %2 below its %3 x %4")
                      .arg(w->width())
                      .arg(w->height())
                      .arg(least.width())
                      .arg(least.height()));
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->textFormat() != Qt::RichText) {
            if (const QString why
                = cut(label->text(), label->font(), label->contentsRect(), label->wordWrap(), Qt::TextShowMnemonic);
                !why.isEmpty() && !label->text().isEmpty())
                fault(why);
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(w);
            button && !button->text().isEmpty() && button->sizeHint().width() > button->width())
            fault(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                      .arg(button->text())
                      .arg(button->sizeHint().width())
                      .arg(button->width()));
        return out;
    }

    TEST(EditorOnTheSmallestScreen, FitsWithNothingCutInEveryLanguage)
    {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(free.size(), QSize(1024, 768)) << "the test's screen";
        const QString artifacts = qEnvironmentVariable("TABULO_TEST_ARTIFACTS");
        const QStringList languages = builtLanguages();
        for (const QString& language : QStringList { QString() } + languages) {
            const std::string shown = language.isEmpty() ? "English" : language.toStdString();
            ASSERT_EQ(installTranslators(language.isEmpty() ? QStringList() : QStringList { language }), language);
            NoDialogs dialogs;
            EditorWindow window(dialogs);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QApplication::processEvents();

            // On the free area, with room for the desktop's frame around it.
            EXPECT_TRUE(free.contains(window.frameGeometry())) << shown;
            EXPECT_LE(window.height(), free.height() - kDesktopAllowance.height()) << shown;
            EXPECT_LE(window.width(), free.width() - kDesktopAllowance.width()) << shown;
            EXPECT_LE(window.minimumSizeHint().height(), free.height() - kDesktopAllowance.height()) << shown;
            EXPECT_LE(window.minimumSizeHint().width(), free.width() - kDesktopAllowance.width()) << shown;

            const QPixmap grab = window.grab();
            EXPECT_EQ(grab.size(), window.size()) << shown;
            if (!artifacts.isEmpty())
                grab.save(QDir(artifacts).filePath(QStringLiteral("editor-1024x768-%1.png")
                                                       .arg(language.isEmpty() ? QStringLiteral("en") : language)));

            for (const QWidget* w : window.findChildren<QWidget*>()) {
                // Qt's own parts of a widget (a spin box's field, a dock's title buttons) follow its size.
                if (!w->isVisibleTo(&window) || w->window() != &window || w->size().isEmpty()
                    || w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                for (const QString& fault : faults(w))
                    ADD_FAILURE() << shown << ": " << fault.toStdString();
            }
            // Every menu on the bar, none folded away behind its extension button.
            const QMenuBar* bar = window.menuBar();
            for (QAction* menu : bar->actions())
                EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu)))
                    << shown << ": the menu " << menu->text().toStdString();
            // The Problems list shows some rows, not only its title.
            const auto* problems = window.findChild<QDockWidget*>(QStringLiteral("problemsDock"));
            ASSERT_TRUE(problems);
            EXPECT_GE(problems->widget()->height(), 3 * problems->fontMetrics().lineSpacing()) << shown;
        }
        installTranslators({});
    }

} // namespace
} // namespace tabulo::test
