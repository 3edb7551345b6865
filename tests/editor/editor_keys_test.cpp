// The editor's keys and access keys: every menu item shows the key that the README names, under any
// desktop's key bindings, and every label with an access key in its windows and dialogs leads to a field;
// in every language, no two controls of a dialog share an access key.

#include "colour_by_dialog.h"
#include "editor_dialogs.h"
#include "editor_window.h"
#include "languages.h"
#include "menus_and_labels.h"
#include "quiet_dialogs.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // Checks the editor's key bindings and access keys with no user input. One test reads each
    // menu item's shown key through shownKeys and compares it with a fixed list. It then checks
    // that each action also holds every key the platform binds to that action's standard key. A
    // parameterised test opens each dialog of kDialogs through QtEditorDialogs; a zero-delay timer
    // inspects the modal dialog once its event loop runs, then rejects it so the call returns.
    // Another test repeats that for English and every built language, collecting shared access
    // keys through sharedKeys. NoDialogs is QuietDialogs fixed to SaveChoice::Cancel and is passed
    // to each EditorWindow under test.
    class NoDialogs : public QuietDialogs {
    public:
        NoDialogs()
            : QuietDialogs(SaveChoice::Cancel)
        {
        }
    };

    // The README's keys. The offscreen platform binds Qt's standard keys as Windows does, where Quit
    // and Save As have none and Redo is Ctrl+Y first; a bare X11 window manager has no Save As either.
    TEST(EditorMenuKeys, EveryItemShowsTheKeyTheReadmeNames)
    {
        NoDialogs dialogs;
        EditorWindow window(dialogs);
        // Each entry reads "Menu > Item = Key", and an item with no key ends in "=". QStringList
        // equality is positional, so the menus' order counts as much as their keys.
        EXPECT_EQ(shownKeys(*window.menuBar()),
            QStringList({
                "File > New... = Ctrl+N",
                "File > Open... = Ctrl+O",
                "File > Open Recent =",
                "File > Save = Ctrl+S",
                "File > Save As... = Ctrl+Shift+S",
                "File > Show in Viewer = F5",
                "File > Export... = Ctrl+Shift+E",
                "File > Print Preview... =",
                "File > Print... = Ctrl+P",
                "File > Quit = Ctrl+Q",
                "Edit > Undo = Ctrl+Z",
                "Edit > Redo = Ctrl+Shift+Z",
                "Edit > Select All Cells = Ctrl+A",
                "Edit > Select Column = Ctrl+Space",
                "Edit > Select Row = Shift+Space",
                "Edit > Cut Cells = Ctrl+X",
                "Edit > Copy Cells = Ctrl+C",
                "Edit > Paste Cells = Ctrl+V",
                "Edit > Select Similar =",
                "Edit > Select Same Kind of Cell =",
                "Table > Colour by Property... =",
                "Help > About Tabuloscope Editor =",
                "Help > About Qt =",
            }));

        // The platform's own keys for the same commands still work beside them.
        const std::pair<const char*, QKeySequence::StandardKey> standard[] = {
            { "actionNew", QKeySequence::New },
            { "actionOpen", QKeySequence::Open },
            { "actionSave", QKeySequence::Save },
            { "actionSaveAs", QKeySequence::SaveAs },
            { "actionPrint", QKeySequence::Print },
            { "actionQuit", QKeySequence::Quit },
            { "actionUndo", QKeySequence::Undo },
            { "actionRedo", QKeySequence::Redo },
            { "actionSelectAll", QKeySequence::SelectAll },
            { "actionCut", QKeySequence::Cut },
            { "actionCopy", QKeySequence::Copy },
            { "actionPaste", QKeySequence::Paste },
        };
        // For each named action, every key the platform binds to its standard key must also be one
        // of its shortcuts. Where the platform binds none, the inner loop checks nothing, and only
        // the key in the list above is tested.
        for (const auto& [name, key] : standard) {
            const auto* action = window.findChild<QAction*>(QLatin1String(name));
            // ASSERT_TRUE returns from the test, so a missing action is never dereferenced in the
            // loop below.
            ASSERT_TRUE(action) << name;
            for (const QKeySequence& platformKey : QKeySequence::keyBindings(key))
                EXPECT_TRUE(action->shortcuts().contains(platformKey))
                    << name << " lacks " << platformKey.toString().toStdString();
        }
    }

    // One dialog to test: a name that labels the test, and a call that opens the dialog on the
    // given QtEditorDialogs and returns once it is dismissed.
    struct DialogCase {
        const char* name;
        std::function<void(QtEditorDialogs&)> open;
    };
    // Lets gtest print a case by its name instead of by its raw bytes.
    void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

    // Each entry passes a null parent and the fewest arguments its dialog needs to come up.
    const DialogCase kDialogs[] = {
        { "Export",
            [](QtEditorDialogs& d) {
                ExportRequest request;
                request.path = QStringLiteral("/tmp/table.pdf");
                d.askExport(nullptr, request);
            } },
        { "NewTable",
            [](QtEditorDialogs& d) {
                d.askNewTable(nullptr, { { QStringLiteral("/tmp/metals.tbf"), QStringLiteral("Metals") } });
            } },
        { "Recover",
            [](QtEditorDialogs& d) {
                d.askRecover(nullptr, QStringLiteral("table.tbf"), QStringLiteral("/home/teacher/tables"),
                    QDateTime::currentDateTime());
            } },
        { "Overwrite", [](QtEditorDialogs& d) { d.askOverwrite(nullptr, QStringLiteral("table.tbf")); } },
        { "Reload", [](QtEditorDialogs& d) { d.askReload(nullptr, QStringLiteral("table.tbf"), true); } },
        { "Replace", [](QtEditorDialogs& d) { d.askReplace(nullptr, QStringLiteral("table.pdf")); } },
        { "SaveQuestion", [](QtEditorDialogs& d) { d.askToSave(nullptr, QStringLiteral("table.tbf")); } },
        { "Error",
            [](QtEditorDialogs& d) { d.showError(nullptr, QStringLiteral("Save"), QStringLiteral("No room")); } },
        { "Open", [](QtEditorDialogs& d) { d.openFileName(nullptr, QDir::tempPath()); } },
        { "SaveAs", [](QtEditorDialogs& d) { d.saveFileName(nullptr, QStringLiteral("/tmp/table.tbf")); } },
        { "Colour", [](QtEditorDialogs& d) { d.chooseColor(nullptr, Qt::red, QStringLiteral("Background Colour")); } },
        { "Print",
            [](QtEditorDialogs& d) {
                // A default QPrinter and default RenderOptions are enough for the dialog. Both
                // live until askPrint returns, which is after the timer rejects the dialog.
                QPrinter printer;
                print::RenderOptions options;
                d.askPrint(nullptr, printer, options);
            } },
        { "PrintPreview",
            [](QtEditorDialogs& d) {
                QPrinter printer;
                print::RenderOptions options;
                d.showPreview(nullptr, printer, options, [](QPrinter&, const print::RenderOptions&) {});
            } },
    };

    // Empty fixture, parameterised by DialogCase and instantiated over kDialogs below.
    class EditorDialogLabels : public testing::TestWithParam<DialogCase> { };

    TEST_P(EditorDialogLabels, EveryAccessKeyLeadsToAField)
    {
        QString shown;
        QStringList faults;
        // A zero-delay single shot fires only once the dialog's own event loop is running, so the
        // modal dialog exists by then. The reference captures stay valid because open() blocks
        // until the dialog is rejected.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle();
            faults = labelsWithoutBuddy(*dialog);
            // Rejecting ends the modal loop so open() returns; without it the test would wait on
            // the dialog forever.
            dialog->reject();
        });
        QtEditorDialogs dialogs;
        GetParam().open(dialogs);
        // shown is set only inside the timer's lambda, so an empty title means no modal dialog was
        // inspected.
        EXPECT_FALSE(shown.isEmpty()) << "no dialog came up";
        EXPECT_EQ(faults, QStringList()) << shown.toStdString();
    }

    // The name generator gives each case its own test name, for example
    // Editor/EditorDialogLabels.EveryAccessKeyLeadsToAField/Export.
    INSTANTIATE_TEST_SUITE_P(Editor, EditorDialogLabels, testing::ValuesIn(kDialogs),
        [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

    // The access keys that two controls of `dialog` share. In the print dialog, with its options shown
    // and the drawing options' tab in front, as a user reaches them: Qt's own controls keep Qt's keys (a
    // clash among them is Qt's), so only a key of ours that repeats one counts.
    QStringList sharedKeys(QDialog& dialog)
    {
        // Finds the tab page that holds a widget named whiteBackground and brings it to the front;
        // if several match, the last one stays current. Without any match the whole dialog is
        // checked as one.
        QWidget* ours = nullptr;
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->findChild<QWidget*>(QStringLiteral("whiteBackground"))) {
                    tabs->setCurrentIndex(i);
                    ours = tabs->widget(i);
                }
            }
        }
        if (!ours)
            return sharedAccessKeys(dialog);
        // Clicks each visible button whose text ends in ">>" so the expanded options are shown and
        // their captions counted.
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->text().endsWith(QStringLiteral(">>")) && button->isVisible())
                button->click(); // "Options >>"
        // Our tab is first checked on its own. Then each access key in our captions is matched
        // against the keys of captions shown elsewhere in the dialog; for example, Qt's "&Copies"
        // and our "&Cells" would clash on C.
        QStringList faults = sharedAccessKeys(*ours);
        const QStringList own = shownCaptions(*ours);
        QList<QChar> qtKeys;
        // A caption outside our tab counts as Qt's. A caption text that also appears in our tab is
        // left out, so our own captions never clash with themselves.
        for (const QString& caption : shownCaptions(dialog))
            if (!own.contains(caption))
                qtKeys << accessKey(caption);
        // A null key, taken as no access key, is skipped.
        for (const QString& caption : own)
            if (const QChar k = accessKey(caption); !k.isNull() && qtKeys.contains(k))
                faults
                    << QStringLiteral("\"%1\" repeats the access key %2 of Qt's print dialog").arg(caption, QString(k));
        // An empty list means our tab showed no captions, and then the clash check above would
        // pass with nothing checked.
        EXPECT_FALSE(own.isEmpty()) << "the drawing options' tab is not shown";
        return faults;
    }

    // Qt's own dialogs (files, colours) keep Qt's access keys; every other one is the editor's.
    bool isTheEditors(const DialogCase& c)
    {
        const std::string name = c.name;
        // The cases are matched by name, so renaming Open, SaveAs or Colour in kDialogs would make
        // that case count as the editor's.
        return name != "Open" && name != "SaveAs" && name != "Colour";
    }

    TEST(EditorDialogTranslationFit, NoTwoControlsOfADialogShareAnAccessKeyInAnyLanguage)
    {
        const QStringList languages = builtLanguages();
        ASSERT_FALSE(languages.isEmpty());
        // The empty string is English, the untranslated texts, and it is checked before each built
        // language.
        for (const QString& language : QStringList { QString() } + languages) {
            const std::string name = language.isEmpty() ? "English" : language.toStdString();
            // What installTranslators returns must equal the language asked for, and it is empty
            // for English; otherwise the whole test stops.
            ASSERT_EQ(installTranslators(language.isEmpty() ? QStringList() : QStringList { language }), language);
            for (const DialogCase& c : kDialogs) {
                if (!isTheEditors(c))
                    continue;
                bool seen = false;
                QStringList faults;
                // Same pattern as the label test: inspect the dialog once its loop runs, then
                // reject it so c.open returns.
                QTimer::singleShot(0, [&] {
                    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    ASSERT_NE(dialog, nullptr);
                    seen = true;
                    faults = sharedKeys(*dialog);
                    dialog->reject();
                });
                QtEditorDialogs dialogs;
                c.open(dialogs);
                EXPECT_TRUE(seen) << name << ": " << c.name << " did not come up";
                for (const QString& fault : faults)
                    ADD_FAILURE() << name << ", " << c.name << ": " << fault.toStdString();
            }
            // Colour by Property is built directly over the window's table instead of through
            // QtEditorDialogs. It is built inside the loop, after that language's translators are
            // installed.
            NoDialogs dialogs;
            EditorWindow window(dialogs);
            ColourByDialog colourBy(dialogs, window.document().table());
            for (const QString& fault : sharedAccessKeys(colourBy))
                ADD_FAILURE() << name << ", Colour by Property: " << fault.toStdString();
        }
        // Installs no translators, so later tests in the same process start in English.
        installTranslators({});
    }

    TEST(EditorWindowLabels, EveryAccessKeyLeadsToAField)
    {
        NoDialogs dialogs;
        EditorWindow window(dialogs);
        // An empty list means every label with an access key in the main window has a buddy.
        EXPECT_EQ(labelsWithoutBuddy(window), QStringList());
    }

} // namespace
} // namespace tabulo::test
