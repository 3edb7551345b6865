// The editor in the user's language: under C and English every text is the one it is written in;
// under German the menus, the panels' labels (and the names screen readers read, which are the labels
// as shown), the kinds and a message box are German. In every language each menu's access keys, and
// those of the window's labels and menu bar together, are unique.
#include "access_keys.h"
#include "byline_panel.h"
#include "caption_kind.h"
#include "cell_panel.h"
#include "editor_dialogs.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "languages.h"
#include "quiet_dialogs.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // Checks the editor's texts under three locales and its access keys under every built
    // language. Each locale case installs translators for the case's uiLanguages and builds a
    // fresh EditorWindow. It then compares the menus, panel labels, the kind box, the save
    // question, place names and a caption refusal with a Texts table. The helpers collect texts in
    // widget and action order, so every expected list is order-sensitive. The fixture's TearDown
    // reinstalls no translators, so each case leaves English behind even when it fails.
    class NoDialogs : public QuietDialogs {
    public:
        NoDialogs()
            : QuietDialogs(SaveChoice::Cancel)
        {
        }
    };

    // Texts of the given actions in order. Separators are skipped so they add no empty entries.
    QStringList captions(const QList<QAction*>& actions)
    {
        QStringList texts;
        for (const QAction* action : actions)
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }

    // The menu bar's titles, then each menu's items.
    QList<QStringList> menus(const EditorWindow& window)
    {
        QList<QStringList> all { captions(window.menuBar()->actions()) };
        // The first entry holds the bar's titles, so the items of the i-th menu sit at index i+1,
        // the same layout as Texts::menus.
        for (const QAction* action : window.menuBar()->actions())
            all << captions(action->menu()->actions());
        return all;
    }

    // The labels of a panel's fields, in order, with the Hidden box's text where it stands.
    QStringList labels(const QWidget* panel)
    {
        QStringList texts;
        // Looks only at the panel's direct children, in child order. A QLabel counts only when it
        // has a buddy, and any QCheckBox adds its own text.
        for (const QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
                texts << label->text();
            else if (const auto* box = qobject_cast<const QCheckBox*>(w))
                texts << box->text();
        }
        return texts;
    }

    // What the save question shows: its title, text, informative text and buttons.
    QStringList saveQuestion()
    {
        QStringList seen;
        // Runs once askToSave's box is modal and records its texts in a fixed order. It then
        // clicks Cancel so askToSave returns and the texts can be handed back.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen << box->windowTitle() << box->text() << box->informativeText();
            // The buttons are read in this order, and each Texts::saveQuestion list follows it
            // after the title and the two texts.
            for (const QMessageBox::StandardButton b : { QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel })
                seen << box->button(b)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QtEditorDialogs dialogs;
        dialogs.askToSave(nullptr, QStringLiteral("Fe.tbf"));
        return seen;
    }

    // Everything one language is expected to show, each list in the order the helpers collect it.
    struct Texts {
        QList<QStringList> menus;
        QStringList cellLabels;
        QStringList byLineLabels;
        QStringList kinds;
        QStringList saveQuestion;
        QStringList places; // of cells 65 and 200
        QString refusal; // of "x" as a Yes/No caption
    };

    // The expectation for both C and en_US, which keep the texts as written.
    const Texts kEnglish {
        { { "&File", "&Edit", "Tab&le", "&Help" },
            { "&New...", "&Open...", "Open &Recent", "&Save", "Save &As...", "Show in &Viewer", "&Export...",
                "Print Previe&w...", "&Print...", "&Quit" },
            { "&Undo", "&Redo", "Select &All Cells", "Select Colum&n", "Select Ro&w", "Cu&t Cells", "&Copy Cells",
                "&Paste Cells", "Select Si&milar", "Select Same Kind o&f Cell" },
            { "Colour by &Property..." }, { "&About Tabuloscope Editor", "About &Qt" } },
        { "&Caption", "&Kind", "Hi&dden", "&Text colour", "&Background colour", "Contrast", "&Quick info",
            "&Properties window", "Atomic Number / Name", "Relative Atomic Mass", "Melt / Boil (Freeze)",
            "Shell / Orbital", "Specific Gravity", "Discoverer, Year", "Isotopes", "Additional Comments", "Room" },
        { "&Author", "Created &on", "E&xtra number", "Ext&ra text", "Preview" },
        { "Text", "Whole number", "Long whole number", "Decimal", "Double decimal", "Currency", "Date", "Yes/No",
            "Empty", "Null" },
        { "Tabuloscope Editor", "Save the changes to \"Fe.tbf\" before closing it?",
            "Changes that are not saved will be lost.", "Save", "Discard", "Cancel" },
        { "grid row 4, column 8", "top row, column 2" },
        "\"x\" is not True or False",
    };

    // German expectations, laid out like kEnglish: bar titles first, then each menu's items.
    const Texts kGerman {
        { { "&Datei", "&Bearbeiten", "Tabe&lle", "&Hilfe" },
            { "&Neu...", "Ö&ffnen...", "&Zuletzt geöffnet", "&Speichern", "Speichern &unter...",
                "Im Betrach&ter zeigen", "&Exportieren...", "&Druckvorschau...", "D&rucken...", "&Beenden" },
            { "&Rückgängig", "&Wiederherstellen", "&Alle Zellen auswählen", "&Spalte auswählen", "&Zeile auswählen",
                "Zellen a&usschneiden", "Zellen &kopieren", "Zellen &einfügen", "Ä&hnliche auswählen",
                "Zellen &gleicher Art auswählen" },
            { "Nach &Eigenschaft einfärben..." }, { "Ü&ber Tabuloscope Editor", "Über &Qt" } },
        { "B&eschriftung", "&Typ", "Aus&geblendet", "Te&xtfarbe", "Hi&ntergrundfarbe", "Kontrast", "&Kurzinfo",
            "Eigenschaften&fenster", "Ordnungszahl / Name", "Relative Atommasse", "Smp. / Sdp. (Gfp.)",
            "Schale / Orbital", "Dichte", "Entdecker, Jahr", "Isotope", "Anmerkungen", "Platz" },
        { "A&utor", "Erstellt a&m", "&Zusatzzahl", "Zu&satztext", "Vorschau" },
        { "Text", "Ganzzahl", "Lange Ganzzahl", "Dezimalzahl", "Dezimalzahl (doppelt genau)", "Währung", "Datum",
            "Ja/Nein", "Leer", "Null" },
        { "Tabuloscope Editor", "Die Änderungen an „Fe.tbf“ vor dem Schließen speichern?",
            "Nicht gespeicherte Änderungen gehen verloren.", "Speichern", "Verwerfen", "Abbrechen" },
        { "Rasterzeile 4, Spalte 8", "obere Reihe, Spalte 2" },
        "„x“ ist weder True noch False",
    };

    struct LanguageCase {
        const char* name;
        // Passed as-is to installTranslators, the same list the running system would give for that
        // locale.
        QStringList uiLanguages; // as QLocale::uiLanguages() gives them
        const Texts* expected;
    };

    void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

    class EditorLanguage : public testing::TestWithParam<LanguageCase> {
    protected:
        // Runs after each case, even a failed one, so the next test starts untranslated.
        void TearDown() override { installTranslators({}); }
    };

    TEST_P(EditorLanguage, EveryTextTheUserReads)
    {
        const LanguageCase c = GetParam();
        // Translators are installed before the window is built, so it is built with the chosen
        // language installed.
        installTranslators(c.uiLanguages);
        NoDialogs dialogs;
        EditorWindow window(dialogs);
        const Texts& e = *c.expected;

        EXPECT_EQ(menus(window), e.menus);
        EXPECT_EQ(labels(window.cellPanel()), e.cellLabels);
        EXPECT_EQ(labels(window.byLinePanel()), e.byLineLabels);
        QStringList kinds;
        for (int i = 0; i < window.cellPanel()->kindBox()->count(); ++i)
            kinds << window.cellPanel()->kindBox()->itemText(i);
        EXPECT_EQ(kinds, e.kinds);
        EXPECT_EQ(saveQuestion(), e.saveQuestion);
        EXPECT_EQ(QStringList({ placeName(65), placeName(200) }), e.places);
        // parseCaption returns a variant, and a refusal is its QString alternative. std::get
        // throws if "x" were accepted as a Yes/No value.
        EXPECT_EQ(std::get<QString>(parseCaption(VarType::Boolean, QStringLiteral("x"))), e.refusal);

        // Screen readers read each field by its label as shown.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // A buddied label's text without its '&' must be the buddy's accessible name; for
            // example, "&Caption" gives "Caption".
            if (label->buddy() && !label->text().isEmpty()) {
                EXPECT_EQ(label->buddy()->accessibleName(), QString(label->text()).remove(u'&'))
                    << label->buddy()->objectName().toStdString();
            }
        }
        // The Hidden box has no label, so its own text, without '&', must be its accessible name.
        // The box is found by the object name "hidden".
        const auto* hidden = window.findChild<QCheckBox*>(QStringLiteral("hidden"));
        EXPECT_EQ(hidden->accessibleName(), QString(hidden->text()).remove(u'&'));
    }

    INSTANTIATE_TEST_SUITE_P(Locales, EditorLanguage,
        testing::Values(LanguageCase { "C", QLocale::c().uiLanguages(), &kEnglish },
            LanguageCase { "en_US", QLocale(QStringLiteral("en_US")).uiLanguages(), &kEnglish },
            LanguageCase { "de_DE", QLocale(QStringLiteral("de_DE")).uiLanguages(), &kGerman }),
        [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

    TEST(EditorTranslationFit, AccessKeysAreUniqueInEveryLanguage)
    {
        const QStringList languages = builtLanguages();
        ASSERT_FALSE(languages.isEmpty());
        for (const QString& language : QStringList { QString() } + languages) {
            const QString name = language.isEmpty() ? QStringLiteral("English") : language;
            // English installs nothing, and each built language must install as itself or the test
            // stops.
            ASSERT_EQ(installTranslators(language.isEmpty() ? QStringList() : QStringList { language }), language);
            NoDialogs dialogs;
            EditorWindow window(dialogs);
            // Showing the window and processing events lays it out, so labels have real widths for
            // the cut-text check below.
            window.show();
            QApplication::processEvents();

            const QList<QStringList> all = menus(window);
            for (const QStringList& menu : all)
                for (const QString& fault : accessKeyFaults(menu))
                    ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
            // Alt and a label's key reach its field from anywhere in the window, as the menu bar's do.
            const QStringList windowKeys = all.constFirst() + labels(window.cellPanel()) + labels(window.byLinePanel());
            // This joined list mixes menu titles and panel labels, so a key that a menu title
            // shares with a label is caught here, unlike in the per-menu check above.
            for (const QString& fault : accessKeyFaults(windowKeys, false))
                ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString() << " in the window";
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                // A buddied label narrower than its minimum size hint shows its text cut. For
                // example, a width of 60 against a hint of 72 fails.
                if (label->buddy() && label->width() < label->minimumSizeHint().width())
                    ADD_FAILURE() << name.toStdString() << ": \"" << label->text().toStdString() << "\" is cut";
            }
        }
        // Leaves the process untranslated for the tests that follow.
        installTranslators({});
    }

} // namespace
} // namespace tabulo::test
