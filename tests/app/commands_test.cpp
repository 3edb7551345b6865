// The menus and their commands on the real windows: Open through the dialog, Exit and the close box
// through the one shutdown sequence, and the shortcuts from the table window.
#include "application.h"
#include "cell_label.h"
#include "fake_services.h"
#include "fixture_writer.h"
#include "posix_services.h"
#include "qt_printing.h"
#include "recording_targets.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tabulo::test {
namespace {

    // Runs several passes because handling one event can post more, such as the drop's queued load
    // or a box it shows; one pass would leave those undelivered when the checks run.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Each test gets a temporary program folder holding DEFAULT.TBF, with cell 1's quick info set
    // to "start". An application is started on that folder with fake boxes, screen, process and
    // dialog, but real files.
    class Commands : public testing::Test {
    protected:
        void SetUp() override
        {
            // The fake process's folder is the temporary one, and DEFAULT.TBF is written there
            // before start, so the first table comes from it.
            process.folder = programDir.path();
            startTable.editCell(1, [](ElementRecord& r) { r.QuickInfo = QStringLiteral("start"); });
            startTable.write(programDir, QStringLiteral("DEFAULT.TBF"));
            app.start();
            settle();
            // The start table loaded without a box; every later check of boxes.shown counts only
            // what the test itself caused.
            ASSERT_TRUE(boxes.shown.empty());
            // Order of the unloads, as the windows go.
            for (ManagedWindow* window :
                std::initializer_list<ManagedWindow*> { &app.frmAbout(), &app.frmDescription(), &app.frmTable() })
                QObject::connect(window, &ManagedWindow::unloading, [this, window] { unloads.push_back(window); });
            // Copies the unload order at the first end of the process, so expectShutdown sees what
            // had gone by then and not what fixture teardown unloads afterwards.
            process.onFirstEnd = [this] { unloadsAtEnd = unloads; };
        }

        // Via the margin, so that the move is delivered even when the pointer already rests there.
        void hoverOnto(int cell)
        {
            QWidget* client = app.frmTable().mainWindow()->centralWidget();
            QTest::mouseMove(client, QPoint(2, 2));
            QTest::mouseMove(client, FrmTable::cellGeometry(cell).center());
            // Lets the hover's effects reach the module before the test reads CurrentElement or
            // the quick-info line.
            settle();
        }

        // The close box starts the table window's own unload, whose handler runs the sequence; Exit
        // runs the sequence, which unloads the table window last.
        void expectShutdown(bool byCloseBox = false)
        {
            ASSERT_GE(process.ends, 1);
            // Expected orders: Exit without About gives description, then table; the close box
            // with About up gives table, About, description.
            std::vector<ManagedWindow*> expected;
            if (byCloseBox)
                expected.push_back(&app.frmTable());
            if (aboutWasLoaded)
                expected.push_back(&app.frmAbout());
            expected.push_back(&app.frmDescription());
            if (!byCloseBox)
                expected.push_back(&app.frmTable());
            EXPECT_EQ(unloadsAtEnd, expected); // all three were gone when the process ended
            EXPECT_FALSE(app.frmAbout().isLoaded());
            EXPECT_FALSE(app.frmDescription().isLoaded());
            EXPECT_FALSE(app.frmTable().isLoaded());
        }

        QTemporaryDir programDir;
        TbfBuilder startTable;
        RecordingBoxes boxes;
        FakeScreen screen;
        FakeProcess process;
        PosixFileService files;
        FakeFileDialog dialog;
        // Declared after every service it is given: members are built in declaration order, so the
        // fakes exist before the application and outlive it on teardown.
        Application app { { boxes, screen, process, files, dialog } };
        std::vector<ManagedWindow*> unloads;
        std::vector<ManagedWindow*> unloadsAtEnd;
        // Set by a test that showed the About window, so that expectShutdown expects its unload
        // too.
        bool aboutWasLoaded = false;
    };

    TEST_F(Commands, MenuBarHoldsControlsWithOpenSeparatorExitAndATopLevelAbout)
    {
        QMenu* controls = app.frmTable().mnuControls();
        EXPECT_EQ(controls->title(), QStringLiteral("&Controls"));
        EXPECT_EQ(app.frmTable().mnuControlsItems(1)->text(), QStringLiteral("&Open..."));
        EXPECT_EQ(app.frmTable().mnuControlsItems(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        EXPECT_TRUE(app.frmTable().mnuControlsItems(2)->isSeparator());
        EXPECT_EQ(app.frmTable().mnuControlsItems(3)->text(), QStringLiteral("&Exit"));
        EXPECT_EQ(app.frmTable().mnuControlsItems(3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        EXPECT_EQ(app.frmTable().mnuAbout()->text(), QStringLiteral("&About"));
        // About is a command on the bar itself, with no submenu.
        EXPECT_EQ(app.frmTable().mnuAbout()->menu(), nullptr);
        // The client area keeps its size below the menu bar.
        EXPECT_EQ(app.frmTable().mainWindow()->centralWidget()->size(), QSize(593, 337));
        // The client area's top in window coordinates equals the bar's height: it starts right
        // under the menu bar.
        EXPECT_EQ(app.frmTable().mainWindow()->centralWidget()->mapTo(app.frmTable().mainWindow(), QPoint()).y(),
            app.frmTable().mainWindow()->menuBar()->height());
    }

    TEST_F(Commands, CtrlOOpensTheDialogAndLoadsTheChosenFile)
    {
        TbfBuilder other;
        other.editCell(5, [](ElementRecord& r) { r.Symbol = TaggedValue::text(QStringLiteral("Zz")); });
        dialog.answer = other.write(programDir, QStringLiteral("other.tbf"));
        // Starts from cell 3, so that the load's move of the current element back to 1 shows.
        hoverOnto(3);
        ASSERT_EQ(app.module().CurrentElement, 3);
        QTest::keyClick(app.frmTable().mainWindow(), Qt::Key_O, Qt::ControlModifier);
        settle();
        EXPECT_EQ(dialog.shows, 1);
        EXPECT_EQ(dialog.parent, app.frmTable().mainWindow()); // the dialog is the table window's
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(app.frmTable().Elements(5)->caption(), QStringLiteral("Zz"));
        // A load clears the quick-info line and makes cell 1 current.
        EXPECT_EQ(app.frmTable().lblQuickInfo()->text(), QString());
        EXPECT_EQ(app.module().CurrentElement, 1);
    }

    // One Open that leaves everything as it was: a test name, a step that prepares the dialog's
    // answer and may set it to cancel, and the box texts expected in order.
    struct RefusedOpen {
        const char* name;
        std::function<QString(const QTemporaryDir&, FakeFileDialog&)> arrange;
        std::vector<QString> boxes;
    };

    class OpenRefused : public Commands, public testing::WithParamInterface<RefusedOpen> { };

    TEST_P(OpenRefused, LeavesTableQuickInfoAndCurrentElementAsTheyWere)
    {
        hoverOnto(3);
        const QString quickInfo = app.frmTable().lblQuickInfo()->text();
        const ElementRecord before = app.module().ElementTable(3);
        dialog.answer = GetParam().arrange(programDir, dialog);
        // Item 1 is Open, as the menu test checks; clicking it goes through the same dialog as
        // Ctrl+O.
        app.frmTable().mnuControlsItems_Click(1);
        settle();
        std::vector<QString> texts;
        for (const Box& b : boxes.shown)
            texts.push_back(b.text);
        EXPECT_EQ(texts, GetParam().boxes);
        EXPECT_EQ(app.module().ElementTable(3), before);
        EXPECT_EQ(app.frmTable().lblQuickInfo()->text(), quickInfo);
        EXPECT_EQ(app.module().CurrentElement, 3);
    }

    // An empty answer, a cancel and a folder all show no box here, unlike a folder dropped on the
    // window in the Drop cases.
    INSTANTIATE_TEST_SUITE_P(Cases, OpenRefused,
        testing::Values(
            RefusedOpen { "WrongHeader",
                [](const QTemporaryDir& dir, FakeFileDialog&) {
                    // Written with its header text replaced; the loader refuses it with the box
                    // below.
                    return TbfBuilder().headerText(QStringLiteral("TBFv1.0")).write(dir, QStringLiteral("bad.tbf"));
                },
                { QStringLiteral("This file does not have the TBFv1.0 header") } },
            RefusedOpen { "Cancelled",
                [](const QTemporaryDir&, FakeFileDialog& d) {
                    d.cancel = true;
                    // Cancelled: the empty answer is ignored because the dialog reports the
                    // cancel.
                    return QString();
                },
                {} },
            RefusedOpen { "EmptyName", [](const QTemporaryDir&, FakeFileDialog&) { return QString(); }, {} },
            RefusedOpen { "Folder", [](const QTemporaryDir& dir, FakeFileDialog&) { return dir.path(); }, {} }),
        [](const testing::TestParamInfo<RefusedOpen>& info) { return std::string(info.param.name); });

    // A drag that carries `urls` onto the table window, then the drop: whether the window took the
    // drag, and whether the drop was taken.
    std::pair<bool, bool> dragAndDrop(QWidget* window, const QList<QUrl>& urls)
    {
        // Outlives both events, which only point at it.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(300, 200);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts refused, so that isAccepted afterwards shows only what the window did with it.
        enter.setAccepted(false);
        QApplication::sendEvent(window, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        // If the drop changed anything after a refused drag, the checks on the table would fail.
        QApplication::sendEvent(window, &drop); // even after a refused drag: the drop changes nothing
        // The window loads a dropped file through a queued call once the drop has returned, so the
        // load and its boxes happen only here.
        settle();
        return { enter.isAccepted(), drop.isAccepted() };
    }

    struct DropCase {
        const char* name;
        // The dropped addresses, given the folder that holds "good.tbf" (loadable), "bad.tbf" (a
        // wrong header) and "caf\xE9.tbf" (loadable, its name in Latin-1).
        std::function<QList<QUrl>(const QString& folder)> urls;
        // Whether both the drag and the drop were accepted; the test expects the two to agree.
        bool taken;
        // Whether the table changed to good.tbf's; when false, cell 5, the quick-info line and the
        // current element must all be as before.
        bool loads;
        // The texts of the boxes shown; "%1" stands for the folder.
        std::vector<QString> boxes;
    };

    class Drop : public Commands, public testing::WithParamInterface<DropCase> { };

    TEST_P(Drop, ASingleLocalFileLoadsAsOpenDoesAnythingElseIsRefused)
    {
        const DropCase& c = GetParam();
        TbfBuilder good;
        good.editCell(5, [](ElementRecord& r) { r.Symbol = TaggedValue::text(QStringLiteral("Zz")); });
        // good.tbf differs from the start table only in cell 5's symbol, "Zz", which is how a load
        // is detected.
        good.write(programDir, QStringLiteral("good.tbf"));
        TbfBuilder().headerText(QStringLiteral("TBFv1.0")).write(programDir, QStringLiteral("bad.tbf"));
        const QByteArray folder = QFile::encodeName(programDir.path());
        // A hard link gives good.tbf a second name made of raw bytes that are not UTF-8, so a drop
        // by that name must load the same table.
        ASSERT_EQ(::link((folder + "/good.tbf").constData(), (folder + "/caf\xE9.tbf").constData()), 0);
        hoverOnto(3);
        const QString quickInfo = app.frmTable().lblQuickInfo()->text();
        // Cell 5, the one good.tbf changes, is the one compared when nothing should load.
        const ElementRecord before = app.module().ElementTable(5);

        const auto [dragTaken, dropTaken] = dragAndDrop(app.frmTable().mainWindow(), c.urls(programDir.path()));

        EXPECT_EQ(dragTaken, c.taken);
        EXPECT_EQ(dropTaken, c.taken);
        // A drop goes straight to the loader; the Open dialog is never shown.
        EXPECT_EQ(dialog.shows, 0);
        std::vector<QString> texts;
        for (const Box& b : boxes.shown)
            texts.push_back(b.text);
        std::vector<QString> expected;
        for (const QString& text : c.boxes)
            expected.push_back(text.arg(programDir.path()));
        EXPECT_EQ(texts, expected);
        if (c.loads) {
            EXPECT_EQ(app.frmTable().Elements(5)->caption(), QStringLiteral("Zz"));
            EXPECT_EQ(app.frmTable().lblQuickInfo()->text(), QString());
            EXPECT_EQ(app.module().CurrentElement, 1);
        } else {
            EXPECT_EQ(app.module().ElementTable(5), before);
            EXPECT_EQ(app.frmTable().lblQuickInfo()->text(), quickInfo);
            EXPECT_EQ(app.module().CurrentElement, 3);
        }
    }

    // Builds the address from a plain name, through fromLocalFile, so that it is encoded as QUrl
    // does for any local file.
    QUrl local(const QString& folder, const char* name)
    {
        return QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(name));
    }

    INSTANTIATE_TEST_SUITE_P(Cases, Drop,
        testing::Values(DropCase { "OneFile", [](const QString& f) { return QList<QUrl> { local(f, "good.tbf") }; },
                            true, true, {} },
            DropCase { "TwoFiles",
                [](const QString& f) {
                    // Refused though the first file alone would load: only a drop of exactly one
                    // address is taken.
                    return QList<QUrl> { local(f, "good.tbf"), local(f, "bad.tbf") };
                },
                false, false, {} },
            DropCase { "RemoteAddress",
                [](const QString&) { return QList<QUrl> { QUrl(QStringLiteral("https://example.org/good.tbf")) }; },
                false, false, {} },
            // Taken, and refused by the loader with its own message, as a file chosen in the dialog.
            DropCase { "FileWithAWrongHeader", [](const QString& f) { return QList<QUrl> { local(f, "bad.tbf") }; },
                true, false, { QStringLiteral("This file does not have the TBFv1.0 header") } },
            // A file manager sends the bytes of a name that is not UTF-8 percent-encoded as they are.
            DropCase { "FileNamedInLatin1",
                [](const QString& f) {
                    // Appended to the folder's encoded form: the folder stays as QUrl encodes it,
                    // and only the last name carries a byte that is not UTF-8.
                    return QList<QUrl> { QUrl::fromEncoded(QUrl::fromLocalFile(f).toEncoded() + "/caf%E9.tbf") };
                },
                true, true, {} },
            // Taken; the loader cannot open it, and the user, who saw no dialog refuse it, is told why.
            DropCase { "FileThatIsGone", [](const QString& f) { return QList<QUrl> { local(f, "gone.tbf") }; }, true,
                false, { QStringLiteral("The file %1/gone.tbf could not be opened: No such file or directory") } },
            DropCase { "GoneFileNamedInLatin1",
                [](const QString& f) {
                    // The box shows the missing name as readable text, not as escaped bytes.
                    return QList<QUrl> { QUrl::fromEncoded(QUrl::fromLocalFile(f).toEncoded() + "/gon%E9.tbf") };
                },
                true, false,
                { QString::fromUtf8("The file %1/gon\xC3\xA9.tbf could not be opened: No such file or directory") } },
            DropCase { "Folder", [](const QString& f) { return QList<QUrl> { QUrl::fromLocalFile(f) }; }, true, false,
                { QStringLiteral("The file %1 could not be opened: Is a directory") } }),
        [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

    TEST_F(Commands, ExitUnloadsTheWindowsInOrderAndEndsTheProcess)
    {
        app.frmTable().mnuControlsItems_Click(3);
        // Exit runs the shutdown sequence: description first, then the table window; About was
        // never loaded.
        expectShutdown();
    }

    TEST_F(Commands, CtrlQEndsTheProgram)
    {
        // The Ctrl+Q shortcut must take the same path as the Exit item.
        QTest::keyClick(app.frmTable().mainWindow(), Qt::Key_Q, Qt::ControlModifier);
        settle();
        expectShutdown();
    }

    TEST_F(Commands, TheCloseBoxEndsTheProgramEvenWithTheAboutWindowUp)
    {
        app.frmTable().mnuAbout_Click();
        settle();
        // About is now loaded, so its unload is expected between the table's and the
        // description's.
        aboutWasLoaded = true;
        ASSERT_EQ(app.module().AboutShown, True);
        // Closing the main window starts the table window's own unload, which then runs the
        // shutdown sequence.
        app.frmTable().mainWindow()->close();
        settle();
        expectShutdown(true);
    }

    TEST_F(Commands, AnAboutWindowMinimisedOnItsOwnComesBackOnAClickOnTheTableWindow)
    {
        app.frmTable().mnuAbout_Click();
        settle();
        QWidget* about = app.frmAbout().widget();
        ASSERT_TRUE(about->isActiveWindow());
        // The user minimises it, and the desktop's fallback activates the table window: the user's
        // minimise stands.
        about->showMinimized();
        // Stands in for the desktop activating the table window after the minimise.
        app.frmTable().mainWindow()->activateWindow();
        settle();
        ASSERT_TRUE(app.frmTable().mainWindow()->isActiveWindow());
        // Activating the table window alone does not bring About back.
        EXPECT_TRUE(about->isMinimized());

        // A click on a cell of the table window, which is active already.
        QTest::mouseClick(app.frmTable().mainWindow()->windowHandle(), Qt::LeftButton, {},
            app.frmTable().Elements(2)->mapTo(app.frmTable().mainWindow(), QPoint(5, 5)));
        // The click on cell 2 is sent through the window handle while the table window is already
        // active; no activation change is involved.
        settle();
        // That click restores About and makes it the active window again, and AboutShown stays
        // set.
        EXPECT_FALSE(about->isMinimized());
        EXPECT_TRUE(about->isActiveWindow());
        EXPECT_EQ(app.module().AboutShown, True);
    }

    TEST_F(Commands, ClosingThePropertiesOrAboutWindowAloneDoesNotEndTheProgram)
    {
        // The properties window is closed before About opens; neither close may run the shutdown
        // sequence.
        app.frmDescription().widget()->close();
        app.frmTable().mnuAbout_Click();
        settle();
        app.frmAbout().widget()->close();
        settle();
        EXPECT_EQ(process.ends, 0);
        // The table window stays up with no end of the process recorded.
        EXPECT_TRUE(app.frmTable().isVisible());
    }

} // namespace
} // namespace tabulo::test
