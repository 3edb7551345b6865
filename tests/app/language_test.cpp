// The viewer in the user's language: under C, POSIX and English every text is the one the program is
// written in, word for word; under German the windows, the menus, the message boxes (with Qt's own
// buttons) and the topics are German.
#include "application.h"
#include "fake_services.h"
#include "file_dialog.h"
#include "frm_about.h"
#include "posix_services.h"
#include "qt_message_box.h"
#include "startup.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // A message box as the user sees it.
    struct SeenBox {
        QString title;
        QString text;
        QStringList buttons;
    };

    // The real message boxes, each answered with its first button (Yes, else OK) once it is seen.
    class SeenBoxes : public MessageBoxService {
    public:
        // Arms a zero-delay timer before handing the box to the real service. The timer only fires
        // once control is back in an event loop, and the lambda expects that loop to belong to the
        // box, since it looks the box up as the active modal widget. It records the box, then
        // clicks a button, so the real call can return that button's answer instead of waiting for
        // a user.
        int showMessage(const QString& text, int code, const QString& title) override
        {
            QTimer::singleShot(0, [this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // ASSERT_* inside this void lambda returns from the lambda only, not from the
                // test.
                ASSERT_NE(box, nullptr);
                SeenBox seen { box->windowTitle(), box->text(), {} };
                // The buttons are read in the fixed order Yes, No, Cancel, Ok, which is the order
                // of warningButtons. A Yes/No/Cancel warning gives three texts, and an OK-only box
                // gives one.
                for (const QMessageBox::StandardButton b :
                    { QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok }) {
                    if (box->button(b))
                        seen.buttons << box->button(b)->text();
                }
                // The box is recorded before the click because the click closes it.
                shown.push_back(seen);
                (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok))->click();
            });
            // Whatever button the timer clicked becomes this call's return value.
            return real_.showMessage(text, code, title);
        }
        // Boxes in the order they appeared, filled only by the timer callbacks.
        std::vector<SeenBox> shown;

    private:
        QtMessageBoxService real_;
    };

    // What the user reads in one language.
    struct Texts {
        QStringList windowTitles; // table, properties, About
        QStringList menus; // the menu bar, then the Controls menu's items
        QStringList topics;
        QStringList about; // lblDescription(0) to (3), then the button
        QStringList filters; // of the open-file dialog
        QString resolutionWarning; // on an 800 x 600 screen
        QString notFound;
        QStringList warningButtons;
    };

    // The program's own wording. The 800x600 in the warning matches the screen size the test sets.
    const Texts kEnglish {
        { "Tabuloscope - Periodic Table of Elements", "Tabulocraftor - Element Properties", "Tabuloscope - About" },
        { "&Controls", "&About", "&Open...", "&Exit" },
        { "Atomic Number / Name :", "Relative Atomic Mass :", "Melt / Boil (Freeze) :", "Shell / Orbital :",
            "Specific Gravity :", "Discoverer, Year :", "Isotopes :", "Additional Comments :" },
        { "View the Periodic Table of",
            "This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0",
            "Made by the Tabuloscope developers, December 2026", "Elements the way you want to see it!", "&Okay" },
        { "Tabulocraftor Files (*.tbf)", "All Files (*.*)" },
        "This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of "
        "800x600 might not yield the most optimal results.\n\nContinue?  Choosing No will launch Control Panel.",
        "Default Tabuloscope file DEFAULT.TBF not found!",
        { "&Yes", "&No", "Cancel" },
    };

    // The same slots, in the same order, for the German translation.
    const Texts kGerman {
        { "Tabuloscope - Periodensystem der Elemente", "Tabulocraftor - Elementeigenschaften", "Über Tabuloscope" },
        { "&Steuerung", "Ü&ber", "Ö&ffnen...", "&Beenden" },
        { "Ordnungszahl / Name :", "Relative Atommasse :", "Smp. / Sdp. (Gfp.) :", "Schale / Orbital :", "Dichte :",
            "Entdecker, Jahr :", "Isotope :", "Anmerkungen :" },
        { "Sehen Sie das Periodensystem",
            "Diese Version von Tabuloscope, TS1.0, liest die mit TC1.0 erstellten "
            "TBFv1.0-Dateien",
            "Die Tabuloscope-Entwickler, Dezember 2026", "so, wie Sie es sehen möchten!", "&OK" },
        { "Tabulocraftor-Dateien (*.tbf)", "Alle Dateien (*.*)" },
        "Dieses Programm ist für eine Bildschirmauflösung von 1024x768 oder mehr gedacht. Bei der aktuellen "
        "Auflösung von 800x600 wird es möglicherweise nicht optimal dargestellt.\n\nFortfahren?  Mit „Nein“ werden die "
        "Anzeigeeinstellungen geöffnet.",
        "Die Tabuloscope-Standarddatei DEFAULT.TBF wurde nicht gefunden!",
        { "&Ja", "&Nein", "Abbrechen" },
    };

    struct LanguageCase {
        const char* name;
        // The first language in this list that the program has a text for decides. "en-GB" before
        // "de" gives English, while "pt-PT" before "de" gives German because no Portuguese texts
        // exist.
        QStringList uiLanguages; // as QLocale::uiLanguages() gives them
        const Texts* expected;
    };

    // Google Test uses this to name a failing case by its name instead of dumping the struct's
    // bytes.
    void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

    class ViewerLanguage : public testing::TestWithParam<LanguageCase> {
    protected:
        // An empty list returns to the untranslated texts, so a German case cannot leak into later
        // tests that compare English strings.
        void TearDown() override { installTranslators({}); }
    };

    TEST_P(ViewerLanguage, EveryTextTheUserReads)
    {
        const LanguageCase c = GetParam();
        // Translators are installed before the Application is built, so every window is created in
        // the chosen language.
        installTranslators(c.uiLanguages);

        // A small screen and no DEFAULT.TBF: the resolution warning, answered Yes, then the not-found box.
        QTemporaryDir programDir;
        SeenBoxes boxes;
        FakeScreen screen;
        // 800x600 is below 1024x768, which triggers the resolution warning.
        screen.size = { 800, 600 };
        FakeProcess process;
        // The program folder is an empty temporary folder, so DEFAULT.TBF is missing.
        process.folder = programDir.path();
        PosixFileService files;
        FakeFileDialog dialog;
        Application app({ boxes, screen, process, files, dialog });
        app.start();
        // Runs the events queued during start-up before any window is inspected.
        QApplication::processEvents();
        app.frmAbout().show();
        QApplication::processEvents();

        const Texts& e = *c.expected;
        ASSERT_EQ(boxes.shown.size(), 2u);
        // The title is kBoxTitle in every language; only the texts and buttons vary.
        EXPECT_EQ(boxes.shown[0].title, kBoxTitle);
        EXPECT_EQ(boxes.shown[0].text, e.resolutionWarning);
        EXPECT_EQ(boxes.shown[0].buttons, e.warningButtons);
        EXPECT_EQ(boxes.shown[1].title, kBoxTitle);
        EXPECT_EQ(boxes.shown[1].text, e.notFound);

        EXPECT_EQ(QStringList({ app.frmTable().mainWindow()->windowTitle(),
                      app.frmDescription().widget()->windowTitle(), app.frmAbout().widget()->windowTitle() }),
            e.windowTitles);

        QStringList menus;
        // The top-level entries first, "&Controls" then "&About" in English.
        for (const QAction* action : app.frmTable().mainWindow()->menuBar()->actions())
            menus << action->text();
        // The first menu-bar entry is Controls. Its separators have no text and are skipped, which
        // leaves Open and Exit.
        for (const QAction* action :
            app.frmTable().mainWindow()->menuBar()->actions().constFirst()->menu()->actions()) {
            if (!action->isSeparator())
                menus << action->text();
        }
        EXPECT_EQ(menus, e.menus);

        QStringList topics;
        // Topic labels are numbered from 1 to kPropertyRows, not from 0.
        for (int row = 1; row <= kPropertyRows; ++row)
            topics << app.frmDescription().lblDataTopic(row)->text();
        EXPECT_EQ(topics, e.topics);

        QStringList about;
        // The description labels are indexed from 0, and the OK button follows them, as in
        // Texts::about.
        for (int i = 0; i < FrmAbout::kDescriptions; ++i)
            about << app.frmAbout().lblDescription(i)->text();
        about << app.frmAbout().cmdOkay()->text();
        EXPECT_EQ(about, e.about);

        // The filters come from a static call, so no dialog needs to be open to check their
        // language.
        EXPECT_EQ(QtFileDialogService::nameFilters(), e.filters);
    }

    // The third argument names each instance after its case, for example
    // Locales/ViewerLanguage.EveryTextTheUserReads/de_AT.
    INSTANTIATE_TEST_SUITE_P(Locales, ViewerLanguage,
        testing::Values(LanguageCase { "C", QLocale::c().uiLanguages(), &kEnglish },
            LanguageCase { "en_US", QLocale(QStringLiteral("en_US")).uiLanguages(), &kEnglish },
            LanguageCase { "en_GB_then_de", { "en-GB", "en", "de-DE", "de" }, &kEnglish },
            LanguageCase { "de_DE", QLocale(QStringLiteral("de_DE")).uiLanguages(), &kGerman },
            LanguageCase { "de_AT", QLocale(QStringLiteral("de_AT")).uiLanguages(), &kGerman },
            LanguageCase { "pt_PT_then_de", { "pt-PT", "pt", "de-DE", "de" }, &kGerman }),
        [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

    // The messages locale decides, as for gettext: C and POSIX keep every text as written, whatever
    // LANGUAGE asks for.
    TEST(InterfaceLanguages, NoneUnderCOrPosix)
    {
        struct Env {
            const char* lcAll;
            const char* lcMessages;
            const char* lang;
        };
        // LC_ALL outranks LC_MESSAGES, which outranks LANG. In the first row, LC_ALL=C wins over
        // the two German values. The last row sets nothing, which falls back to the C locale.
        const Env cases[] = {
            { "C", "de_DE.UTF-8", "de_DE.UTF-8" },
            { "", "POSIX", "de_DE.UTF-8" },
            { "", "", "C.UTF-8" },
            { "", "", "" },
        };
        // The four variables are saved here and written back at the end, so later tests see the
        // same environment.
        const QByteArray saved[] = { qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"), qgetenv("LANGUAGE") };
        // LANGUAGE asks for German throughout; every row checks that it is ignored.
        qputenv("LANGUAGE", "de");
        for (const Env& env : cases) {
            qputenv("LC_ALL", env.lcAll);
            qputenv("LC_MESSAGES", env.lcMessages);
            qputenv("LANG", env.lang);
            // The variables are re-read on each call, since they change inside the loop. The
            // streamed values name the row that failed.
            EXPECT_EQ(interfaceLanguages(), QStringList()) << env.lcAll << "/" << env.lcMessages << "/" << env.lang;
            // The no-argument form must also give an empty string under each of these
            // environments.
            EXPECT_EQ(installTranslators(), QString());
        }
        const char* names[] = { "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE" };
        for (int i = 0; i < 4; ++i)
            qputenv(names[i], saved[i]);
    }

} // namespace
} // namespace tabulo::test
