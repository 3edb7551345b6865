// The start-up sequence on the real windows: resolution check, choice of the data file, the boxes
// in order, and what the table shows afterwards.
#include "application.h"
#include "cell_label.h"
#include "fake_services.h"
#include "file_name.h"
#include "fixture_writer.h"
#include "posix_services.h"
#include "qt_printing.h"
#include "recording_targets.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace tabulo::test {
namespace {

    // The exact English not-found message, shared by several tests below.
    const QString kNotFound = QStringLiteral("Default Tabuloscope file DEFAULT.TBF not found!");

    // Uses two temporary folders, one as the program's folder and one as the folder the user
    // started from. The fakes record boxes, screen size and process endings. Files are read from
    // disk through the real POSIX service.
    class StartupTest : public testing::Test {
    protected:
        StartupTest()
        {
            process.folder = programDir.path();
            process.start = startDir.path();
            // The current directory is process-wide, so each test sets it again. Relative
            // arguments are looked up here first.
            QDir::setCurrent(startDir.path()); // the folder the user started from
        }

        // The Application is built on the first call, after the test has set up the fakes and
        // answers. Every later call returns the same instance.
        Application& app()
        {
            if (!app_)
                app_ = std::make_unique<Application>(Application::Services { boxes, screen, process, files, dialog });
            return *app_;
        }

        // Runs start-up as the program does; true when it ended the process.
        bool start()
        {
            app().start();
            QApplication::processEvents();
            // start() returns normally even when the program asked to quit, so the count of ends
            // is the only signal that it did.
            return process.ends > 0;
        }

        // Without a builder argument, a valid default table is written under kDefaultFileName in
        // the program folder.
        QString writeDefault(const TbfBuilder& builder = TbfBuilder()) const
        {
            return builder.write(programDir, kDefaultFileName);
        }

        // Exclamation is the default because the not-found and header boxes use it.
        static Box box(const QString& text, int code = mb::Exclamation) { return { text, code, kBoxTitle }; }

        QTemporaryDir programDir;
        QTemporaryDir startDir;
        RecordingBoxes boxes;
        FakeScreen screen;
        FakeProcess process;
        PosixFileService files;
        FakeFileDialog dialog;
        std::unique_ptr<Application> app_;
    };

    struct ResolutionCase {
        QSizeF size;
        bool warns;
        const char* shown; // "WxH" in the text
    };

    class ResolutionTest : public StartupTest, public testing::WithParamInterface<ResolutionCase> { };

    TEST_P(ResolutionTest, WarnsBelow1024x768Only)
    {
        const ResolutionCase c = GetParam();
        // The size is a QSizeF, so fractional screen sizes can be tried.
        screen.size = c.size;
        writeDefault();
        // One Yes answer is queued for the warning. The cases without a warning must show no box
        // at all.
        boxes.answers = { mb::IdYes };
        ASSERT_FALSE(start());
        if (!c.warns) {
            EXPECT_TRUE(boxes.shown.empty());
            return;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The expected text has \r\n line breaks, and %1 takes the size as printed, for example
        // "1023x768".
        const QString text = QStringLiteral(
            "This program is designed to be viewed at a resolution of 1024x768 or higher. The current resolution of "
            "%1 might not yield the most optimal results.\r\n\r\nContinue?  Choosing No will launch Control Panel.")
                                 .arg(QLatin1String(c.shown));
        EXPECT_EQ(boxes.shown[0], box(text, mb::WarningYesNoCancel));
        // Yes goes on exactly as on a large screen.
        EXPECT_EQ(app().module().CurrentElement, 1);
        EXPECT_TRUE(app().frmTable().isVisible());
    }

    // 1024x768 itself passes. A shortfall in either dimension warns: 1023x768, 1024x600, and
    // 1280x720, whose height of 720 is below 768 even though the screen is wider. The fractional
    // size must print with its decimals.
    INSTANTIATE_TEST_SUITE_P(Screens, ResolutionTest,
        testing::Values(ResolutionCase { { 1024, 768 }, false, "" }, ResolutionCase { { 2560, 1440 }, false, "" },
            ResolutionCase { { 1023, 768 }, true, "1023x768" }, ResolutionCase { { 1024, 600 }, true, "1024x600" },
            ResolutionCase { { 800, 600 }, true, "800x600" }, ResolutionCase { { 1280, 720 }, true, "1280x720" },
            ResolutionCase { { 1092.8, 614.4 }, true, "1092.8x614.4" }));

    class QuitAnswerTest : public StartupTest, public testing::WithParamInterface<int> { };

    TEST_P(QuitAnswerTest, EndsTheProcessBeforeAnyWindowIsSeen)
    {
        // The queued answer to the warning, either No or Cancel.
        const int answer = GetParam();
        screen.size = { 800, 600 };
        writeDefault();
        boxes.answers = { answer };
        EXPECT_TRUE(start());
        EXPECT_EQ(process.ends, 1);
        // Both answers end the process. Only No also starts the Control Panel.
        EXPECT_EQ(process.controlPanelStarts, answer == mb::IdNo ? 1 : 0);
        EXPECT_EQ(boxes.shown.size(), 1u);
        // The sequence stopped at the box: nothing was reset or loaded, no properties window exists.
        EXPECT_EQ(app().module().CurrentElement, 0);
        EXPECT_EQ(app().module().ElementTable(1).BackColor, 0);
        EXPECT_FALSE(app().frmDescription().isLoaded());
    }

    INSTANTIATE_TEST_SUITE_P(NoAndCancel, QuitAnswerTest, testing::Values(mb::IdNo, mb::IdCancel));

    TEST_F(StartupTest, NoArgumentLoadsTheDefaultFileFromTheProgramFolder)
    {
        TbfBuilder table;
        writeDefault(table);
        ASSERT_FALSE(start());
        EXPECT_TRUE(boxes.shown.empty());
        // Start-up changes directory once, to the program folder, where DEFAULT.TBF lives.
        EXPECT_EQ(process.directoryChanges, QStringList { programDir.path() });
        EXPECT_EQ(app().module().ElementTable(5), table.cellAt(5));
        // A cell's caption is the text payload of its Symbol.
        EXPECT_EQ(app().frmTable().Elements(5)->caption(), table.cellAt(5).Symbol.textPayload());
        EXPECT_EQ(app().frmTable().lblQuickInfo()->text(), QString());
        EXPECT_EQ(app().module().CurrentElement, 1);
        EXPECT_TRUE(app().frmTable().isVisible());
        EXPECT_TRUE(app().frmDescription().isVisible());
    }

    TEST_F(StartupTest, NoArgumentAndNoDefaultShowsOneBoxAndBlankCells)
    {
        // Nothing is written, so the program folder has no DEFAULT.TBF.
        ASSERT_FALSE(start());
        EXPECT_EQ(boxes.shown, std::vector<Box> { box(kNotFound) });
        // These sample cells must be shown, with no caption and a light grey background.
        for (int i : { 1, 100, 216 }) {
            EXPECT_TRUE(app().frmTable().Elements(i)->isVisible()) << i;
            EXPECT_EQ(app().frmTable().Elements(i)->caption(), QString()) << i;
            EXPECT_EQ(app().frmTable().Elements(i)->backColor(), QColor(0xC0, 0xC0, 0xC0)) << i;
        }
        EXPECT_TRUE(app().frmDescription().isVisible());
        // With no table loaded, the by-line's blanks stay empty, which leaves the double space.
        EXPECT_EQ(app().frmDescription().lblByLine()->text(), QStringLiteral("Made by  on "));
    }

    TEST_F(StartupTest, MissingArgumentIsReportedInUpperCaseThenTheDefaultLoads)
    {
        TbfBuilder table;
        writeDefault(table);
        // The argument is relative and lower-case and contains a space.
        process.argument = QStringLiteral("data/x y.tbf");
        ASSERT_FALSE(start());
        // Only one box appears. It upper-cases the argument exactly as given, including the space
        // and the slash.
        EXPECT_EQ(boxes.shown, std::vector<Box> { box(QStringLiteral("The file DATA/X Y.TBF was not found!")) });
        EXPECT_EQ(app().module().ElementTable(7), table.cellAt(7));
    }

    // Names as a file manager or a shell passes them: bytes that are not UTF-8, characters beyond
    // U+FFFF (whose low halves look like kept bytes, see file_name.h), and both together.
    struct OddName {
        const char* what;
        QByteArray bytes;
        // What the not-found box must show for the raw name, upper-cased.
        QString shownUpper; // in the not-found box
        friend void PrintTo(const OddName& c, std::ostream* os) { *os << c.what; }
    };
    const OddName kOddNames[] = {
        { "Latin-1", "CAF\xC9 TABLE.TBF", QStringLiteral(u"CAFÉ TABLE.TBF") },
        { "beyond U+FFFF", "\xF0\x9F\x92\xA1 table.tbf", QStringLiteral(u"💡 TABLE.TBF") },
        { "both", "\xF0\x9F\x92\xA1 caf\xE9 \xF0\x9F\x98\x80.tbf", QStringLiteral(u"💡 CAFÉ 😀.TBF") },
    };

    class OddNameTest : public StartupTest, public testing::WithParamInterface<OddName> { };

    TEST_P(OddNameTest, AnArgumentLoadsAndAMissingOneIsReportedReadably)
    {
        const OddName c = GetParam();
        TbfBuilder mine;
        mine.editCell(2, [](ElementRecord& r) { r.QuickInfo = QStringLiteral("from the odd name"); });
        // The path is built as bytes, so the raw name reaches the disk without passing through a
        // QString.
        const QByteArray path = encodeFileName(programDir.path()) + '/' + c.bytes;
        {
            // fopen takes the bytes as they stand, so the file on disk carries exactly the odd
            // name.
            FILE* f = std::fopen(path.constData(), "wb");
            ASSERT_TRUE(f);
            const QByteArray bytes = mine.bytes();
            // A short write would leave a truncated table, so the whole byte count is checked.
            ASSERT_EQ(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f),
                static_cast<std::size_t>(bytes.size()));
            std::fclose(f);
        }
        writeDefault();
        // The argument is the decoded form the process would be handed. Loading must map it back
        // to the same bytes.
        process.argument = decodeFileName(path);
        ASSERT_FALSE(start());
        EXPECT_TRUE(boxes.shown.empty());
        // Cell 2's text shows that the file from the argument was read, not the default.
        EXPECT_EQ(app().module().ElementTable(2).QuickInfo, QStringLiteral("from the odd name"));
    }

    TEST_P(OddNameTest, AMissingArgumentIsShownReadably)
    {
        const OddName c = GetParam();
        writeDefault();
        // The file is missing, so the box must show the decoded name upper-cased after
        // "/NOWHERE/".
        process.argument = decodeFileName("/nowhere/" + c.bytes);
        ASSERT_FALSE(start());
        EXPECT_EQ(boxes.shown,
            std::vector<Box> {
                box(QStringLiteral("The file /NOWHERE/") + c.shownUpper + QStringLiteral(" was not found!")) });
    }

    // Instances are named by index because the case names contain spaces and "+", which test names
    // cannot hold.
    INSTANTIATE_TEST_SUITE_P(Names, OddNameTest, testing::ValuesIn(kOddNames),
        [](const testing::TestParamInfo<OddName>& info) { return std::to_string(info.index); });

    TEST_F(StartupTest, WrongHeaderWithoutDefaultGivesTwoBoxesInOrder)
    {
        // This header text is not the expected TBFv1.0 header, so the file is opened but rejected.
        TbfBuilder()
            .headerText(QStringLiteral("TBFv1.0-file to be read by Tabulocraftor v1.0"))
            .write(programDir, "bad.tbf");
        process.argument = QStringLiteral("bad.tbf");
        ASSERT_FALSE(start());
        // The header box comes first. The not-found box follows because no default exists.
        EXPECT_EQ(boxes.shown,
            (std::vector<Box> { box(QStringLiteral("This file does not have the TBFv1.0 header")), box(kNotFound) }));
        // Nothing from the rejected file was kept.
        EXPECT_EQ(app().module().ElementTable(1).QuickInfo, QString());
    }

    TEST_F(StartupTest, RelativeArgumentNotInTheStartFolderResolvesAgainstTheProgramFolderAndSkipsTheDefault)
    {
        TbfBuilder mine;
        mine.editCell(1, [](ElementRecord& r) { r.QuickInfo = QStringLiteral("mine"); });
        QDir(programDir.path()).mkdir(QStringLiteral("tables"));
        mine.write(programDir, QStringLiteral("tables/mine.tbf"));
        // The same base name in the start folder, where "tables/mine.tbf" names nothing, and a broken
        // default: neither may be read.
        TbfBuilder().write(startDir, QStringLiteral("mine.tbf"));
        // Reading this default would raise a header box, so the empty box list proves it was never
        // read.
        writeDefault(TbfBuilder().headerText(QStringLiteral("nope")));
        process.argument = QStringLiteral("tables/mine.tbf");
        ASSERT_FALSE(start());
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(app().module().ElementTable(1).QuickInfo, QStringLiteral("mine"));
    }

    // A relative argument, as typed in a terminal: the start folder first, then the program's folder.
    struct RelativeCase {
        const char* what;
        QString argument;
        QStringList inStartFolder;
        QStringList inProgramFolder;
        // The tag written into cell 1's QuickInfo by the file that should be read.
        QString loadedFrom; // "start", "program", or empty: not found, the box then the default
        friend void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.what; }
    };
    const RelativeCase kRelativeCases[] = {
        { "start folder only", QStringLiteral("my.tbf"), { QStringLiteral("my.tbf") }, {}, QStringLiteral("start") },
        { "both: the start folder wins", QStringLiteral("my.tbf"), { QStringLiteral("my.tbf") },
            { QStringLiteral("my.tbf") }, QStringLiteral("start") },
        { "a sub-folder of the start folder", QStringLiteral("tables/my.tbf"), { QStringLiteral("tables/my.tbf") },
            { QStringLiteral("tables/my.tbf") }, QStringLiteral("start") },
        { "program folder only", QStringLiteral("my.tbf"), {}, { QStringLiteral("my.tbf") },
            QStringLiteral("program") },
        { "neither", QStringLiteral("my.tbf"), {}, {}, {} },
    };

    class RelativeArgumentTest : public StartupTest, public testing::WithParamInterface<RelativeCase> { };

    TEST_P(RelativeArgumentTest, LooksInTheStartFolderThenInTheProgramFolder)
    {
        const RelativeCase c = GetParam();
        // Each file says where it lies; DEFAULT.TBF says so too.
        auto tableFrom = [](const QString& where) {
            TbfBuilder table;
            table.editCell(1, [&where](ElementRecord& r) { r.QuickInfo = where; });
            return table;
        };
        // The start folder's names are tagged "start" and the program folder's names "program".
        for (const auto& [dir, names, where] : { std::tuple { &startDir, c.inStartFolder, QStringLiteral("start") },
                 std::tuple { &programDir, c.inProgramFolder, QStringLiteral("program") } }) {
            for (const QString& name : names) {
                // Creates any sub-folder the name needs, such as "tables". For a plain "my.tbf"
                // the path is ".", which already exists.
                QDir(dir->path()).mkpath(QFileInfo(name).path());
                tableFrom(where).write(*dir, name);
            }
        }
        // The default is tagged too, so falling back to it is visible in cell 1.
        writeDefault(tableFrom(QStringLiteral("default")));
        process.argument = c.argument;
        ASSERT_FALSE(start());
        // An empty loadedFrom marks the "neither" case.
        if (c.loadedFrom.isEmpty()) {
            // The message names the argument as given, upper-cased, as ever.
            EXPECT_EQ(boxes.shown,
                std::vector<Box> {
                    box(QStringLiteral("The file ") + c.argument.toUpper() + QStringLiteral(" was not found!")) });
            // After the not-found box, the default is what loads.
            EXPECT_EQ(app().module().ElementTable(1).QuickInfo, QStringLiteral("default"));
            return;
        }
        // A file found in either folder is loaded without any box.
        EXPECT_EQ(boxes.shown, std::vector<Box> {});
        EXPECT_EQ(app().module().ElementTable(1).QuickInfo, c.loadedFrom);
    }

    INSTANTIATE_TEST_SUITE_P(Folders, RelativeArgumentTest, testing::ValuesIn(kRelativeCases),
        [](const testing::TestParamInfo<RelativeCase>& info) { return std::to_string(info.index); });

    TEST_F(StartupTest, ArgumentThatExistsButCannotBeOpenedIsReportedThenTheDefaultLoads)
    {
        // A wildcard passes the existence test, but the loader opens names literally.
        TbfBuilder().write(programDir, QStringLiteral("real.tbf"));
        TbfBuilder table;
        writeDefault(table);
        // The start folder is empty, and "re*.tbf" matches the real.tbf in the program folder only
        // as a wildcard.
        process.argument = QStringLiteral("re*.tbf");
        ASSERT_FALSE(start());
        ASSERT_EQ(boxes.shown.size(), 1u);
        // Only the start of the text is fixed, since the error that follows it may vary. Unlike
        // the not-found box, this one keeps the name's case. The full text is streamed on failure.
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The file re*.tbf could not be opened: ")))
            << boxes.shown[0].text.toStdString();
        // After the failed open, the default loads as usual.
        EXPECT_EQ(app().module().ElementTable(3), table.cellAt(3));
    }

    TEST_F(StartupTest, PropertiesWindowIsShownEvenWhenElementOneAsksToHideIt)
    {
        // True and False here are the program's own values, not C++ booleans.
        writeDefault(TbfBuilder().editCell(1, [](ElementRecord& r) { r.HideProperties = True; }));
        ASSERT_FALSE(start());
        EXPECT_TRUE(app().frmDescription().isVisible());
        // Start-up shows the window and leaves PropertiesClosed at False despite the flag.
        EXPECT_EQ(app().module().PropertiesClosed, False);
    }

    TEST(StartupText, NumbersPrintWithoutADecimalPointWhenWhole)
    {
        EXPECT_EQ(Startup::numberText(800.0f), QStringLiteral("800"));
        EXPECT_EQ(Startup::numberText(1023.0f), QStringLiteral("1023"));
        // The float nearest 1092.8 is not exactly 1092.8, yet the text must read "1092.8", as in
        // the resolution warning.
        EXPECT_EQ(Startup::numberText(1092.8f), QStringLiteral("1092.8"));
    }

} // namespace
} // namespace tabulo::test
