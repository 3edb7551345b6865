// The window life cycle: load on first touch, unload and reload, activation only between the
// program's own windows, window focus events, and focus deferred until a window is shown.
#include "managed_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace tabulo::test {
namespace {

    // Records its events in one shared journal, as "name:event".
    class TestWindow : public ManagedWindow {
    public:
        TestWindow(WindowManager& manager, QString name, QStringList& journal, bool focusable)
            : ManagedWindow(manager)
            , name_(std::move(name))
            , journal_(journal)
            , focusable_(focusable)
        {
        }
        QLabel* label()
        {
            load();
            return label_;
        }
        std::function<void()> gotFocus; // runs in the got-focus handler

    protected:
        QWidget* createWidget() override
        {
            auto* w = new QWidget(nullptr, Qt::Window);
            w->resize(120, 80);
            label_ = new QLabel(QStringLiteral("initial"), w);
            if (focusable_)
                new QPushButton(QStringLiteral("ok"), w);
            return w;
        }
        void forgetControls() override { label_ = nullptr; }
        void onInitialize() override { note("initialize"); }
        void onLoad() override { note("load"); }
        void onUnload() override { note("unload"); }
        void onActivate() override { note("activate"); }
        void onGotFocus() override
        {
            note("gotfocus");
            if (gotFocus)
                gotFocus();
        }
        void onLostFocus() override { note("lostfocus"); }

    private:
        void note(const char* event) { journal_ << name_ + QLatin1Char(':') + QLatin1String(event); }
        QString name_;
        QStringList& journal_;
        bool focusable_;
        QLabel* label_ = nullptr;
    };

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    class LifeCycle : public testing::Test {
    protected:
        QStringList journal;
        WindowManager manager;
        TestWindow plain { manager, QStringLiteral("plain"), journal, false };
        TestWindow withButton { manager, QStringLiteral("button"), journal, true };
    };

    TEST_F(LifeCycle, FirstTouchLoadsHiddenBeforeAnythingElse)
    {
        EXPECT_FALSE(plain.isLoaded());
        plain.label()->setText(QStringLiteral("changed"));
        EXPECT_TRUE(plain.isLoaded());
        EXPECT_FALSE(plain.isVisible());
        EXPECT_EQ(journal, (QStringList { "plain:initialize", "plain:load" }));
        withButton.hide();
        EXPECT_TRUE(withButton.isLoaded());
        EXPECT_FALSE(withButton.isVisible());
    }

    TEST_F(LifeCycle, UnloadDestroysAndTheNextTouchLoadsAnewWithInitialTexts)
    {
        plain.show();
        plain.label()->setText(QStringLiteral("changed"));
        journal.clear();
        plain.unload();
        EXPECT_FALSE(plain.isLoaded());
        plain.unload(); // not loaded: nothing
        EXPECT_EQ(journal, QStringList { "plain:unload" });
        EXPECT_EQ(plain.label()->text(), QStringLiteral("initial"));
        EXPECT_EQ(journal, (QStringList { "plain:unload", "plain:load" })); // no second initialize
    }

    TEST_F(LifeCycle, TheCloseBoxUnloads)
    {
        plain.show();
        settle();
        plain.widget()->close();
        EXPECT_FALSE(plain.isLoaded());
        EXPECT_TRUE(journal.contains("plain:unload"));
    }

    TEST_F(LifeCycle, ActivateFiresOnlyBetweenTheProgramsWindows)
    {
        plain.show();
        withButton.show();
        settle();
        journal.clear();

        plain.widget()->activateWindow();
        settle();
        EXPECT_TRUE(journal.contains("plain:activate"));

        // Another application's window: leaving and coming back is no activation.
        QWidget other;
        other.show();
        other.activateWindow();
        settle();
        journal.clear();
        plain.widget()->activateWindow();
        settle();
        EXPECT_FALSE(journal.contains("plain:activate"));
        // The window that holds no focusable control still receives the focus itself.
        EXPECT_TRUE(journal.contains("plain:gotfocus"));

        journal.clear();
        withButton.widget()->activateWindow();
        settle();
        EXPECT_TRUE(journal.contains("button:activate"));
        EXPECT_TRUE(journal.contains("plain:lostfocus"));
        EXPECT_FALSE(journal.contains("button:gotfocus")); // its button takes the focus instead
    }

    TEST_F(LifeCycle, FocusAskedForWhileHiddenTakesEffectOnceShown)
    {
        withButton.show();
        settle();
        plain.load();
        plain.setFocus(); // hidden: waits
        settle();
        EXPECT_FALSE(plain.isActive());
        EXPECT_EQ(manager.pendingFocus(), &plain);
        plain.show();
        settle();
        EXPECT_TRUE(plain.isActive());
        EXPECT_EQ(manager.pendingFocus(), nullptr);
    }

    // While the user works in another application, no window of the program is active. Here that
    // application is a top-level window that has come and gone: the activation went with it.
    void anotherApplicationIsActive()
    {
        {
            QWidget other;
            other.show();
            other.activateWindow();
            settle();
        }
        settle();
    }

    TEST_F(LifeCycle, NeitherShowNorSetFocusTakesTheActivationFromAnotherApplication)
    {
        plain.show();
        withButton.show();
        settle();
        anotherApplicationIsActive();
        ASSERT_EQ(QApplication::activeWindow(), nullptr);

        plain.setFocus();
        settle();
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        // Shown again, it asks to be mapped without the activation. (Qt's offscreen platform
        // activates every window it shows regardless; the end-to-end tests see the real desktop.)
        withButton.hide();
        withButton.show();
        settle();
        EXPECT_TRUE(withButton.isVisible());
        EXPECT_TRUE(withButton.widget()->testAttribute(Qt::WA_ShowWithoutActivating));

        // Once the user is back in the program, both move the activation again.
        plain.widget()->activateWindow();
        settle();
        withButton.setFocus();
        settle();
        EXPECT_TRUE(withButton.isActive());
        plain.hide();
        plain.show();
        settle();
        EXPECT_TRUE(plain.isActive());
        EXPECT_FALSE(plain.widget()->testAttribute(Qt::WA_ShowWithoutActivating));
    }

    TEST_F(LifeCycle, AProgramBeingLaunchedTakesTheActivation)
    {
        anotherApplicationIsActive();
        manager.setLaunching(true);
        plain.show();
        manager.setLaunching(false);
        settle();
        EXPECT_TRUE(plain.isActive());
    }

    TEST_F(LifeCycle, AFocusHandOffLeavesAMinimisedWindowSoAndAShowBringsItBack)
    {
        plain.show();
        withButton.show();
        settle();
        plain.widget()->showMinimized();
        withButton.widget()->activateWindow();
        settle();
        ASSERT_TRUE(plain.widget()->isMinimized());
        plain.setFocus(); // the user's minimise stands
        settle();
        EXPECT_TRUE(plain.widget()->isMinimized());
        EXPECT_TRUE(withButton.isActive());
        plain.show();
        settle();
        EXPECT_FALSE(plain.widget()->isMinimized());
        EXPECT_TRUE(plain.isActive());

        withButton.widget()->showMinimized();
        settle();
        withButton.show();
        settle();
        EXPECT_FALSE(withButton.widget()->isMinimized());
        EXPECT_TRUE(withButton.isActive());
    }

    TEST_F(LifeCycle, ASummonBringsAMinimisedWindowBackExceptInTheFallbackAfterTheUsersMinimise)
    {
        plain.show();
        withButton.show();
        plain.widget()->activateWindow();
        settle();
        // From now on the plain window hands the focus on whenever it receives it, as the table window
        // does while the About window is up.
        plain.gotFocus = [this] { withButton.summon(); };
        auto minimised = [this] { return withButton.widget()->isMinimized(); };
        auto clickPlain = [this] {
            QTest::mouseClick(plain.widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
            settle();
        };

        // Minimised while the other window was active: a click there brings it back.
        withButton.widget()->showMinimized();
        settle();
        clickPlain();
        EXPECT_FALSE(minimised());
        EXPECT_TRUE(withButton.isActive());

        // Minimised by the user while it was active: the desktop's fallback activates the other
        // window, whose hand-off leaves it minimised; the user's next click brings it back.
        withButton.widget()->showMinimized();
        plain.widget()->activateWindow();
        settle();
        EXPECT_TRUE(minimised());
        EXPECT_TRUE(plain.isActive());
        clickPlain();
        EXPECT_FALSE(minimised());
        EXPECT_TRUE(withButton.isActive());

        // Minimised while active, and the activation went to another application: the user's return
        // to the program, by any window, is the user's act.
        withButton.widget()->showMinimized();
        settle();
        anotherApplicationIsActive();
        plain.widget()->activateWindow();
        settle();
        EXPECT_FALSE(minimised());
        EXPECT_TRUE(withButton.isActive());
    }

    TEST_F(LifeCycle, AClickIntoTheActiveWindowRaisesItsGotFocusAgain)
    {
        plain.show();
        withButton.show();
        settle();
        plain.widget()->activateWindow();
        settle();
        journal.clear();
        QTest::mouseClick(plain.widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
        settle();
        EXPECT_EQ(journal, QStringList { "plain:gotfocus" });

        // A window whose control takes the focus never receives it itself.
        withButton.widget()->activateWindow();
        settle();
        journal.clear();
        QTest::mouseClick(withButton.widget()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
        settle();
        EXPECT_FALSE(journal.contains("button:gotfocus"));
    }

    TEST_F(LifeCycle, ShownWhileAnotherApplicationIsActiveAMinimisedWindowWaitsForTheUsersReturn)
    {
        plain.show();
        withButton.show();
        settle();
        plain.widget()->showMinimized();
        settle();
        anotherApplicationIsActive();
        ASSERT_EQ(QApplication::activeWindow(), nullptr);

        plain.show();
        settle();
        EXPECT_TRUE(plain.widget()->isMinimized());

        withButton.widget()->activateWindow(); // the user comes back to the program
        settle();
        EXPECT_FALSE(plain.widget()->isMinimized());
    }

    TEST_F(LifeCycle, AnOwnedWindowIsTransientForItsOwnerAndComesUpOnlyOnceItsOwnerIs)
    {
        withButton.setOwner(plain);
        plain.load();
        withButton.show(); // the owner is not on the screen yet: the window waits for it
        settle();
        EXPECT_FALSE(withButton.isVisible());
        plain.show();
        settle();
        ASSERT_TRUE(withButton.isVisible());
        EXPECT_EQ(withButton.widget()->windowHandle()->transientParent(), plain.widget()->windowHandle());
        // It comes up beside its owner without the activation, which the owner takes.
        EXPECT_TRUE(withButton.widget()->testAttribute(Qt::WA_ShowWithoutActivating));

        // Hidden while it waits, it stays hidden.
        withButton.hide();
        plain.hide();
        withButton.show();
        withButton.hide();
        plain.show();
        settle();
        EXPECT_FALSE(withButton.isVisible());
    }

} // namespace
} // namespace tabulo::test
