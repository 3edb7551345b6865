// The elements' properties compiled into the library: landmark values as the sources give them, nothing
// where the sources have nothing, and the states of matter that follow from them.

#include "colour_by.h"
#include "element_properties.h"
#include "qt_printing.h"

#include <gtest/gtest.h>
#include <optional>

namespace tabulo::test {
namespace {

    using authoring::ElementProperties;
    using authoring::ElementState;
    using authoring::ElementValues;

    // Looks the symbol up in the bundled data and reports a miss as a non-fatal failure; the test
    // then goes on with a static default-constructed value instead of dereferencing null.
    const ElementValues& element(const char* symbol)
    {
        const ElementValues* e = ElementProperties::bundled().withSymbol(QLatin1String(symbol));
        EXPECT_NE(e, nullptr) << symbol;
        // Being static, it outlives the call, so the reference returned for a missing symbol stays
        // valid.
        static const ElementValues none;
        return e ? *e : none;
    }

    // One expected datum: a value of nullopt means the data must hold nothing for that key, and
    // tolerance is the absolute slack given to EXPECT_NEAR, where 0 demands the exact number.
    struct Landmark {
        const char* symbol;
        const char* key;
        std::optional<double> value; // nothing: the sources have none
        double tolerance;
    };
    // Lets gtest name a failing instance by its symbol and key rather than by the raw bytes of the
    // struct.
    void PrintTo(const Landmark& l, std::ostream* os) { *os << l.symbol << " " << l.key; }

    // The energies are stored in kJ/mol, which explains the tolerances: 24.5874 eV × 96.4853 ≈
    // 2372.3, within 0.5 of 2372, and 3.6127 eV × 96.4853 ≈ 348.57, within 0.05 of 348.6.
    const Landmark kLandmarks[] = {
        { "F", "electronegativity", 3.98, 0 }, { "Cs", "electronegativity", 0.79, 0 },
        { "He", "ionisationEnergy", 2372, 0.5 }, // 24.5874 eV
        { "Hg", "meltingPoint", 234.3, 0.05 }, { "Fe", "covalentRadius", 132, 0 }, // pm, low spin
        { "Cl", "electronAffinity", 348.6, 0.05 }, // 3.6127 eV
        { "Os", "density", 22.59, 0 }, // a corrected value
        { "H", "density", 0.0000899, 1e-12 }, // a gas: 0.0899 g/L at 0 °C
        { "O", "meltingPoint", 54, 0 }, // corrected to -219 °C, in whole kelvin
        { "At", "ionisationEnergy", 899.0, 0.05 }, // measured in 2013, where BODR has 0
        { "Zr", "atomicWeight", 91.222, 0 }, { "C", "sublimationPoint", 3913, 0 },
        // Where the sources have nothing, there is nothing: never a guess.
        { "He", "electronegativity", std::nullopt, 0 },
        { "Tc", "atomicWeight", std::nullopt, 0 }, // no standard atomic weight
        { "He", "covalentRadius", std::nullopt, 0 }, // interpolated by its source, never measured
        { "Ce", "electronAffinity", std::nullopt, 0 }, // BODR's 0.5 eV placeholder
        { "N", "electronAffinity", std::nullopt, 0 }, // no stable anion
        { "Rf", "ionisationEnergy", std::nullopt, 0 }, // BODR's prediction
        { "He", "meltingPoint", std::nullopt, 0 }, // does not freeze at 1 atm
        { "C", "meltingPoint", std::nullopt, 0 }, // sublimes
        { "Fr", "meltingPoint", std::nullopt, 0 }, // an estimate in BODR
        { "Og", "density", std::nullopt, 0 }, { "Fe", "discoveryYear", std::nullopt, 0 }, // known since antiquity
    };

    // An empty fixture whose only job is to carry the Landmark parameter type for TEST_P.
    class Landmarks : public testing::TestWithParam<Landmark> { };

    TEST_P(Landmarks, AreTheSourcesValues)
    {
        const Landmark& l = GetParam();
        const auto value = element(l.symbol).number(QLatin1String(l.key));
        // Presence is asserted before the value is read, so a mismatch stops the instance before
        // *value is touched; the streamed number shows what the data holds where none was
        // expected, or 0 when it holds nothing.
        ASSERT_EQ(value.has_value(), l.value.has_value()) << (value ? *value : 0);
        if (l.value) {
            // Reached only when both sides hold a value.
            EXPECT_NEAR(*value, *l.value, l.tolerance);
        }
    }
    // ValuesIn turns each entry of kLandmarks into its own test instance.
    INSTANTIATE_TEST_SUITE_P(ElementProperties, Landmarks, testing::ValuesIn(kLandmarks));

    TEST(ElementProperties, HoldEveryElementAtItsPlaceWithItsCategories)
    {
        const ElementProperties& data = ElementProperties::bundled();
        // The data must hold exactly 118 elements.
        ASSERT_EQ(data.elements().size(), 118);
        for (const ElementValues& e : data.elements()) {
            // Pointer equality checks that both lookups return this very entry; two elements
            // sharing a cell or a symbol would make one of them find the other.
            EXPECT_EQ(data.atCell(e.cell), &e) << e.symbol.toStdString();
            EXPECT_EQ(data.withSymbol(e.symbol), &e);
            // Each element's block must be one of the four letters.
            EXPECT_TRUE(QStringList({ "s", "p", "d", "f" }).contains(e.word(QStringLiteral("block"))));
        }
        EXPECT_EQ(element("Fe").title(), QStringLiteral("26 Fe Iron"));
        EXPECT_EQ(element("He").word(QStringLiteral("block")), QStringLiteral("s"));
        EXPECT_EQ(element("Lu").word(QStringLiteral("block")), QStringLiteral("f")); // as the layout shows it
        EXPECT_EQ(element("Si").word(QStringLiteral("metallicity")), QStringLiteral("metalloid"));
        EXPECT_EQ(element("Xe").word(QStringLiteral("metallicity")), QStringLiteral("nonmetal"));
        // An empty string is how the data says an element has no metallicity category.
        EXPECT_EQ(element("Og").word(QStringLiteral("metallicity")), QString());
        EXPECT_TRUE(element("Au").knownSinceAntiquity);
        // number() yields an optional, and comparing it with 2010 compares the contained value; an
        // empty optional compares unequal.
        EXPECT_EQ(element("Ts").number(QStringLiteral("discoveryYear")), 2010);
    }

    // The names that files and the editor give a numeric property are the data's own.
    TEST(ElementProperties, NameEachColourablePropertyAsTheEditorDoes)
    {
        for (const authoring::ColourPropertyInfo& info : authoring::colourProperties()) {
            // Non-numeric properties are skipped; only the numeric ones are expected to have a
            // data column.
            if (!info.numeric)
                continue;
            const auto column = ElementProperties::bundled().column(QLatin1String(info.dataKey));
            ASSERT_TRUE(column.has_value()) << info.dataKey;
            EXPECT_EQ(column->name, QLatin1String(info.name));
            // Every numeric column must credit a source.
            EXPECT_FALSE(column->source.isEmpty());
        }
        EXPECT_EQ(authoring::propertyUnit(authoring::ColourProperty::IonisationEnergy), QStringLiteral("kJ/mol"));
        EXPECT_EQ(authoring::propertyUnit(authoring::ColourProperty::Density), QStringLiteral("g/cm\u00B3"));
    }

    TEST(ElementProperties, ARefusedFileNamesTheElementAndTheKey)
    {
        // The header declares density, but the one element gives no density, so reading it must
        // throw.
        const QByteArray text = R"({"format": "Tabuloscope element properties 1",
            "properties": [{"key": "density", "name": "Density", "unit": "g/cm3", "source": "x"}],
            "elements": [{"z": 1, "symbol": "H", "name": "Hydrogen", "cell": 18}]})";
        try {
            ElementProperties::fromJson(text);
            // FAIL() returns from the test, so it only runs if fromJson accepted the text.
            FAIL() << "a missing value was taken";
        } catch (const authoring::SourceFailure& f) {
            // The failure's place must name both the element and the missing key.
            EXPECT_TRUE(f.place.contains(QStringLiteral("element 1, density"))) << f.message().toStdString();
        }
        // A format string other than the expected one is refused as well.
        EXPECT_THROW(ElementProperties::fromJson("{\"format\": \"other\"}"), authoring::SourceFailure);
    }

    // The temperature is kept as text so each case also exercises Temperature::fromText.
    struct StateCase {
        const char* symbol;
        const char* temperature;
        ElementState state;
    };
    void PrintTo(const StateCase& c, std::ostream* os) { *os << c.symbol << " at " << c.temperature; }

    // Short aliases keep the table of cases readable.
    constexpr auto Solid = ElementState::Solid;
    constexpr auto Liquid = ElementState::Liquid;
    constexpr auto Gas = ElementState::Gas;
    constexpr auto Unknown = ElementState::Unknown;

    // "He" at 3 K gives Unknown because the data holds no melting point for helium, as the
    // landmarks above require, so no state can be derived from it.
    const StateCase kStates[] = {
        { "Hg", "25C", Liquid }, { "Br", "25C", Liquid }, // the two liquids of a room
        { "He", "25C", Gas }, { "Ne", "25C", Gas }, { "Ar", "25C", Gas }, { "Kr", "25C", Gas }, { "Xe", "25C", Gas },
        { "Rn", "25C", Gas }, { "H", "25C", Gas }, { "N", "25C", Gas }, { "O", "25C", Gas }, { "F", "25C", Gas },
        { "Cl", "25C", Gas }, { "Fe", "25C", Solid }, { "Ga", "25C", Solid }, { "Cs", "25C", Solid },
        { "C", "25C", Solid }, { "As", "25C", Solid }, { "I", "25C", Solid }, { "Fr", "25C", Unknown },
        { "At", "25C", Unknown }, { "Og", "25C", Unknown }, // never measured
        { "Ga", "40C", Liquid }, { "Cs", "30C", Liquid }, { "Br", "60C", Gas }, { "Hg", "-40C", Solid },
        { "C", "4000C", Gas }, { "As", "900K", Gas }, { "N", "70K", Liquid }, { "He", "3K", Unknown },
        { "Pa", "3000C", Unknown }, // melted; its boiling point is unknown
    };

    class States : public testing::TestWithParam<StateCase> { };

    TEST_P(States, FollowFromMeltingBoilingAndSublimationPoints)
    {
        const auto t = authoring::Temperature::fromText(QLatin1String(GetParam().temperature));
        // Guards the dereference below; every case's text must parse.
        ASSERT_TRUE(t.has_value());
        // stateAt works in kelvin, so Celsius and kelvin texts reach it through the same
        // conversion.
        EXPECT_EQ(authoring::stateAt(element(GetParam().symbol), t->inKelvin()), GetParam().state);
    }
    INSTANTIATE_TEST_SUITE_P(ElementProperties, States, testing::ValuesIn(kStates));

    TEST(Temperature, ReadsCelsiusAndKelvinAndRefusesTheImpossible)
    {
        const struct {
            const char* text;
            // nullopt means the text must be refused; shown is checked only for texts that are
            // accepted.
            std::optional<double> kelvin;
            const char* shown;
        } cases[] = {
            { "25", 298.15, "25 \u00B0C" },
            { "25C", 298.15, "25 \u00B0C" },
            { "25 \u00B0C", 298.15, "25 \u00B0C" },
            { "-40c", 233.15, "-40 \u00B0C" },
            { "298.15K", 298.15, "298.15 K" },
            { "0 K", 0, "0 K" },
            { "-1K", std::nullopt, "" },
            { "-274C", std::nullopt, "" },
            { "25F", std::nullopt, "" },
            { "warm", std::nullopt, "" },
            { "", std::nullopt, "" },
        };
        for (const auto& c : cases) {
            const auto t = authoring::Temperature::fromText(QString::fromUtf8(c.text));
            // An ASSERT inside the loop ends the whole test at the first mismatching case.
            ASSERT_EQ(t.has_value(), c.kelvin.has_value()) << c.text;
            if (t) {
                // The 1e-9 slack absorbs rounding in sums such as 25 + 273.15.
                EXPECT_NEAR(t->inKelvin(), *c.kelvin, 1e-9) << c.text;
                // text() renders the parsed value in one form: a bare "25" and a lowercase "-40c"
                // are read as Celsius and shown with " °C".
                EXPECT_EQ(t->text(), QString::fromUtf8(c.shown));
            }
        }
    }

} // namespace
} // namespace tabulo::test
