// Trend tables: the classes' bounds, the colours and their contrast, the key, the value in the quick
// info, and the refusals in words; on the bundled table and on small changes to it.

#include "build_file.h"
#include "check.h"
#include "colour_by.h"
#include "grid_geometry.h"
#include "json_source.h"
#include "qt_printing.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using namespace authoring;

    // Reads the bundled JSON source once, on the first call, and keeps it for every later test; a
    // failed open is recorded by EXPECT_TRUE and fromJson then gets empty bytes.
    const TableSource& bundledTable()
    {
        static const TableSource table = [] {
            QFile file(QStringLiteral(DEFAULT_TABLE_SOURCE));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return fromJson(file.readAll());
        }();
        return table;
    }

    // The bundled data's cell for an element symbol; the result of withSymbol is dereferenced, so
    // the symbol must be one the data knows.
    int cellOf(const char* symbol) { return ElementProperties::bundled().withSymbol(QLatin1String(symbol))->cell; }

    // Options for one property with five classes of equal width unless told otherwise; every other
    // field keeps ColourOptions' defaults.
    ColourOptions optionsFor(ColourProperty property, int classes = 5, Classing classing = Classing::EqualIntervals)
    {
        ColourOptions o;
        o.property = property;
        o.classes = classes;
        o.classing = classing;
        return o;
    }

    QString captionAt(const TableSource& table, int cell) { return table.cells(cell).Symbol.textPayload(); }

    // ---------------------------------------------------------------------------------------------------
    // Class bounds

    struct BoundsCase {
        const char* name;
        QList<double> values;
        int classes;
        bool quantile;
        // One bound more than there are classes, lowest first; texts holds boundText for each
        // bound, as a key caption shows it.
        QList<double> bounds;
        QStringList texts;
    };
    void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

    // Nine electronegativity values from 0.79 to 3.98, shared by the two equal-interval cases
    // below.
    const QList<double> kNegativity { 0.79, 0.98, 1.31, 1.83, 2.2, 2.55, 3.16, 3.44, 3.98 };

    // For example NegativityInFive: 0.79 to 3.98 in five classes gives bounds from 0 to 4.0 in
    // steps of 0.8, printed to one decimal; three equal values give a single class, 7 to 8.
    const BoundsCase kBounds[] = {
        { "NegativityInFive", kNegativity, 5, false, { 0, 0.8, 1.6, 2.4, 3.2, 4.0 },
            { "0.0", "0.8", "1.6", "2.4", "3.2", "4.0" } },
        { "NegativityInNine", kNegativity, 9, false, { 0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0 },
            { "0.4", "0.8", "1.2", "1.6", "2.0", "2.4", "2.8", "3.2", "3.6", "4.0" } },
        { "IonisationInFive", { 375.7, 520.2, 762.5, 1312, 2080.7, 2372.3 }, 5, false,
            { 0, 500, 1000, 1500, 2000, 2500 }, { "0", "500", "1000", "1500", "2000", "2500" } },
        { "WidthOfOnePointTwo", { 0, 5.9 }, 5, false, { 0, 1.2, 2.4, 3.6, 4.8, 6.0 },
            { "0.0", "1.2", "2.4", "3.6", "4.8", "6.0" } },
        { "NegativeValues", { -5, 5 }, 4, false, { -5, -2.5, 0, 2.5, 5 }, { "-5.0", "-2.5", "0.0", "2.5", "5.0" } },
        { "OneValueOneClass", { 7, 7, 7 }, 5, false, { 7, 8 }, { "7", "8" } },
        { "QuantilesOfEight", { 1, 2, 3, 4, 5, 6, 7, 8 }, 4, true, { 1, 3, 5, 7, 8 }, { "1", "3", "5", "7", "8" } },
        // Ties stay together: four 1s cannot be split, so the bound goes after them.
        { "QuantileTiesStayTogether", { 1, 1, 1, 1, 2 }, 2, true, { 1, 2, 3 }, { "1", "2", "3" } },
        // The roundest number between the classes: 0.0899 g/L against 0.534 g/cm³ gives 0.5.
        { "QuantileBoundsAreRound", { 0.0000899, 0.0001785, 0.534, 0.862 }, 2, true, { 0, 0.5, 0.9 },
            { "0.0", "0.5", "0.9" } },
        { "QuantilesOfOneValue", { 3, 3, 3 }, 3, true, { 3, 4 }, { "3", "4" } },
    };

    class Bounds : public testing::TestWithParam<BoundsCase> { };

    TEST_P(Bounds, AreRoundAndHoldEveryValue)
    {
        const BoundsCase& c = GetParam();
        // Quantile cases go through quantiles and the rest through equalIntervals, with the same
        // values and number of classes.
        const ClassBounds b = c.quantile ? quantiles(c.values, c.classes) : equalIntervals(c.values, c.classes);
        // Checking the count first keeps the at(i) calls below in range.
        ASSERT_EQ(b.bounds.size(), c.bounds.size());
        QStringList texts;
        for (int i = 0; i < b.bounds.size(); ++i) {
            EXPECT_NEAR(b.bounds.at(i), c.bounds.at(i), 1e-9) << i;
            texts << b.boundText(i);
        }
        EXPECT_EQ(texts, c.texts);
    }
    INSTANTIATE_TEST_SUITE_P(ColourBy, Bounds, testing::ValuesIn(kBounds));

    // For every number of classes and every numeric property of the bundled data: rising bounds that hold
    // every value in the class whose range it lies in; equal widths, or shares of the elements that differ
    // by no more than the ties and the rounding allow.
    TEST(Bounds, HoldForEveryNumberOfClassesAndEveryProperty)
    {
        for (const ColourPropertyInfo& info : colourProperties()) {
            if (!info.numeric)
                continue;
            QList<double> values;
            for (const ElementValues& e : ElementProperties::bundled().elements()) {
                // Elements with no value for the property are left out of the values.
                if (const auto v = e.number(QLatin1String(info.dataKey)))
                    values << *v;
            }
            for (int n = kFewestClasses; n <= kMostClasses; ++n) {
                for (const bool quantile : { false, true }) {
                    SCOPED_TRACE(testing::Message() << info.option << " in " << n << (quantile ? " quantiles" : ""));
                    const ClassBounds b = quantile ? quantiles(values, n) : equalIntervals(values, n);
                    ASSERT_EQ(b.classes(), n); // no ties in these data decide a bound
                    QList<int> counts(n);
                    for (const double v : values) {
                        // classOf gives the index of a class, and its two bounds must enclose the
                        // value.
                        const int c = b.classOf(v);
                        EXPECT_LE(b.bounds.at(c), v);
                        EXPECT_GE(b.bounds.at(c + 1), v);
                        ++counts[c];
                    }
                    for (int i = 0; i < n; ++i) {
                        EXPECT_LT(b.bounds.at(i), b.bounds.at(i + 1));
                        // Every bound text is at most four characters, the longest caption the key
                        // test below allows.
                        EXPECT_LE(b.boundText(i).size(), 4) << b.boundText(i).toStdString();
                        if (!quantile) {
                            // Equal intervals: each class must be as wide as the first, within
                            // 1e-9.
                            EXPECT_NEAR(b.bounds.at(i + 1) - b.bounds.at(i), b.bounds.at(1) - b.bounds.at(0), 1e-9);
                        } else { // a bound moves at most a quarter of a class to reach a round number
                            // For 100 values in five classes the even share is 20, and a class may
                            // hold from 8 to 32.
                            EXPECT_LE(std::abs(counts.at(i) - double(values.size()) / n), 0.5 * values.size() / n + 2)
                                << "class " << i << " holds " << counts.at(i);
                        }
                    }
                }
            }
        }
    }

    // ---------------------------------------------------------------------------------------------------
    // Scales and colours

    TEST(ColourScale, ReadsItsNamesAndTwoColours)
    {
        // Names ignore case and surrounding spaces; two six-digit colours joined by a colon are
        // taken with or without #, and shown in upper case with #; a three-digit pair, a lone
        // colour and an unknown name give no scale.
        const struct {
            const char* name;
            std::optional<QString> shown;
        } cases[] = {
            { "viridis", QStringLiteral("viridis") },
            { "Cividis", QStringLiteral("cividis") },
            { " blues ", QStringLiteral("blues") },
            { "#ffffcc:#800026", QStringLiteral("#FFFFCC:#800026") },
            { "FFFFCC:800026", QStringLiteral("#FFFFCC:#800026") },
            { "#fff:#000", std::nullopt },
            { "#FFFFCC", std::nullopt },
            { "rainbow", std::nullopt },
        };
        for (const auto& c : cases) {
            const auto scale = ColourScale::fromName(QLatin1String(c.name));
            ASSERT_EQ(scale.has_value(), c.shown.has_value()) << c.name;
            if (scale) {
                EXPECT_EQ(scale->name(), *c.shown);
            }
        }
    }

    TEST(ColourScale, RunsFromItsFirstColourToItsLastAndGrowsLighterOrDarkerAllTheWay)
    {
        // A default-built scale shows viridis' two end colours at 0 and 1.
        const ColourScale viridis {};
        EXPECT_EQ(rgbName(viridis.at(0)), QStringLiteral("#440154"));
        EXPECT_EQ(rgbName(viridis.at(1)), QStringLiteral("#FDE725"));
        const ColourScale two = *ColourScale::fromName(QStringLiteral("#FFFFCC:#800026"));
        EXPECT_EQ(rgbName(two.at(0)), QStringLiteral("#FFFFCC"));
        EXPECT_EQ(rgbName(two.at(1)), QStringLiteral("#800026"));
        // In a greyscale copy the classes stay in order: lightness changes one way along each scale.
        for (const char* name : { "viridis", "cividis", "blues", "#FFFFCC:#800026" }) {
            const ColourScale scale = *ColourScale::fromName(QLatin1String(name));
            // The direction comes from the two ends; each of 16 equal steps between them must then
            // move the same way in luminance.
            const bool rising = relativeLuminance(scale.at(1)) > relativeLuminance(scale.at(0));
            for (int i = 1; i <= 16; ++i) {
                const double before = relativeLuminance(scale.at((i - 1) / 16.0));
                const double now = relativeLuminance(scale.at(i / 16.0));
                EXPECT_TRUE(rising ? now > before : now < before) << name << " step " << i;
            }
        }
    }

    // Every coloured cell, for every property, scale and way of classing, reads at 4.5 : 1 or better.
    TEST(ColourBy, EveryColouredCellContrastsWithItsText)
    {
        // Runs over every property, numeric or not, five scales including plain white to black,
        // and all three ways of classing, with seven classes.
        for (const ColourPropertyInfo& info : colourProperties()) {
            for (const char* scale : { "viridis", "cividis", "blues", "#FFFFFF:#000000", "#FFFF00:#0000FF" }) {
                for (const Classing classing : { Classing::EqualIntervals, Classing::Quantiles, Classing::Smooth }) {
                    ColourOptions o = optionsFor(info.property, 7, classing);
                    o.scale = *ColourScale::fromName(QLatin1String(scale));
                    const ColourResult result = colourTable(bundledTable(), o);
                    // Colours are only read from a result that fits; the element cells and the key
                    // cells are then checked together.
                    ASSERT_TRUE(result.fits()) << info.option << " " << scale;
                    QList<int> cells = result.elementCells;
                    cells += result.keyCells;
                    for (const int cell : cells) {
                        const ElementRecord& r = result.table.cells(cell);
                        EXPECT_GE(contrastRatio(rgbOf(r.ForeColor), rgbOf(r.BackColor)), kMinimumContrast)
                            << info.option << " " << scale << " cell " << cell;
                    }
                }
            }
        }
    }

    // ---------------------------------------------------------------------------------------------------
    // The key

    struct KeyCase {
        const char* name;
        // The colouring asked for; the test checks the key row's captions and the fourth key
        // cell's quick info.
        ColourOptions options;
        QStringList captions; // left to right along the key row
        QString quickInfo; // of the fourth key cell
    };
    void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

    // A State colouring at a temperature parsed from text; the parsed value is dereferenced, so
    // the text must be one fromText accepts.
    ColourOptions withTemperature(const char* t)
    {
        ColourOptions o = optionsFor(ColourProperty::State);
        o.temperature = *Temperature::fromText(QLatin1String(t));
        return o;
    }

    // Numeric keys end in a "?" cell for no data; Blocks shows four cells and no "?", and
    // Discovery five. The quick info is that of key cell 3, for instance 1.6 to 2.0 in nine
    // classes.
    const KeyCase kKeys[] = {
        { "NegativityInNine", optionsFor(ColourProperty::Electronegativity, 9),
            { "0.4", "0.8", "1.2", "1.6", "2.0", "2.4", "2.8", "3.2", "3.6", "?" },
            QStringLiteral("Electronegativity, Pauling: 1.6 to 2.0") },
        // Whole numbers that the group numbers 1 to 18 already show gain a decimal, all of them alike.
        { "DensityInQuantiles", optionsFor(ColourProperty::Density, 5, Classing::Quantiles),
            { "0.0", "2.0", "6.0", "8.0", "12.0", "?" }, QStringLiteral("Density, g/cm\u00B3: 8 to 12") },
        { "RadiusSmooth", optionsFor(ColourProperty::CovalentRadius, 5, Classing::Smooth),
            { "0", "80", "160", "240", "320", "?" }, QStringLiteral("Covalent radius, pm: 240 on a smooth scale") },
        { "StateAt25C", withTemperature("25C"), { "(s)", "(l)", "(g)", "?" },
            QStringLiteral("State at 25 \u00B0C: unknown") },
        { "StateIn298K", withTemperature("298.15 K"), { "(s)", "(l)", "(g)", "?" },
            QStringLiteral("State at 298.15 K: unknown") },
        { "Blocks", optionsFor(ColourProperty::Block), { "s", "p", "d", "f" }, QStringLiteral("f-block") },
        { "Metals", optionsFor(ColourProperty::Metals), { "M", "ML", "NM", "?" },
            QStringLiteral("Metal, metalloid or nonmetal: unknown") },
        { "Discovery", optionsFor(ColourProperty::DiscoveryEra), { "Anc.", "1250", "1800", "1900", "1945" },
            QStringLiteral("Discovered 1900 to 1944") },
    };

    class Key : public testing::TestWithParam<KeyCase> { };

    TEST_P(Key, ShowsTheClassesLeftToRightAndNamesThemInTheQuickInfo)
    {
        const ColourResult result = colourTable(bundledTable(), GetParam().options);
        ASSERT_TRUE(result.fits());
        QStringList captions;
        int column = -1;
        // Each key cell must sit in grid row 11, in a column to the right of the one before.
        for (const int cell : result.keyCells) {
            const CellPlace place = placeOfCell(cell);
            EXPECT_EQ(place.row, 11);
            EXPECT_GT(place.column, column);
            column = place.column;
            captions << captionAt(result.table, cell);
            EXPECT_LE(captions.last().size(), 4);
        }
        EXPECT_EQ(captions, GetParam().captions);
        EXPECT_EQ(result.table.cells(result.keyCells.at(3)).QuickInfo, GetParam().quickInfo);
        // The bundled key row has ten cells: those not needed are hidden, and empty.
        EXPECT_EQ(result.keyCellsAvailable, 10);
        for (int cell = 1; cell <= kCellCount; ++cell) {
            // A row-11 cell with HideProperties not 0 counts as a key cell; those the colouring
            // did not use must be hidden and blank.
            if (placeOfCell(cell).row == 11 && bundledTable().cells(cell).HideProperties != 0
                && !result.keyCells.contains(cell)) {
                EXPECT_EQ(result.table.cells(cell).Hidden, -1) << cell;
                EXPECT_EQ(captionAt(result.table, cell), QString());
            }
        }
        // What tbftool check and the editor's Problems list warn of: nothing.
        for (const Finding& f : checkTable(result.table))
            EXPECT_TRUE(f.note) << f.cell << " " << f.field.toStdString() << ": " << f.message.toStdString();
    }
    INSTANTIATE_TEST_SUITE_P(ColourBy, Key, testing::ValuesIn(kKeys));

    TEST(ColourBy, GivesEachClassOneColourAndElementsWithoutAValueTheNoDataColour)
    {
        // Nine classes of width 0.4 from 0.4 to 4.0, and a tenth key cell for elements with no
        // value.
        const ColourResult result = colourTable(bundledTable(), optionsFor(ColourProperty::Electronegativity, 9));
        const auto back = [&](const char* symbol) { return result.table.cells(cellOf(symbol)).BackColor; };
        const auto keyBack = [&](int i) { return result.table.cells(result.keyCells.at(i)).BackColor; };
        EXPECT_EQ(back("F"), keyBack(8)); // 3.98: 3.6 to 4.0
        EXPECT_EQ(back("O"), keyBack(7)); // 3.44: 3.2 to 3.6
        EXPECT_EQ(back("Cs"), keyBack(0)); // 0.79: 0.4 to 0.8
        EXPECT_EQ(back("Fe"), keyBack(3)); // 1.83: 1.6 to 2.0
        EXPECT_EQ(back("Hg"), keyBack(4)); // 2.00: a bound belongs to the class above it, 2.0 to 2.4
        EXPECT_EQ(back("He"), keyBack(9)); // none known: no data
        EXPECT_EQ(back("He"), storedColour({ 255, 255, 255 }));
        EXPECT_EQ(
            result.table.cells(result.keyCells.at(9)).QuickInfo, QStringLiteral("Electronegativity, Pauling: no data"));
    }

    TEST(ColourBy, LeavesEveryCellButTheElementsAndTheKeyAsItWas)
    {
        // Melting point in the default five equal classes; every cell outside the elements and the
        // key row must come out unchanged.
        const ColourResult result = colourTable(bundledTable(), optionsFor(ColourProperty::MeltingPoint));
        ASSERT_TRUE(result.fits());
        EXPECT_EQ(result.elementCells.size(), 118);
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (result.elementCells.contains(cell) || placeOfCell(cell).row == 11)
                continue;
            EXPECT_EQ(result.table.cells(cell), bundledTable().cells(cell)) << cell; // headers, markers, gaps
        }
        for (const int cell : result.elementCells) {
            ElementRecord r = result.table.cells(cell);
            // Putting back the table's own colours lets one comparison show that no other member
            // changed.
            r.BackColor = bundledTable().cells(cell).BackColor;
            r.ForeColor = bundledTable().cells(cell).ForeColor;
            EXPECT_EQ(r, bundledTable().cells(cell)) << cell; // only the colours change
        }
        // The table's file info must be untouched as well.
        EXPECT_EQ(result.table.info, bundledTable().info);
    }

    // Colouring twice, or by one property after another, gives what colouring once gives: the key cells
    // that one key hid come back for the next.
    TEST(ColourBy, CanColourAColouredTableAgain)
    {
        const ColourOptions state = withTemperature("25C");
        const ColourOptions negativity = optionsFor(ColourProperty::Electronegativity, 9);
        // once colours the bundled table directly; twice colours it by state first, then by
        // electronegativity.
        const TableSource once = colourTable(bundledTable(), negativity).table;
        const TableSource twice = colourTable(colourTable(bundledTable(), state).table, negativity).table;
        for (int cell = 1; cell <= kCellCount; ++cell)
            EXPECT_EQ(twice.cells(cell), once.cells(cell)) << cell;
        // A third colouring with the same options must not change a coloured cell either.
        EXPECT_EQ(colourTable(twice, negativity).table.cells(cellOf("Fe")), once.cells(cellOf("Fe")));
    }

    // A cell is an element by its caption; failing that, by its place in the bundled table.
    TEST(ColourBy, FindsElementsByTheirSymbolsElseByTheirPlaces)
    {
        TableSource table = bundledTable();
        // Fe's blank caption and Ni's "Nickel" are matched by place, Co by the Hg caption, and the
        // hidden Cu is skipped, leaving 117 element cells.
        table.cells(cellOf("Fe")).Symbol = TaggedValue::text(QString()); // a worksheet's blank caption
        table.cells(cellOf("Co")).Symbol = TaggedValue::text(QStringLiteral("Hg")); // Hg's symbol, at Co's place
        table.cells(cellOf("Ni")).Symbol = TaggedValue::text(QStringLiteral("Nickel")); // no symbol
        table.cells(cellOf("Cu")).Hidden = -1; // hidden: left alone
        const ColourResult result = colourTable(table, withTemperature("25C"));
        // Compares colours as Rgb values against the state colours of a default StateColours.
        const auto back = [&](const char* symbol) { return rgbOf(result.table.cells(cellOf(symbol)).BackColor); };
        const StateColours colours;
        EXPECT_EQ(back("Fe"), colours.solid);
        EXPECT_EQ(back("Co"), colours.liquid); // mercury's state, by the caption
        EXPECT_EQ(back("Ni"), colours.solid);
        EXPECT_EQ(result.table.cells(cellOf("Cu")), table.cells(cellOf("Cu")));
        EXPECT_EQ(result.elementCells.size(), 117);
    }

    // ---------------------------------------------------------------------------------------------------
    // The value in the quick info, and what does not fit

    TableSource withoutTexts()
    {
        // Clears the eight property rows of every cell so the longer quick info has room in each
        // record.
        TableSource table = bundledTable();
        for (int cell = 1; cell <= kCellCount; ++cell) {
            for (int row = 1; row <= kPropertyRows; ++row)
                table.cells(cell).Data(row).clear();
        }
        return table;
    }

    TEST(ColourBy, PutsTheValueInTheQuickInfoWhenAsked)
    {
        const struct {
            ColourOptions options;
            const char* symbol;
            const char* quickInfo;
        } cases[] = {
            { optionsFor(ColourProperty::Electronegativity), "Fe", "26 Fe Iron \u2013 electronegativity 1.83" },
            { optionsFor(ColourProperty::Electronegativity), "Rn", "86 Rn Radon \u2013 electronegativity unknown" },
            { optionsFor(ColourProperty::Density), "Hg", "80 Hg Mercury \u2013 density 13.546 g/cm\u00B3" },
            { optionsFor(ColourProperty::MeltingPoint), "Hg", "80 Hg Mercury \u2013 melting point 234.31 K" },
            { withTemperature("25C"), "Br", "35 Br Bromine \u2013 liquid at 25 \u00B0C" },
            { withTemperature("25C"), "Fr", "87 Fr Francium \u2013 state at 25 \u00B0C unknown" },
            { optionsFor(ColourProperty::Block), "He", "2 He Helium \u2013 s-block" },
            { optionsFor(ColourProperty::Metals), "Ge", "32 Ge Germanium \u2013 metalloid" },
            { optionsFor(ColourProperty::DiscoveryEra), "Au", "79 Au Gold \u2013 known since antiquity" },
            { optionsFor(ColourProperty::DiscoveryEra), "O", "8 O Oxygen \u2013 discovered 1771" },
        };
        // Each case colours the table with no property texts and valueInQuickInfo on, then reads
        // the chosen element's quick info.
        const TableSource table = withoutTexts();
        for (const auto& c : cases) {
            ColourOptions o = c.options;
            o.valueInQuickInfo = true;
            const ColourResult result = colourTable(table, o);
            ASSERT_TRUE(result.fits()) << c.symbol;
            EXPECT_EQ(result.table.cells(cellOf(c.symbol)).QuickInfo, QString::fromUtf8(c.quickInfo));
        }
        // Without the option the quick info stays the table's own.
        EXPECT_EQ(colourTable(table, optionsFor(ColourProperty::Density)).table.cells(cellOf("Hg")).QuickInfo,
            table.cells(cellOf("Hg")).QuickInfo);
    }

    // The bundled table's fullest records cannot take the longer quick info: refused, in the field's and
    // the characters' words, each such cell named, and nothing of it taken.
    TEST(ColourBy, RefusesAQuickInfoThatDoesNotFitInCharacters)
    {
        ColourOptions o = optionsFor(ColourProperty::Electronegativity);
        o.valueInQuickInfo = true;
        // The bundled table keeps its texts here, so its fullest records cannot take the value and
        // the result does not fit.
        const ColourResult result = colourTable(bundledTable(), o);
        ASSERT_FALSE(result.fits());
        const int nd = cellOf("Nd");
        const auto at = std::find_if(
            result.problems.cbegin(), result.problems.cend(), [nd](const ColourProblem& p) { return p.cell == nd; });
        ASSERT_NE(at, result.problems.cend());
        EXPECT_EQ(at->field, QStringLiteral("QuickInfo"));
        // The message counts characters: 40 for the quick info against the 39 the cell has room
        // for.
        EXPECT_EQ(at->message,
            QStringLiteral("60 Nd Neodymium (grid row 9, column 7): the quick info \"60 Nd Neodymium \u2013 "
                           "electronegativity 1.14\" takes 40 characters, and the cell has room for 39."));
        for (const ColourProblem& p : result.problems) {
            EXPECT_FALSE(p.message.contains(QStringLiteral("byte"))) << p.message.toStdString();
            EXPECT_FALSE(p.message.contains(QStringLiteral("record"))) << p.message.toStdString();
            // A refused cell keeps the quick info it had.
            EXPECT_EQ(result.table.cells(p.cell).QuickInfo, bundledTable().cells(p.cell).QuickInfo);
        }
        // Every cell that was refused truly does not fit, and every other one does.
        for (const int cell : result.elementCells) {
            const bool refused = std::any_of(result.problems.cbegin(), result.problems.cend(),
                [cell](const ColourProblem& p) { return p.cell == cell; });
            ElementRecord r = result.table.cells(cell);
            // For a refused cell, writes in the quick info colouring would have given, taken from
            // the text-free table where it fits, so cellRecord must throw for it.
            if (refused)
                r.QuickInfo = colourTable(withoutTexts(), o).table.cells(cell).QuickInfo;
            bool fits = true;
            try {
                cellRecord(cell, r);
            } catch (const SourceFailure&) {
                fits = false;
            }
            EXPECT_EQ(fits, !refused) << cell;
        }
    }

    TEST(ColourBy, SaysHowManyKeyCellsItNeeds)
    {
        TableSource table = bundledTable();
        // With left starting at 3 and tested before the decrement, the first three key cells keep
        // HideProperties and every later row-11 key cell is cleared.
        int left = 3;
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (placeOfCell(cell).row == 11 && table.cells(cell).HideProperties != 0 && left-- <= 0)
                table.cells(cell).HideProperties = 0; // a cell that shows the properties window is no key cell
        }
        const ColourResult result = colourTable(table, optionsFor(ColourProperty::Electronegativity));
        EXPECT_EQ(result.keyCellsAvailable, 3);
        // Five classes and a no-data cell need six key cells against three.
        EXPECT_EQ(result.keyCellsNeeded, 6); // five classes and no data
        ASSERT_EQ(result.problems.size(), 1);
        // The problem belongs to the whole table, so its cell is 0.
        EXPECT_EQ(result.problems.first().cell, 0);
        EXPECT_TRUE(result.problems.first().message.startsWith(
            QStringLiteral("The key needs 6 cells, one for each colour, and this table has 3.")))
            << result.problems.first().message.toStdString();
        // The preview still shows the elements' colours; the key cells stay as they were.
        EXPECT_NE(result.table.cells(cellOf("Fe")).BackColor, table.cells(cellOf("Fe")).BackColor);
        // With too few key cells the key row stays exactly as the table had it.
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (placeOfCell(cell).row == 11) {
                EXPECT_EQ(result.table.cells(cell), table.cells(cell));
            }
        }
    }

    TEST(ColourBy, RefusesATableWithoutElementsAndClassesOutOfRange)
    {
        TableSource empty = bundledTable();
        for (int cell = 1; cell <= kCellCount; ++cell) {
            // Hides every cell the bundled data puts an element at, so no element is left to
            // colour, and one problem is given.
            if (ElementProperties::bundled().atCell(cell))
                empty.cells(cell).Hidden = -1;
        }
        EXPECT_EQ(colourTable(empty, optionsFor(ColourProperty::Density)).problems.size(), 1);
        // Two classes and ten classes must both be refused.
        for (const int classes : { 2, 10 })
            EXPECT_FALSE(colourTable(bundledTable(), optionsFor(ColourProperty::Density, classes)).fits()) << classes;
        // A smooth scale has no number of classes to refuse.
        EXPECT_TRUE(colourTable(bundledTable(), optionsFor(ColourProperty::Density, 0, Classing::Smooth)).fits());
    }

    TEST(ColourBy, MakesAWorksheetOfWhiteCellsAndABlankKey)
    {
        // ColourProperty::None: white backgrounds and text at Rgb's default for every element and
        // key cell.
        const ColourResult result = colourTable(bundledTable(), optionsFor(ColourProperty::None));
        ASSERT_TRUE(result.fits());
        EXPECT_EQ(result.keyCells.size(), 10);
        // The element and key cells joined into one list, so both get the same colour checks.
        for (const int cell : result.elementCells + result.keyCells) {
            const ElementRecord& r = result.table.cells(cell);
            EXPECT_EQ(rgbOf(r.BackColor), Rgb({ 255, 255, 255 }));
            EXPECT_EQ(rgbOf(r.ForeColor), Rgb({}));
        }
        // Key cells lose their captions but keep a quick info, while element cells keep theirs, as
        // Fe shows.
        for (const int cell : result.keyCells) {
            EXPECT_EQ(captionAt(result.table, cell), QString());
            EXPECT_FALSE(result.table.cells(cell).QuickInfo.isEmpty());
        }
        EXPECT_EQ(captionAt(result.table, cellOf("Fe")), QStringLiteral("Fe"));
        // The worksheet must raise nothing but notes in checkTable.
        for (const Finding& f : checkTable(result.table))
            EXPECT_TRUE(f.note) << f.cell << ": " << f.message.toStdString();
    }

} // namespace
} // namespace tabulo::test
