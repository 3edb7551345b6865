// The viewer's keys and access keys: its menus show the keys the README names, and every label with
// an access key in its windows and boxes leads to a field.

#include "display.h"
#include "failure.h"
#include "file_dialog.h"
#include "menus_and_labels.h"
#include "qt_message_box.h"
#include "windows_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // shownKeys lists each menu item as "menu > item = key". A top-level item with no key ends in
    // "=" with nothing after it, so adding or changing any shortcut breaks this exact list.
    TEST(ViewerMenuKeys, EveryItemShowsTheKeyTheReadmeNames)
    {
        Windows w;
        EXPECT_EQ(shownKeys(*w.table.mainWindow()->menuBar()),
            QStringList({ "Controls > Open... = Ctrl+O", "Controls > Exit = Ctrl+Q", "About =" }));
    }

    // Each window is checked on its own, and a failure names it by its title.
    TEST(ViewerLabels, EveryAccessKeyInTheWindowsLeadsToAField)
    {
        Windows w;
        for (QWidget* window : { static_cast<QWidget*>(w.table.mainWindow()), w.properties.widget(), w.about.widget() })
            EXPECT_EQ(labelsWithoutBuddy(*window), QStringList()) << window->windowTitle().toStdString();
    }

    struct BoxCase {
        const char* name;
        std::function<void()> open;
    };
    // Lets gtest print a case by its name rather than by the raw bytes of a struct that holds a
    // std::function.
    void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

    const BoxCase kBoxes[] = {
        { "Message",
            [] { QtMessageBoxService().showMessage(QStringLiteral("Not found"), mb::Exclamation, kBoxTitle); } },
        { "Question",
            [] { QtMessageBoxService().showMessage(QStringLiteral("Go on?"), mb::WarningYesNoCancel, kBoxTitle); } },
        { "Open",
            [] {
                // Cancelling the open dialog throws Failure, so the case swallows it and returns
                // once the dialog is rejected.
                try {
                    QtFileDialogService().showOpen(nullptr);
                } catch (const Failure&) { // cancelled
                }
            } },
    };

    class ViewerBoxLabels : public testing::TestWithParam<BoxCase> { };

    TEST_P(ViewerBoxLabels, EveryAccessKeyLeadsToAField)
    {
        QString shown;
        QStringList faults;
        // open() blocks in the box's own event loop, so the check is queued on a zero timer and
        // runs inside that loop once the box is modal; rejecting the box lets open() return. An
        // ASSERT in here only leaves the lambda, and a missing box then shows as an empty `shown`.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->windowTitle();
            faults = labelsWithoutBuddy(*box);
            box->reject();
        });
        GetParam().open();
        EXPECT_FALSE(shown.isEmpty()) << "no box came up";
        EXPECT_EQ(faults, QStringList()) << shown.toStdString();
    }

    INSTANTIATE_TEST_SUITE_P(Viewer, ViewerBoxLabels, testing::ValuesIn(kBoxes),
        [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabulo::test
