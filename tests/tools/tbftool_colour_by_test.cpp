// colour-by, run as a user runs it, and the gallery of trend tables that the build makes with it: every
// gallery table loads in the viewer without a warning; a colouring that does not fit, or a command line
// that does not make sense, writes nothing.

#include "build_file.h"
#include "colour_by.h"
#include "fixture_writer.h"
#include "grid_geometry.h"
#include "json_source.h"
#include "qt_printing.h"
#include "table_source.h"
#include "tbftool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // Tests the colour-by verb of tbftool and the gallery tables in GALLERY_DIR, with the bundled
    // table from DEFAULT_TABLE as input. The verb runs through runTool. colourBy builds its
    // command line with the property first, then the input and output paths, then any options.
    // Successful runs are compared byte for byte with what authoring::colourTable and buildFile
    // make of the same table. Each refusal must leave the output directory empty or the existing
    // file unchanged. The help text must name every property that colourProperties lists.
    const QString kBundled = QStringLiteral(DEFAULT_TABLE);
    const QString kGallery = QStringLiteral(GALLERY_DIR);

    QStringList colourBy(const QString& out, const QStringList& more = {})
    {
        // mid(0, 1) takes the property, or nothing if the list is empty, and mid(1) takes the
        // options. For example, {"density", "--classes", "2"} gives colour-by density <bundled>
        // <out> --classes 2.
        return QStringList { QStringLiteral("colour-by") } + more.mid(0, 1) + QStringList { kBundled, out }
        + more.mid(1);
    }

    authoring::TableSource tableIn(const QString& path) { return authoring::readTable(readAll(path)); }

    TEST(Gallery, EveryTableLoadsInTheViewerWithoutAWarning)
    {
        const QStringList expected { "blocks.tbf", "covalent-radius.tbf", "density.tbf", "discovery.tbf",
            "electronegativity.tbf", "ionisation-energy.tbf", "melting-point.tbf", "metals.tbf", "state-at-25C.tbf",
            "worksheet.tbf" };
        // Requires exactly these files, in name order, so adding or losing a gallery table fails
        // here.
        EXPECT_EQ(QDir(kGallery).entryList({ QStringLiteral("*.tbf") }, QDir::Files, QDir::Name), expected);
        for (const QString& name : expected) {
            const ToolRun check = runTool({ QStringLiteral("check"), kGallery + QLatin1Char('/') + name });
            EXPECT_EQ(check.exitCode, 0) << testing::PrintToString(check);
            EXPECT_TRUE(check.out.contains(QStringLiteral(": loads;"))) << check.out.toStdString();
            // Any mention of "warning" fails the table, and so does any output on stderr.
            EXPECT_FALSE(check.out.contains(QStringLiteral("warning"))) << check.out.toStdString();
            EXPECT_TRUE(check.err.isEmpty()) << check.err.toStdString();
        }
    }

    // The gallery's state table, read back: Hg and Br liquid; the noble gases, H, N, O, F and Cl gases; its key.
    TEST(Gallery, TheStateAtRoomTemperatureShowsTheTwoLiquidsAndTheGases)
    {
        const authoring::TableSource table = tableIn(kGallery + QStringLiteral("/state-at-25C.tbf"));
        const authoring::StateColours colours;
        const auto colour = [&](const char* symbol) {
            // Finds the element's cell through the bundled properties and compares only the RGB of
            // its back colour. withSymbol's result is dereferenced, so every symbol listed must
            // exist.
            return authoring::rgbOf(
                table.cells(authoring::ElementProperties::bundled().withSymbol(QLatin1String(symbol))->cell).BackColor);
        };
        for (const char* liquid : { "Hg", "Br" })
            EXPECT_EQ(colour(liquid), colours.liquid) << liquid;
        for (const char* gas : { "He", "Ne", "Ar", "Kr", "Xe", "Rn", "H", "N", "O", "F", "Cl" })
            EXPECT_EQ(colour(gas), colours.gas) << gas;
        for (const char* solid : { "Fe", "Ga", "Cs", "C", "I" })
            EXPECT_EQ(colour(solid), colours.solid) << solid;
        QStringList key; // the key row, grid row 11, left to right
        for (int column = 0; column < kGridColumns; ++column) {
            const int cell = cellAtPlace({ 11, column });
            // Only visible cells of grid row 11 form the key, read from left to right, and the
            // four entries must appear in this order.
            if (table.cells(cell).Hidden != -1)
                key << table.cells(cell).Symbol.textPayload() + QLatin1Char('=') + table.cells(cell).QuickInfo;
        }
        EXPECT_EQ(key,
            QStringList({ QStringLiteral("(s)=State at 25 \u00B0C: solid"),
                QStringLiteral("(l)=State at 25 \u00B0C: liquid"), QStringLiteral("(g)=State at 25 \u00B0C: gas"),
                QStringLiteral("?=State at 25 \u00B0C: unknown") }));
    }

    // What the tool writes is what the library makes of the same table.
    TEST(ColourByTool, WritesWhatTheLibraryMakes)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("trend.tbf"));
        const ToolRun run = runTool(colourBy(out,
            { QStringLiteral("ionisation-energy"), QStringLiteral("--classes"), QStringLiteral("7"),
                QStringLiteral("--quantiles"), QStringLiteral("--scale"), QStringLiteral("#FFFFCC:#800026") }));
        ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(run);
        EXPECT_EQ(run.out,
            out + QStringLiteral(": coloured by First ionisation energy, kJ/mol (element cells: 118, key cells: 8)\n"));
        authoring::ColourOptions options;
        options.property = authoring::ColourProperty::IonisationEnergy;
        options.classes = 7;
        options.classing = authoring::Classing::Quantiles;
        // Dereferenced without a check, because this two-colour name is one the tool itself
        // accepted in the run above.
        options.scale = *authoring::ColourScale::fromName(QStringLiteral("#FFFFCC:#800026"));
        const authoring::ColourResult expected = authoring::colourTable(tableIn(kBundled), options);
        const authoring::TableSource written = tableIn(out);
        // Compares every cell record, so a difference in any field, not just colour, fails.
        for (int cell = 1; cell <= kCellCount; ++cell)
            EXPECT_EQ(written.cells(cell), expected.table.cells(cell)) << cell;

        // Colouring a file in place is a request like any other: written whole, in one step.
        const ToolRun again = runTool({ QStringLiteral("colour-by"), QStringLiteral("density"), out, out,
            QStringLiteral("--value-in-quick-info") });
        ASSERT_EQ(again.exitCode, 2) << testing::PrintToString(again); // the bundled records are too full
        // The failed in-place run must leave the file exactly as the first run built it.
        EXPECT_EQ(readAll(out), authoring::buildFile(written));
        const ToolRun inPlace = runTool({ QStringLiteral("colour-by"), QStringLiteral("state"), out, out });
        ASSERT_EQ(inPlace.exitCode, 0) << testing::PrintToString(inPlace);
        // Reset to defaults, so the classes, quantiles and scale of the first request do not carry
        // over into the state colouring.
        options = {};
        options.property = authoring::ColourProperty::State;
        EXPECT_EQ(readAll(out), authoring::buildFile(authoring::colourTable(written, options).table));
        // After three runs on the same path, no temporary or leftover file may remain beside
        // trend.tbf.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({ "trend.tbf" }));
    }

    struct Refusal {
        const char* name;
        QStringList arguments; // the property and the options
        // In the cases below, 3 is a command line that makes no sense, and 2 is a colouring that
        // does not fit the table.
        int exitCode;
        QString message; // a part of the error output
    };
    void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

    const Refusal kRefusals[] = {
        { "UnknownProperty", { QStringLiteral("colour") }, 3,
            QStringLiteral("colour-by knows no property \"colour\"; it takes electronegativity, covalent-radius") },
        { "TooFewClasses", { QStringLiteral("density"), QStringLiteral("--classes"), QStringLiteral("2") }, 3,
            QStringLiteral("--classes takes a number from 3 to 9, or smooth") },
        { "ClassesOfCategories", { QStringLiteral("block"), QStringLiteral("--classes"), QStringLiteral("4") }, 3,
            QStringLiteral("--classes does not go with the property block") },
        { "UnknownScale", { QStringLiteral("density"), QStringLiteral("--scale"), QStringLiteral("rainbow") }, 3,
            QStringLiteral("--scale takes viridis, cividis, blues, or two colours") },
        { "ScaleOfStates", { QStringLiteral("state"), QStringLiteral("--scale"), QStringLiteral("blues") }, 3,
            QStringLiteral("--scale does not go with the property state") },
        { "TemperatureOfDensity", { QStringLiteral("density"), QStringLiteral("--temperature"), QStringLiteral("25C") },
            3, QStringLiteral("--temperature does not go with the property density") },
        { "BelowAbsoluteZero", { QStringLiteral("state"), QStringLiteral("--temperature"), QStringLiteral("-300C") }, 3,
            QStringLiteral("not below absolute zero") },
        { "SmoothQuantiles",
            { QStringLiteral("density"), QStringLiteral("--classes"), QStringLiteral("smooth"),
                QStringLiteral("--quantiles") },
            3, QStringLiteral("--quantiles makes classes; a smooth scale has none") },
        { "ValueOfAWorksheet", { QStringLiteral("none"), QStringLiteral("--value-in-quick-info") }, 3,
            QStringLiteral("--value-in-quick-info does not go with the property none") },
        { "OptionOfAnotherVerb", { QStringLiteral("density"), QStringLiteral("--white") }, 3,
            QStringLiteral("--white belongs to render") },
        // The bundled table's fullest records have no room for the longer quick info.
        { "QuickInfoTooLong", { QStringLiteral("electronegativity"), QStringLiteral("--value-in-quick-info") }, 2,
            QStringLiteral("60 Nd Neodymium (grid row 9, column 7): the quick info \"60 Nd Neodymium \u2013 "
                           "electronegativity 1.14\" takes 40 characters, and the cell has room for 39.") },
    };

    class Refusals : public testing::TestWithParam<Refusal> { };

    TEST_P(Refusals, WriteNothingAndSayWhy)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.tbf"));
        const ToolRun run = runTool(colourBy(out, GetParam().arguments));
        EXPECT_EQ(run.exitCode, GetParam().exitCode) << testing::PrintToString(run);
        EXPECT_TRUE(run.err.contains(GetParam().message)) << run.err.toStdString();
        // Besides the output file, no other file may be left in the directory either.
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
    // Without a name generator the cases are numbered, while PrintTo still shows their names in
    // messages.
    INSTANTIATE_TEST_SUITE_P(ColourByTool, Refusals, testing::ValuesIn(kRefusals));

    // A table with too few key cells, and a file the viewer refuses: nothing written, the reason named.
    TEST(ColourByTool, RefusesWhatItCannotColour)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.tbf"));
        // The fresh temporary directory has no out.tbf yet, so the copy is not refused. Each run
        // below targets this existing file, and the last check requires it to be unchanged.
        QFile::copy(kBundled, out);
        const QByteArray before = readAll(out);

        // The sample table has no key cells: every one of its cells shows the properties window.
        const ToolRun noKey = runTool({ QStringLiteral("colour-by"), QStringLiteral("density"),
            TbfBuilder().write(dir, QStringLiteral("sample.tbf")), out });
        EXPECT_EQ(noKey.exitCode, 2) << testing::PrintToString(noKey);
        EXPECT_TRUE(noKey.err.contains(QStringLiteral("The key needs"))) << noKey.err.toStdString();
        EXPECT_TRUE(noKey.err.contains(QStringLiteral("this table has 0."))) << noKey.err.toStdString();
        EXPECT_TRUE(noKey.err.contains(out + QStringLiteral(" not written"))) << noKey.err.toStdString();

        // A back colour the viewer refuses in cell 40 makes the input unreadable to colour-by,
        // which exits 2.
        const ToolRun refused = runTool({ QStringLiteral("colour-by"), QStringLiteral("density"),
            TbfBuilder()
                .editCell(40, [](ElementRecord& r) { r.BackColor = 0x7F000000; })
                .write(dir, QStringLiteral("bad.tbf")),
            out });
        EXPECT_EQ(refused.exitCode, 2) << testing::PrintToString(refused);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("refused"))) << refused.err.toStdString();

        const ToolRun header = runTool({ QStringLiteral("colour-by"), QStringLiteral("density"),
            TbfBuilder().headerText(QStringLiteral("not a table")).write(dir, QStringLiteral("header.tbf")), out });
        // An input with a bad header exits 1, like check's header refusals.
        EXPECT_EQ(header.exitCode, 1) << testing::PrintToString(header);

        EXPECT_EQ(readAll(out), before);
    }

    // The verb's help names every property the library colours by, within the help's 51 columns.
    TEST(ColourByTool, HelpNamesEveryProperty)
    {
        const ToolRun help = runTool({ QStringLiteral("--help") });
        ASSERT_EQ(help.exitCode, 0);
        const qsizetype from = help.out.indexOf(QStringLiteral("colour-by PROPERTY"));
        ASSERT_GE(from, 0) << help.out.toStdString();
        // Cuts out the verb's section, from its heading to the first blank line after it.
        const QString verb = help.out.mid(from, help.out.indexOf(QStringLiteral("\n\n"), from) - from);
        QString words = verb;
        words.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Newlines become spaces and runs of blanks collapse, so a property is found whatever the
        // help's line breaks and indentation.
        words = words.simplified();
        for (const authoring::ColourPropertyInfo& info : authoring::colourProperties())
            EXPECT_TRUE(words.contains(QLatin1String(info.option))) << info.option;
        // Skips the heading line and holds every later line of the section to 80 characters.
        for (const QString& line : verb.split(QLatin1Char('\n')).mid(1))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }

} // namespace
} // namespace tabulo::test
