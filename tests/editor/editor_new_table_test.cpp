// A new table, headless on the real window: the three starts New offers (their cells, what stays shown,
// a clean Problems list), the line that tells how to begin in a table whose cells are all hidden, the
// by-line a new table starts with (the account's full name and today's date as the locale writes it),
// and system colours shown by name.

#include "account_name.h"
#include "byline_panel.h"
#include "cell_panel.h"
#include "check.h"
#include "contrast.h"
#include "editor_dialogs.h"
#include "editor_grid.h"
#include "editor_window.h"
#include "grid_geometry.h"
#include "stored_color.h"
#include "table_starts.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace editor;

    // Exercises New on a real EditorWindow whose dialogs are StartDialogs. StartDialogs answers
    // the New question with whatever choice and gallery path the test set beforehand, and records
    // the gallery it was offered. Each start is compared with the bundled table cell by cell, then
    // checked for its count of shown cells, the unmodified flag, no refusal and the grid's
    // empty-table hint. The by-line tests feed account entries, names and locales to
    // accountFullName, storableAuthor and writtenDate, then check a new table's info records and
    // the preview. The gallery tests read GALLERY_DIR, and the colour test reads the names on the
    // text-colour button and in its menu.
    constexpr int kIron = 65;
    // Like kIron, a cell number from 1 to kCellCount whose contents the SymbolsOnly case checks
    // directly.
    constexpr int kLanthanideMarker = 106;
    constexpr int kNobleGasKey = 186;
    constexpr int kGroup17 = 215;

    // Dialogs whose answers come from its public fields. askNewTable records what it was offered
    // and returns choice with galleryTable; the other questions get Discard or empty answers, so
    // nothing waits for a user.
    class StartDialogs : public EditorDialogs {
    public:
        // Answering Discard lets newTable go ahead after the colour change that the start test
        // makes first.
        SaveChoice askToSave(QWidget*, const QString&) override { return SaveChoice::Discard; }
        NewStart askNewTable(QWidget*, const QList<GalleryTable>& offered) override
        {
            gallery = offered;
            return { choice, galleryTable };
        }
        QString openFileName(QWidget*, const QString&) override { return {}; }
        QString saveFileName(QWidget*, const QString&) override { return {}; }
        std::optional<QColor> chooseColor(QWidget*, const QColor&, const QString&) override { return {}; }
        void showError(QWidget*, const QString&, const QString&) override { }
        // Cancel by default, and with Cancel newTable returns false, as the gallery test checks at
        // its end.
        NewChoice choice = NewChoice::Cancel;
        QString galleryTable;
        QList<GalleryTable> gallery;
    };

    // Hidden is compared with True alone, so any other stored value counts as shown.
    bool isHidden(const ElementRecord& r) { return r.Hidden == True; }
    // A cell is empty when its symbol text, its quick info and every property row from 1 to
    // kPropertyRows are empty. Colours and Hidden are not looked at.
    bool isEmpty(const ElementRecord& r)
    {
        bool empty = r.Symbol.textPayload().isEmpty() && r.QuickInfo.isEmpty();
        for (int row = 1; row <= kPropertyRows; ++row)
            empty = empty && r.Data(row).isEmpty();
        return empty;
    }

    QStringList findings(const TableSource& table)
    {
        QStringList out;
        // Each finding becomes one readable line; for example, cell 65, field Symbol and message m
        // give "cell 65 Symbol: m".
        for (const authoring::Finding& f : authoring::checkTable(table))
            out << QStringLiteral("cell %1 %2: %3").arg(f.cell).arg(f.field, f.message);
        return out;
    }

    // One of New's starts: the choice to make, how many cells stay shown, whether the grid shows
    // its hint, and a check that compares the new table with the bundled one.
    struct StartCase {
        const char* name;
        NewChoice choice;
        int shown; // cells the viewer shows
        bool hint; // the grid says how to begin
        std::function<void(const TableSource& made, const TableSource& bundled)> check;
    };
    void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

    // PeriodicTable must keep 148 shown cells. SymbolsOnly's count is written as 118 elements plus
    // 18 and 2 other shown cells, and Blank hides every cell.
    const StartCase kStarts[] = {
        { "PeriodicTable", NewChoice::PeriodicTable, 148, false,
            [](const TableSource& made, const TableSource& bundled) {
                for (int i = 1; i <= kCellCount; ++i)
                    EXPECT_EQ(made.cells(i), bundled.cells(i)) << "cell " << i;
                // The data's credit stays with the data.
                EXPECT_EQ(made.infoRecord(3).ExtraText, bundled.infoRecord(3).ExtraText);
            } },
        { "SymbolsOnly", NewChoice::SymbolsOnly, 118 + 18 + 2, false,
            [](const TableSource& made, const TableSource& bundled) {
                int elements = 0;
                for (int i = 1; i <= kCellCount; ++i) {
                    const ElementRecord& r = made.cells(i);
                    const ElementRecord& was = bundled.cells(i);
                    // An element cell is one the bundled table shows whose first property row
                    // contains '/', as in "26 / Iron". Exactly 118 such cells must be found.
                    if (was.Data(1).contains(u'/') && !isHidden(was)) {
                        ++elements;
                        EXPECT_EQ(r.Symbol, was.Symbol) << "cell " << i;
                        EXPECT_FALSE(isHidden(r)) << "cell " << i;
                        // "26 / Iron" gives the quick info "Iron".
                        EXPECT_EQ(r.QuickInfo, was.Data(1).section(QStringLiteral(" / "), 1)) << "cell " << i;
                        for (int row = 1; row <= kPropertyRows; ++row)
                            EXPECT_EQ(r.Data(row), QString()) << "cell " << i << " row " << row;
                        EXPECT_EQ(std::pair(r.ForeColor, r.BackColor), std::pair(kSymbolsOnlyText, kSymbolsOnlyBack))
                            << "cell " << i;
                        EXPECT_EQ(r.HideProperties, 0) << "cell " << i;
                    }
                }
                EXPECT_EQ(elements, 118);
                EXPECT_EQ(made.cells(kIron).QuickInfo, u"Iron");
                // The group numbers as they were; a marker in the elements' colours; the colour key gone.
                EXPECT_EQ(made.cells(kGroup17), bundled.cells(kGroup17));
                EXPECT_EQ(made.cells(kLanthanideMarker).Symbol, TaggedValue::text(QStringLiteral("*")));
                EXPECT_EQ(made.cells(kLanthanideMarker).BackColor, kSymbolsOnlyBack);
                EXPECT_TRUE(isHidden(made.cells(kNobleGasKey)));
                EXPECT_TRUE(isEmpty(made.cells(kNobleGasKey)));
                // Checked on these two fixed colours, not on the cells' colours.
                EXPECT_GE(contrastRatio(Rgb { 0, 0, 0 }, Rgb { 0xF0, 0xF0, 0xF0 }), kMinimumContrast);
                // The credit in info record 3's extra text, kept by the PeriodicTable start, is
                // cleared here.
                EXPECT_EQ(made.infoRecord(3).ExtraText, QString());
            } },
        { "Blank", NewChoice::Blank, 0, true,
            [](const TableSource& made, const TableSource&) {
                for (int i = 1; i <= kCellCount; ++i) {
                    EXPECT_TRUE(isHidden(made.cells(i))) << "cell " << i;
                    EXPECT_TRUE(isEmpty(made.cells(i))) << "cell " << i;
                    EXPECT_EQ(
                        std::pair(made.cells(i).ForeColor, made.cells(i).BackColor), std::pair(kBlankText, kBlankBack))
                        << "cell " << i;
                }
            } },
    };

    class NewTableStart : public testing::TestWithParam<StartCase> { };

    TEST_P(NewTableStart, HoldsItsCellsAndNoProblems)
    {
        const StartCase& c = GetParam();
        StartDialogs dialogs;
        EditorWindow window(dialogs);
        // The window is shown and exposed so that the hint's isVisible below reflects whether the
        // hint really shows.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.cellPanel()->setColor(Field::BackColor, 0x0000FF); // something to start afresh from
        dialogs.choice = c.choice;
        // newTable calls StartDialogs::askNewTable, which now returns c.choice.
        ASSERT_TRUE(window.newTable());

        const TableSource& made = window.document().table();
        // bundledTable is what PeriodicTable must copy and what the other checks compare against.
        c.check(made, EditorDocument::bundledTable());
        int shown = 0;
        for (int i = 1; i <= kCellCount; ++i)
            shown += isHidden(made.cells(i)) ? 0 : 1;
        EXPECT_EQ(shown, c.shown);
        // The new table must be unmodified, even though the window held a colour change before
        // New.
        EXPECT_FALSE(window.isWindowModified());
        EXPECT_EQ(window.document().refusal(made), std::nullopt);
        // A deliberate start is no list of problems: not one warning, not one note.
        if (c.choice != NewChoice::PeriodicTable) {
            EXPECT_EQ(findings(made), QStringList());
        }

        EditorGrid* grid = window.grid();
        // The hint shows only where the case expects it. The grid's accessible description carries
        // the hint's text then and is empty otherwise.
        EXPECT_EQ(grid->emptyHint()->isVisible(), c.hint);
        EXPECT_EQ(grid->accessibleDescription(), c.hint ? grid->emptyHint()->text() : QString());
    }

    INSTANTIATE_TEST_SUITE_P(Editor, NewTableStart, testing::ValuesIn(kStarts),
        [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

    // The line on how to begin stands over the grid, readable in full, and goes once a cell shows; a
    // screen reader hears it as the grid's description.
    TEST(NewTableHint, GoesWhenACellShowsAndComesBackWhenAllAreHidden)
    {
        StartDialogs dialogs;
        dialogs.choice = NewChoice::Blank;
        EditorWindow window(dialogs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.newTable());
        EditorGrid* grid = window.grid();
        QLabel* hint = grid->emptyHint();
        ASSERT_TRUE(hint->isVisible());
        // The hint must lie wholly within the grid's rectangle.
        EXPECT_TRUE(grid->rect().contains(hint->geometry()));
        // The text is word-wrapped and centred inside the contents rect minus the margin on each
        // side. Its bounding rect must fit that contents rect, or lines would be cut.
        const QRect needed = hint->fontMetrics().boundingRect(
            hint->contentsRect().adjusted(hint->margin(), hint->margin(), -hint->margin(), -hint->margin()),
            Qt::TextWordWrap | Qt::AlignCenter, hint->text());
        EXPECT_TRUE(hint->contentsRect().contains(needed)) << "the line is cut";
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grid);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->text(QAccessible::Description), hint->text());

        // Iron is selected and then shown through the document's edit, which must return nullopt.
        grid->setSelection({ kIron }, kIron);
        ASSERT_EQ(window.document().editCells(
                      { kIron }, Field::Hidden, QStringLiteral("Show"), [](CellContent& c) { c.record.Hidden = 0; }),
            std::nullopt);
        EXPECT_FALSE(hint->isVisible());
        EXPECT_EQ(reader->text(QAccessible::Description), QString());
        // Undo hides iron again, so every cell is hidden once more and the hint must return.
        window.document().undoStack()->undo();
        EXPECT_TRUE(hint->isVisible());
    }

    // ---------------------------------------------------------------------------------------------
    // The by-line

    struct AccountCase {
        // Empty when there is no account entry, and then the expected full name is empty.
        std::optional<AccountEntry> entry;
        const char* fullName;
    };

    TEST(NewTableByLine, TheAuthorIsTheAccountsFullNameElseItsLogin)
    {
        // The first comma field of the gecos, trimmed, is the full name; "  Marie Curie  ,," gives
        // "Marie Curie". An empty first field falls back to the login. A '&' becomes the login
        // with a capital first letter, so "& Lovelace" with login ada gives "Ada Lovelace".
        const AccountCase cases[] = {
            { AccountEntry { "mcurie", "Marie Curie,Room 12,555-0101,555-0102" }, "Marie Curie" },
            { AccountEntry { "mcurie", "  Marie Curie  ,," }, "Marie Curie" },
            { AccountEntry { "mcurie", "" }, "mcurie" },
            { AccountEntry { "mcurie", ",,," }, "mcurie" },
            { AccountEntry { "ada", "& Lovelace" }, "Ada Lovelace" },
            { AccountEntry { "jn",
                  "Jos\xc3\xa9 N\xc3\xba\xc3\xb1"
                  "ez,," },
                "José Núñez" },
            { std::nullopt, "" },
        };
        // On failure the message shows the gecos, or "no entry".
        for (const AccountCase& c : cases)
            EXPECT_EQ(accountFullName(c.entry), QString::fromUtf8(c.fullName))
                << (c.entry ? c.entry->gecos.toStdString() : "no entry");
    }

    TEST(NewTableByLine, AnAuthorATableFileCannotHoldLosesTheAccentsElseTakesTheLogin)
    {
        // Each tuple holds a name, a login and the expected author. Accents are dropped when the
        // rest fits Windows-1252, so "ő" becomes "o". Otherwise the login is used, and when the
        // login does not fit either the author is empty.
        const std::tuple<const char*, const char*, const char*> cases[] = {
            { "José Núñez", "jn", "José Núñez" },
            { "Zoë Erdős", "ze", "Zoë Erdos" }, // Windows-1252 has "ë" but not "ő"
            { "Łukasz Wójcik", "lwojcik", "lwojcik" }, // "Ł" is a letter of its own
            { "张伟", "zhangwei", "zhangwei" },
            { "张伟", "张伟", "" },
        };
        for (const auto& [name, login, author] : cases)
            EXPECT_EQ(storableAuthor(QString::fromUtf8(name), QString::fromUtf8(login)), QString::fromUtf8(author))
                << name;
    }

    TEST(NewTableByLine, TheDateIsWrittenAsTheLocaleWritesOneThatATableFileHolds)
    {
        // A fixed day makes each expected text exact. The long form is expected wherever its
        // characters fit a table file, and the Russian and Japanese cases expect digits.
        const QDate day(2026, 12, 14);
        const std::tuple<QLocale, const char*> cases[] = {
            { QLocale::c(), "14 December 2026" },
            { QLocale(QLocale::English, QLocale::UnitedStates), "December 14, 2026" },
            { QLocale(QLocale::English, QLocale::UnitedKingdom), "14 December 2026" },
            { QLocale(QLocale::German, QLocale::Germany), "14. Dezember 2026" },
            { QLocale(QLocale::French, QLocale::France), "14 décembre 2026" },
            { QLocale(QLocale::Spanish, QLocale::Spain), "14 de diciembre de 2026" },
            { QLocale(QLocale::Russian, QLocale::Russia), "14.12.2026" }, // no Cyrillic in a table file
            { QLocale(QLocale::Japanese, QLocale::Japan), "2026/12/14" },
        };
        for (const auto& [locale, written] : cases)
            EXPECT_EQ(writtenDate(day, locale), QString::fromUtf8(written)) << locale.name().toStdString();
    }

    TEST(NewTableByLine, ANewTableIsMadeByTheUserTodayAndThePreviewNeverShowsEmptyParts)
    {
        StartDialogs dialogs;
        EditorWindow window(dialogs);
        // The expected author is built from the current account's full name, with its login as the
        // fallback, and the date from the system locale.
        const std::optional<AccountEntry> account = currentAccount();
        const QString author = storableAuthor(accountFullName(account), QString::fromLocal8Bit(account->login));
        const QString today = writtenDate(QDate::currentDate(), QLocale::system());
        // The account must give some author, so the checks below compare a real name.
        ASSERT_FALSE(author.isEmpty());
        for (const NewChoice choice : { NewChoice::PeriodicTable, NewChoice::SymbolsOnly, NewChoice::Blank }) {
            dialogs.choice = choice;
            ASSERT_TRUE(window.newTable());
            // Info records 2 and 3 must both carry the author and the date.
            for (int record : { 2, 3 }) {
                EXPECT_EQ(window.document().table().infoRecord(record).AuthorName, author) << int(choice);
                EXPECT_EQ(window.document().table().infoRecord(record).CreatedOn, today) << int(choice);
            }
            EXPECT_EQ(window.byLinePanel()->preview()->text(), QStringLiteral("Made by %1 on %2").arg(author, today));
        }

        // Each tuple sets the author and the date through the document. An empty part shows as
        // "(no author)" or "(no date)", so the preview never shows a gap.
        const std::tuple<const char*, const char*, const char*> cases[] = {
            { "", "", "Made by (no author) on (no date)" },
            { "Ms Curie", "", "Made by Ms Curie on (no date)" },
            { "", "May 2024", "Made by (no author) on May 2024" },
        };
        for (const auto& [name, date, preview] : cases) {
            window.document().editByLine(Field::AuthorName, QStringLiteral("Author"),
                [&](FileInfoRecord& info) { info.AuthorName = QString::fromUtf8(name); });
            window.document().editByLine(Field::CreatedOn, QStringLiteral("Created on"),
                [&](FileInfoRecord& info) { info.CreatedOn = QString::fromUtf8(date); });
            EXPECT_EQ(window.byLinePanel()->preview()->text(), QString::fromUtf8(preview));
        }
    }

    // ---------------------------------------------------------------------------------------------
    // The gallery

    // New offers every table of the gallery the build made, each by its title, and starts from the one
    // chosen: its cells as the file has them, its by-line the user's, untitled and unmodified.
    TEST(NewTableGallery, OffersEveryGalleryTableByTitleAndStartsFromTheOneChosen)
    {
        // GALLERY_DIR comes from the build. Its folder must hold 10 tables, whose first and last
        // titles are named here.
        const QString folder = QStringLiteral(GALLERY_DIR);
        const QList<GalleryTable> gallery = galleryTables(folder);
        ASSERT_EQ(gallery.size(), 10);
        EXPECT_EQ(gallery.first().title, QStringLiteral("Electronegativity"));
        EXPECT_EQ(gallery.last().title, QStringLiteral("Worksheet: white cells and a key to colour in"));
        for (const GalleryTable& table : gallery) // each known, none shown by its file's name
            EXPECT_NE(table.title, QFileInfo(table.path).completeBaseName()) << table.path.toStdString();

        StartDialogs dialogs;
        EditorWindow window(dialogs);
        // The folder is set before New so that askNewTable is offered its tables, and the offer
        // must equal galleryTables for that folder.
        window.setGalleryFolder(folder);
        dialogs.choice = NewChoice::Gallery;
        dialogs.galleryTable = QDir(folder).filePath(QStringLiteral("state-at-25C.tbf"));
        ASSERT_TRUE(window.newTable());
        EXPECT_EQ(dialogs.gallery, gallery);
        // The chosen file, read directly, is the reference for every cell.
        const TableSource file = EditorDocument::readFile(dialogs.galleryTable);
        for (int i = 1; i <= kCellCount; ++i)
            EXPECT_EQ(window.document().cell(i), file.cells(i)) << "cell " << i;
        EXPECT_TRUE(window.document().isNewTable());
        EXPECT_TRUE(window.document().fileName().isEmpty());
        EXPECT_FALSE(window.isWindowModified());
        // The by-line date must be today's as the system locale writes it, not the file's own
        // date.
        EXPECT_EQ(
            window.document().table().infoRecord(3).CreatedOn, writtenDate(QDate::currentDate(), QLocale::system()));

        // Without a gallery, New offers the three starts alone.
        window.setGalleryFolder(QString());
        dialogs.choice = NewChoice::Cancel;
        EXPECT_FALSE(window.newTable());
        EXPECT_TRUE(dialogs.gallery.isEmpty());
    }

    // The gallery is found beside the program in the build, under its prefix when installed, and in the
    // desktop's data folders; a folder without tables is passed over.
    TEST(NewTableGallery, IsFoundInTheFirstFolderThatHoldsTables)
    {
        // For a program in /opt/x/bin, the first candidate is the tables folder beside it and the
        // second is under the prefix's share folder. The second is compared after cleanPath, so a
        // path built through ".." still matches.
        const QStringList candidates = galleryCandidates(QStringLiteral("/opt/x/bin"));
        ASSERT_GE(candidates.size(), 2);
        EXPECT_EQ(candidates.at(0), QStringLiteral("/opt/x/bin/tables"));
        EXPECT_EQ(QDir::cleanPath(candidates.at(1)), QStringLiteral("/opt/x/share/tabuloscope/tables"));
        // /usr/share/tabuloscope/tables is required only where /usr/share is among the desktop's
        // generic data locations.
        EXPECT_TRUE(candidates.contains(QStringLiteral("/usr/share/tabuloscope/tables"))
            || !QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).contains(u"/usr/share"));

        QTemporaryDir empty;
        const QString gallery = QFileInfo(QStringLiteral(GALLERY_DIR)).canonicalFilePath();
        // galleryFolder returns the first candidate that holds tables, passing over a missing
        // folder and an empty one. The result must equal the canonical path of GALLERY_DIR.
        EXPECT_EQ(galleryFolder({ empty.path() + QStringLiteral("/none"), empty.path(), QStringLiteral(GALLERY_DIR) }),
            gallery);
        // No candidate with tables gives an empty path, and an empty folder path gives no tables.
        EXPECT_EQ(galleryFolder({ empty.path() }), QString());
        EXPECT_TRUE(galleryTables(QString()).isEmpty());
    }

    // ---------------------------------------------------------------------------------------------
    // Colours

    TEST(SystemColourNames, AreShownByNameNeverAsAValue)
    {
        StartDialogs dialogs;
        dialogs.choice = NewChoice::Blank;
        EditorWindow window(dialogs);
        ASSERT_TRUE(window.newTable());
        CellPanel* panel = window.cellPanel();
        // Iron is selected so the panel shows one cell's colours.
        window.grid()->setSelection({ kIron }, kIron);
        // The blank start's own colours.
        EXPECT_EQ(panel->foreColorButton()->text(), u"Window Text");
        EXPECT_EQ(panel->backColorButton()->text(), u"Button Face");

        // Each stored value is paired with the text the button must show. A plain colour shows as
        // a hex name with the stored bytes in reverse order, so 0x00CC6633 gives "#3366CC".
        const std::pair<Int32, const char*> cases[] = {
            { static_cast<Int32>(0x80000008u), "Window Text" },
            { static_cast<Int32>(0x8000000Fu), "Button Face" },
            { static_cast<Int32>(0x80000015u), "3D Dark Shadow" },
            { static_cast<Int32>(0x8000001Au), "Hot-Tracked Item" },
            { static_cast<Int32>(0x80000019u), "System Colour 25" }, // the index Windows leaves unused
            { 0x00CC6633, "#3366CC" },
            { 0x00000000, "#000000" },
        };
        for (const auto& [stored, name] : cases) {
            panel->setColor(Field::ForeColor, stored);
            EXPECT_EQ(panel->foreColorButton()->text(), QLatin1String(name));
            // Read first, then the contrast it makes.
            EXPECT_TRUE(panel->foreColorButton()->accessibleDescription().startsWith(QLatin1String(name)))
                << panel->foreColorButton()->accessibleDescription().toStdString();
        }

        // The button's menu offers each system colour by the same name.
        QMenu* system = nullptr;
        // The system-colour submenu is taken as the last action in the button's menu that has a
        // menu of its own.
        for (QAction* action : panel->foreColorButton()->menu()->actions())
            if (action->menu())
                system = action->menu();
        ASSERT_TRUE(system);
        QStringList offered;
        for (const QAction* action : system->actions())
            offered << action->text();
        EXPECT_EQ(offered.size(), kLastSystemColor); // all but 25
        EXPECT_TRUE(offered.contains(QStringLiteral("Window Text")));
        EXPECT_TRUE(offered.contains(QStringLiteral("Button Face")));
        // No offered name may start with '#' or with a lower-case letter.
        for (const QString& name : offered)
            EXPECT_FALSE(name.startsWith(u'#') || name.front().isLower()) << name.toStdString();
    }

} // namespace
} // namespace tabulo::test
