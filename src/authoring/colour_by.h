#pragma once

// Trend tables: the element cells of a table coloured by one of the elements' properties, in classes
// or on a smooth scale, with the table's key cells showing what each colour stands for. tbftool's
// colour-by and the editor share it; it never changes anything but the table it returns.

#include "colour_scale.h"
#include "element_properties.h"
#include "table_source.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace tabulo::authoring {

enum class ColourProperty {
    Electronegativity,
    CovalentRadius,
    IonisationEnergy,
    ElectronAffinity,
    Density,
    MeltingPoint,
    BoilingPoint,
    AtomicWeight,
    State, // solid, liquid or gas at a temperature
    Block, // s, p, d, f
    Metals, // metal, metalloid or nonmetal
    DiscoveryEra, // antiquity, before 1800, 1800-1899, 1900-1944, 1945 on
    None, // a worksheet: every element white, the key cells blank for the class's own key
};

struct ColourPropertyInfo {
    ColourProperty property;
    const char* option; // tbftool's name: "electronegativity", "state", "none"
    // The name in files and, translated in the context "ColourProperty", in the editor: "Electronegativity".
    // A numeric property's name is the data's own (a test holds the two alike).
    const char* name;
    const char* inQuickInfo; // "electronegativity", as in "26 Fe Iron – electronegativity 1.83"
    const char* dataKey; // its key in element-properties.json; nothing for the derived ones
    bool numeric; // in classes or on a smooth scale; else its own categories
};

// Every property, in the order a list offers them.
const std::vector<ColourPropertyInfo>& colourProperties();
const ColourPropertyInfo& propertyInfo(ColourProperty property);
std::optional<ColourProperty> propertyNamed(const QString& option); // by tbftool's name, in any case
// A numeric property's unit from the data ("pm", "kJ/mol"); empty for one without.
QString propertyUnit(ColourProperty property, const ElementProperties& data = ElementProperties::bundled());

// A temperature as the user gives it: in °C or in K, kept so, for the key's words.
struct Temperature {
    double value = 25;
    bool kelvin = false;
    double inKelvin() const { return kelvin ? value : value + 273.15; }
    QString text() const; // "25 °C", "298.15 K"
    // "25", "25C", "25 °C", "-40C", "298.15K", "298.15 K"; a bare number is in °C. Nothing for anything
    // else, or for a temperature below absolute zero.
    static std::optional<Temperature> fromText(const QString& text);
};

enum class ElementState { Solid, Liquid, Gas, Unknown };
// An element's state at `kelvin` and 1 atm, from its melting, boiling and sublimation points: unknown
// where they do not settle it (a melting point known, the boiling point not, and `kelvin` above it).
ElementState stateAt(const ElementValues& element, double kelvin);

// Solid, liquid, gas, unknown: colours that colour-blind readers tell apart (Okabe and Ito), and that
// grow lighter in that order in a greyscale copy.
struct StateColours {
    Rgb solid { 0x00, 0x72, 0xB2 };
    Rgb liquid { 0xE6, 0x9F, 0x00 };
    Rgb gas { 0xF0, 0xE4, 0x42 };
    Rgb unknown { 0xFF, 0xFF, 0xFF };
};

enum class Classing {
    EqualIntervals, // classes of equal width, bounded by round numbers
    Quantiles, // classes of (nearly) equal numbers of elements, bounded by round numbers between them
    Smooth, // no classes: each element its own colour along the scale; the key shows five steps
};

inline constexpr int kFewestClasses = 3;
inline constexpr int kMostClasses = 9;
inline constexpr int kSmoothKeySteps = 5;

struct ColourOptions {
    ColourProperty property = ColourProperty::Electronegativity;
    Classing classing = Classing::EqualIntervals;
    int classes = 5; // kFewestClasses to kMostClasses
    ColourScale scale; // numeric properties and discovery eras
    Temperature temperature; // State only
    StateColours stateColours; // State only
    bool valueInQuickInfo = false; // "26 Fe Iron – electronegativity 1.83" in place of the quick info
};

// "Electronegativity, Pauling", "Standard atomic weight", "State at 25 °C": how the key names the property.
QString propertyHeading(const ColourOptions& options, const ElementProperties& data = ElementProperties::bundled());

// The colour that stands for "no data": a neutral white, or a light grey when the scale itself reaches
// white.
Rgb noDataColour(const ColourOptions& options);

// Class bounds: class i holds the values from bounds[i] up to, but not including, bounds[i + 1]; the
// last one holds its upper bound too. Bounds are round numbers, written with decimals[i] decimals.
struct ClassBounds {
    QList<double> bounds; // classes + 1, rising
    QList<int> decimals; // one for each bound
    int classes() const { return int(bounds.size()) - 1; }
    int classOf(double value) const; // 0 to classes() - 1; values outside fall into the nearest
    QString boundText(int i) const; // "1.6"
};
// `classes` classes of one round width (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten), the
// narrowest that covers the values from a multiple of itself (0.79 to 3.98 in five: 0, 0.8, 1.6, 2.4,
// 3.2, 4.0; in nine: 0.4, 0.8 ... 4.0). Empty values: no classes.
ClassBounds equalIntervals(QList<double> values, int classes);
// Classes that share the values out as evenly as ties allow, each bound the roundest number between
// the highest value below it and the lowest above (fewer classes when ties leave no place for a bound).
ClassBounds quantiles(QList<double> values, int classes);

// What one key cell shows.
struct KeyEntry {
    QString caption; // at most four characters, so that a cell shows it whole: "1.6", "(l)", "Anc."
    QString quickInfo; // "Electronegativity, Pauling: 1.6 to 2.0"
    Rgb background;
    Rgb text;
    friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

// The colours without a table: the key, and each element's colour and value.
struct ColourPlan {
    QList<KeyEntry> key; // low to high, the categories in their order; "no data" last when needed
    struct ForElement {
        Rgb background;
        Rgb text;
        QString value; // "electronegativity 1.83", "liquid at 25 °C", "electronegativity unknown"
    };
    QHash<int, ForElement> elements; // by atomic number: every element of `among`
};
// `among`: the atomic numbers whose values set the classes (a table's own elements); all when empty.
ColourPlan planColours(const ColourOptions& options, const QList<int>& among = {},
    const ElementProperties& data = ElementProperties::bundled());

// The cells that colouring touches.
struct ColourCells {
    // Visible cells that are elements: the caption is an element's symbol, failing that the cell stands at
    // that element's place in the bundled table. Cell and atomic number, in cell order.
    QList<std::pair<int, int>> elements;
    // Cells that show no properties window (HideProperties not 0), shown or hidden, in the grid rows that
    // hold no element (the bundled table's colour-key row), left to right and top to bottom.
    QList<int> key;
};
ColourCells findColourCells(const TableSource& table, const ElementProperties& data = ElementProperties::bundled());

// Why colouring cannot be done as asked, in the user's words: a cell, the field (as in the file:
// "QuickInfo"), and the sentence ("26 Fe Iron (grid row 4, column 8): the quick info ... needs 3
// characters more than the cell has room for"). Cell 0 for the table as a whole (too few key cells).
struct ColourProblem {
    int cell = 0;
    QString field;
    QString message;
};

struct ColourResult {
    // The coloured table. Where a text does not fit, that cell keeps its text; with too few key cells, the
    // key cells are left as they were. The elements' colours are there in every case, for a preview.
    TableSource table;
    QList<int> elementCells; // the cells coloured
    QList<int> keyCells; // the key cells shown, in key order; the rest of the key cells are hidden
    int keyCellsNeeded = 0;
    int keyCellsAvailable = 0;
    QList<ColourProblem> problems; // empty when the result can be saved as it is
    bool fits() const { return problems.isEmpty(); }
};

// Colours `table` as `options` say: a pure function of its arguments. Throws nothing for a table that
// reads; the problems say what does not fit.
ColourResult colourTable(const TableSource& table, const ColourOptions& options,
    const ElementProperties& data = ElementProperties::bundled());

} // namespace tabulo::authoring
