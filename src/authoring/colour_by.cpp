/*
 * Colours the element cells of a table by one element property and writes a colour key into spare
 * cells. colourTable drives it: findColourCells picks the element cells and the candidate key
 * cells, planColours gives each element a background, a text colour and a value text and builds
 * the key entries, and the results go into a copy of the table. Numeric properties are split into
 * classes by equalIntervals or quantiles, whose round bounds carry their own decimal counts, or
 * are drawn on a smooth scale. Categorical ones go through fixed category lists whose last entry
 * means unknown. Whatever does not fit a cell's record becomes a ColourProblem and leaves that
 * part unchanged.
 */
#include "colour_by.h"

#include "build_file.h"
#include "grid_geometry.h"
#include "win1252.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace tabulo::authoring {

namespace {

    using P = ColourProperty;

    // A key caption longer than this is cut in a cell at actual size (Times New Roman 12 point in a
    // 33-pixel cell): four digits fit, "1.6–2.0" does not. The key's quick info gives the whole range.
    constexpr qsizetype kLongestCaption = 4;

    const QString kDash = QStringLiteral(" \u2013 "); // " – ", in Windows-1252 too

    // Messages are looked up in the "tabulo::authoring" context; `n` fills %n so that plural forms
    // can be chosen.
    QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
    {
        return QCoreApplication::translate("tabulo::authoring", text, disambiguation, n);
    }

    // "1.83", "0.0000899", "1811": every digit the value has, no exponent, no trailing zeros.
    QString plainNumber(double v)
    {
        // Adding 0.0 turns -0.0 into 0.0. Ten fixed decimals drop anything below 1e-10, so a tiny
        // negative such as -1e-11 prints as "-0.0000000000", which the trimming below reduces to
        // "-0".
        QString text = QString::number(v + 0.0, 'f', 10);
        // Trailing zeros are trimmed only after a decimal point, so "1800" keeps its zeros while
        // "1.8300000000" becomes "1.83" and "2.0000000000" becomes "2".
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text == u"-0" ? QStringLiteral("0") : text;
    }

    // x / 10^-exponent for a whole count of units, without the error that multiplying by 0.1 brings.
    double units(qint64 count, int exponent)
    {
        // Dividing by an exact power of ten rounds once: units(3, -1) is 3 / 10 = 0.3, where 3 *
        // 0.1 would give 0.30000000000000004.
        return exponent >= 0 ? double(count) * std::pow(10.0, exponent) : double(count) / std::pow(10.0, -exponent);
    }

    // The slack makes floor and ceil forgive binary rounding. For example, 0.3 / 0.1 is
    // 2.9999999999999996, and floorUnits(0.3, -1) still gives 3.
    constexpr double kSlack = 1e-9; // room for the binary fractions of decimal values

    // Both return a count of 10^exponent units: floorUnits(1.9, -1) is 19, and ceilUnits(3.98, 0)
    // is 4.
    qint64 floorUnits(double v, int exponent) { return qint64(std::floor(v / std::pow(10.0, exponent) + kSlack)); }
    qint64 ceilUnits(double v, int exponent) { return qint64(std::ceil(v / std::pow(10.0, exponent) - kSlack)); }

    // The exponent of the power of ten at or below `span`: 0.638 gives -1, 750 gives 2.
    int exponentOf(double span) { return int(std::floor(std::log10(span) + kSlack)); }

    // A class bound, together with the power of ten it is a multiple of. The exponent sets how
    // round the bound is, and so how many decimals boundText shows.
    struct Bound {
        double value;
        int exponent;
    };

    // The roundest number in (low, high]: a multiple of the largest power of ten that has one there.
    Bound roundestBetween(double low, double high)
    {
        // The search starts one power above the larger magnitude, where usually only 0 fits, and
        // works down to finer powers. For low 1.83 and high 1.9, exponent 1 gives 0 and exponent 0
        // gives 1, neither above 1.83; exponent -1 gives 19 units, 1.9, which is returned.
        for (int exponent = exponentOf(std::max(std::abs(low), std::abs(high))) + 1;; --exponent) {
            const qint64 count = floorUnits(high, exponent);
            const double v = units(count, exponent);
            // The strict comparison with a relative slack keeps the bound above low, so low stays
            // in the lower class. The exponent limit ends the loop when the two values are too
            // close for any power down to 10^-12 to separate them.
            if (v > low + kSlack * std::max(1.0, std::abs(low)) || exponent < -12)
                return { v, exponent };
        }
    }

    ClassBounds boundsOf(const QList<Bound>& bounds)
    {
        ClassBounds out;
        for (const Bound& b : bounds) {
            out.bounds << b.value;
            // A bound at 10^-1 shows one decimal and one at 10^2 shows none, because negative
            // decimal counts are clamped to 0.
            out.decimals << std::max(0, -b.exponent);
        }
        return out;
    }

    // One value, or none to speak of between them: one class around it.
    ClassBounds oneClass(double value)
    {
        // Zero has no logarithm, so it takes exponent 0. The class is one unit of the value's own
        // power of ten: 7.3 gives 7 to 8, 0 gives 0 to 1, and -3.2 gives -4 to -3.
        const int exponent = value == 0 ? 0 : exponentOf(std::abs(value));
        const qint64 low = floorUnits(value, exponent);
        return boundsOf({ { units(low, exponent), exponent }, { units(low + 1, exponent), exponent } });
    }

    // The elements' values of a numeric property, as the JSON holds them.
    std::optional<double> valueOf(const ElementValues& e, const ColourPropertyInfo& info)
    {
        // Properties without a JSON key (State, DiscoveryEra, None) have no number, and are
        // handled by categoryOf instead.
        return info.dataKey ? e.number(QLatin1String(info.dataKey)) : std::nullopt;
    }

    struct Category {
        const char* caption;
        const char* quickInfo; // the key's
        const char* value; // in an element's quick info
    };

    // Categories in the key's order; the last of each list is the one for elements it cannot place.
    const Category kStates[] = {
        { "(s)", "solid", "solid" },
        { "(l)", "liquid", "liquid" },
        { "(g)", "gas", "gas" },
        { "?", "unknown", "unknown" },
    };
    const Category kBlocks[] = {
        { "s", "s-block", "s-block" },
        { "p", "p-block", "p-block" },
        { "d", "d-block", "d-block" },
        { "f", "f-block", "f-block" },
        { "?", "Block unknown", "block unknown" },
    };
    const Category kMetals[] = {
        { "M", "Metals", "metal" },
        { "ML", "Metalloids", "metalloid" },
        { "NM", "Nonmetals", "nonmetal" },
        { "?", "Metal, metalloid or nonmetal: unknown", "properties unknown" },
    };
    // The captions of the three dated eras are their first years, matching kEraFirstYears. The
    // "before 1800" caption is filled in by planColours from the data.
    const Category kEras[] = {
        { "Anc.", "Discovered in antiquity", "known since antiquity" },
        { "", "Discovered before 1800", "" }, // its caption: the earliest year in it
        { "1800", "Discovered 1800 to 1899", "" },
        { "1900", "Discovered 1900 to 1944", "" },
        { "1945", "Discovered in 1945 or later", "" },
        { "?", "Discovery: unknown", "discovery unknown" },
    };
    // This is indexed by era. Entries 0 and 1 are never read by the loop in categoryOf, which only
    // looks at era + 1 for era 1 to 3.
    constexpr int kEraFirstYears[] = { 0, 0, 1800, 1900, 1945 };

    // The category of element `e`, an index into its list; the last index when unknown.
    int categoryOf(const ElementValues& e, const ColourOptions& options)
    {
        switch (options.property) {
        case P::State:
            // The ElementState value is used directly as an index into kStates, so its order
            // decides which caption and colour a state gets.
            return int(stateAt(e, options.temperature.inKelvin()));
        case P::Block: {
            static const QStringList blocks { QStringLiteral("s"), QStringLiteral("p"), QStringLiteral("d"),
                QStringLiteral("f") };
            const qsizetype i = blocks.indexOf(e.word(QStringLiteral("block")));
            // Index 4 is the last entry of kBlocks, the one used when the block is missing or is
            // not s, p, d or f. Metals does the same below with index 3 of kMetals.
            return i < 0 ? 4 : int(i);
        }
        case P::Metals: {
            static const QStringList kinds { QStringLiteral("metal"), QStringLiteral("metalloid"),
                QStringLiteral("nonmetal") };
            const qsizetype i = kinds.indexOf(e.word(QStringLiteral("metallicity")));
            return i < 0 ? 3 : int(i);
        }
        case P::DiscoveryEra: {
            if (e.knownSinceAntiquity)
                return 0;
            const auto year = e.number(QStringLiteral("discoveryYear"));
            if (!year)
                return 5;
            // An era starts at 1 and moves up while the year reaches the next era's first year:
            // 1898 passes 1800 and stops before 1900, giving era 2 ("1800"); 1750 stays at 1; 1950
            // climbs to 4 ("1945"). A missing year has already returned 5, the unknown entry.
            int era = 1;
            while (era < 4 && *year >= kEraFirstYears[era + 1])
                ++era;
            return era;
        }
        default:
            return 0;
        }
    }

    // The counts must match the array lengths above, because planColours takes count - 1 as the
    // unknown index.
    std::pair<const Category*, int> categoriesOf(ColourProperty property)
    {
        switch (property) {
        case P::State:
            return { kStates, 4 };
        case P::Block:
            return { kBlocks, 5 };
        case P::Metals:
            return { kMetals, 4 };
        case P::DiscoveryEra:
            return { kEras, 6 };
        default:
            return { nullptr, 0 };
        }
    }

    KeyEntry entry(const QString& caption, const QString& quickInfo, Rgb background)
    {
        // The text colour is derived from the background, so that each key cell's caption stays
        // readable on it.
        return { caption, quickInfo, background, textColourOn(background) };
    }

    // The scale's colour for class i of n, lowest first.
    Rgb classColour(const ColourScale& scale, int i, int n) { return scale.at(n > 1 ? double(i) / (n - 1) : 0.0); }

    // The key's captions, unlike those of every other visible cell (the bundled table's group numbers 1 to
    // 18 among them): its numbers gain a decimal, all alike ("0.0", "2.0", "6.0"), until none is taken.
    QStringList distinctCaptions(const QList<KeyEntry>& key, const QSet<QString>& taken)
    {
        // Only plain decimal numbers such as "2", "-3" or "1.5" gain digits; "(s)", "?" and "Anc."
        // are left as they are.
        static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        QStringList out;
        // Each pass rebuilds the whole list with the same number of added zeros. With extra 1, "2"
        // becomes "2.0" and "1.5" becomes "1.50", so the key's numbers stay alike.
        for (int extra = 0; extra <= 2; ++extra) {
            out.clear();
            bool clash = false;
            for (const KeyEntry& entry : key) {
                QString caption = entry.caption;
                if (extra > 0 && number.match(caption).hasMatch())
                    caption += (caption.contains(QLatin1Char('.')) ? QString() : QStringLiteral("."))
                        + QString(extra, QLatin1Char('0'));
                clash = clash || taken.contains(caption);
                out << caption;
            }
            // If the captions still clash after two added zeros, the list from the last pass is
            // returned anyway.
            if (!clash)
                break;
        }
        return out;
    }

    QString captionOf(const ElementRecord& r)
    {
        try {
            // A symbol that toText cannot turn into text yields an empty caption rather than an
            // exception.
            return r.Symbol.toText();
        } catch (const Failure&) {
            return {};
        }
    }

    // A Hidden value of -1 marks a hidden cell. Any other value counts as shown, both here and
    // when collecting taken captions.
    bool isShown(const ElementRecord& r) { return r.Hidden != -1; }

    qsizetype charactersOf(const QString& text)
    {
        const auto bytes = toWindows1252(text);
        // The count is in Windows-1252 bytes when the text can be encoded that way. Otherwise it
        // falls back to the UTF-16 length.
        return bytes ? bytes->size() : text.size();
    }

    // How many characters `r` holds beyond its record's room: 0 when it fits. `added` are the texts that
    // colouring put in.
    qsizetype charactersOver(int cell, const ElementRecord& r, const QByteArray& symbolPayload, qsizetype added)
    {
        // If cellRecord accepts the record, the cell has room, and the answer is 0.
        try {
            cellRecord(cell, r, symbolPayload);
            return 0;
        } catch (const SourceFailure&) {
        }
        // The texts that colouring adds are measured against the rest of the record. The copy
        // drops the quick info and any text caption, and the record it builds is then compared
        // with `added`.
        ElementRecord without = r;
        without.QuickInfo.clear();
        if (without.Symbol.type() == VarType::String)
            without.Symbol = TaggedValue::text(QString());
        try {
            // Suppose the stripped record is 20 bytes short of kRecordLength and `added` is 25:
            // the result is 5. The floor of 1 makes sure that a record cellRecord refused is never
            // reported as fitting.
            return std::max<qsizetype>(1, cellRecord(cell, without, symbolPayload).size() + added - kRecordLength);
        } catch (const SourceFailure&) {
            return added; // the cell's own texts no longer fit: none of the new ones does
        }
    }

} // namespace

const std::vector<ColourPropertyInfo>& colourProperties()
{
    // Each entry gives the property, its command-line option, a translatable display name, the
    // word used in an element's quick info, the JSON key of its values, and whether it is numeric.
    // The lookups below search this table in this order.
    static const std::vector<ColourPropertyInfo> table {
        { P::Electronegativity, "electronegativity", QT_TRANSLATE_NOOP("ColourProperty", "Electronegativity"),
            "electronegativity", "electronegativity", true },
        { P::CovalentRadius, "covalent-radius", QT_TRANSLATE_NOOP("ColourProperty", "Covalent radius"),
            "covalent radius", "covalentRadius", true },
        { P::IonisationEnergy, "ionisation-energy", QT_TRANSLATE_NOOP("ColourProperty", "First ionisation energy"),
            "first ionisation energy", "ionisationEnergy", true },
        { P::ElectronAffinity, "electron-affinity", QT_TRANSLATE_NOOP("ColourProperty", "Electron affinity"),
            "electron affinity", "electronAffinity", true },
        { P::Density, "density", QT_TRANSLATE_NOOP("ColourProperty", "Density"), "density", "density", true },
        { P::MeltingPoint, "melting-point", QT_TRANSLATE_NOOP("ColourProperty", "Melting point"), "melting point",
            "meltingPoint", true },
        { P::BoilingPoint, "boiling-point", QT_TRANSLATE_NOOP("ColourProperty", "Boiling point"), "boiling point",
            "boilingPoint", true },
        { P::AtomicWeight, "atomic-weight", QT_TRANSLATE_NOOP("ColourProperty", "Standard atomic weight"),
            "atomic weight", "atomicWeight", true },
        { P::State, "state", QT_TRANSLATE_NOOP("ColourProperty", "State at a temperature"), "state", nullptr, false },
        { P::Block, "block", QT_TRANSLATE_NOOP("ColourProperty", "Block"), "block", "block", false },
        { P::Metals, "metals", QT_TRANSLATE_NOOP("ColourProperty", "Metal, metalloid or nonmetal"), "metal",
            "metallicity", false },
        { P::DiscoveryEra, "discovery", QT_TRANSLATE_NOOP("ColourProperty", "Discovery by era"), "discovery", nullptr,
            false },
        { P::None, "none", QT_TRANSLATE_NOOP("ColourProperty", "None: a worksheet to colour in"), "", nullptr, false },
    };
    return table;
}

const ColourPropertyInfo& propertyInfo(ColourProperty property)
{
    for (const ColourPropertyInfo& info : colourProperties()) {
        if (info.property == property)
            return info;
    }
    // An unknown property falls back to the first entry, Electronegativity, so callers always get
    // a valid reference.
    return colourProperties().front();
}

std::optional<ColourProperty> propertyNamed(const QString& option)
{
    QString wanted = option.trimmed().toLower();
    // Matching ignores surrounding space and case, and accepts the American spelling: "
    // Ionization-Energy " finds "ionisation-energy". Anything else yields nothing.
    wanted.replace(QLatin1String("ionization"), QLatin1String("ionisation"));
    for (const ColourPropertyInfo& info : colourProperties()) {
        if (wanted == QLatin1String(info.option))
            return info.property;
    }
    return std::nullopt;
}

QString propertyUnit(ColourProperty property, const ElementProperties& data)
{
    const ColourPropertyInfo& info = propertyInfo(property);
    // Categorical properties, and those without a JSON key, have no unit. A key whose column the
    // data lacks gets an empty unit as well.
    if (!info.numeric || !info.dataKey)
        return {};
    const auto column = data.column(QLatin1String(info.dataKey));
    return column ? column->unit : QString();
}

QString propertyHeading(const ColourOptions& options, const ElementProperties& data)
{
    const ColourPropertyInfo& info = propertyInfo(options.property);
    switch (options.property) {
    case P::State:
        // The state heading names the temperature, for example "State at 20 °C", because the
        // states depend on it.
        return QStringLiteral("State at %1").arg(options.temperature.text());
    case P::DiscoveryEra:
        return QStringLiteral("Discovery");
    default:
        break;
    }
    const QString unit = propertyUnit(options.property, data);
    const QString name = QLatin1String(info.name);
    // A numeric heading is the untranslated name followed by ", " and the data's unit; with no
    // unit it is the name alone.
    return unit.isEmpty() ? name : name + QStringLiteral(", ") + unit;
}

QString Temperature::text() const
{
    // Celsius is the default, so only a kelvin temperature prints " K".
    return plainNumber(value) + (kelvin ? QStringLiteral(" K") : QStringLiteral(" \u00B0C"));
}

std::optional<Temperature> Temperature::fromText(const QString& text)
{
    // The pattern takes an optional sign, a number with an optional decimal part, and an optional
    // unit of °C, C or K in any case: "25", "-40 °c" and "300k" all match, while "1e3" does not.
    static const QRegularExpression form(QStringLiteral("^\\s*([-+]?\\d+(?:\\.\\d+)?)\\s*(\u00B0?C|K)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Only a K unit makes the temperature kelvin, so "25" with no unit is read as 25 °C.
    Temperature t { m.captured(1).toDouble(), m.captured(2).compare(QLatin1String("K"), Qt::CaseInsensitive) == 0 };
    // A temperature whose inKelvin() is negative, such as -300 °C, is refused.
    if (t.inKelvin() < 0)
        return std::nullopt;
    return t;
}

ElementState stateAt(const ElementValues& e, double kelvin)
{
    const auto melt = e.number(QStringLiteral("meltingPoint"));
    const auto boil = e.number(QStringLiteral("boilingPoint"));
    const auto sublimation = e.number(QStringLiteral("sublimationPoint"));
    // A sublimation point takes precedence over the melting and boiling points: below it the
    // element is solid, at or above it gas.
    if (sublimation)
        return kelvin < *sublimation ? ElementState::Solid : ElementState::Gas;
    // With a melting point of 273.15 and a boiling point of 373.15, 250 K gives solid, 300 K
    // liquid and 373.15 K gas.
    if (melt && kelvin < *melt)
        return ElementState::Solid;
    if (boil && kelvin >= *boil)
        return ElementState::Gas;
    if (melt && boil)
        return ElementState::Liquid;
    // An element with only one of the two points known, and the temperature on the side that needs
    // the other, cannot be placed and is Unknown.
    return ElementState::Unknown;
}

Rgb noDataColour(const ColourOptions& options)
{
    const Rgb white { 255, 255, 255 };
    if (options.property == P::State)
        return options.stateColours.unknown;
    // If either end of the scale is nearly white (a contrast ratio under 1.2), cells without data
    // turn light grey, so that they can still be told apart from the scale.
    if (contrastRatio(options.scale.at(0), white) < 1.2 || contrastRatio(options.scale.at(1), white) < 1.2)
        return { 0xD0, 0xD0, 0xD0 };
    return white;
}

int ClassBounds::classOf(double value) const
{
    int i = 0;
    // Each boundary belongs to the class above it, and the slack also lifts values a hair below a
    // bound. With bounds 0, 1, 2, 3, the value 2 is in class 2, and 1.9999999999 is too. Values
    // below the first bound fall in class 0, and values above the last in the last class.
    while (i + 1 < classes() && value >= bounds.at(i + 1) - kSlack * std::max(1.0, std::abs(value)))
        ++i;
    return i;
}

// Each bound has its own number of decimals, taken from the power of ten it was found at. Adding
// 0.0 keeps -0.0 from printing as "-0".
QString ClassBounds::boundText(int i) const { return QString::number(bounds.at(i) + 0.0, 'f', decimals.at(i)); }

ClassBounds equalIntervals(QList<double> values, int classes)
{
    // No values, or fewer than one class, give an empty ClassBounds with no classes.
    if (values.isEmpty() || classes < 1)
        return {};
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    const double lo = *lowest, hi = *highest;
    // If all the values are equal, within the slack, there is no range to divide, so a single
    // class around them is returned.
    if (hi - lo <= kSlack * std::max(1.0, std::abs(hi)))
        return oneClass(lo);
    // Classes of one round width, the narrowest that covers the values from a multiple of itself.
    constexpr int kRoundTenths[] = { 10, 12, 15, 20, 25, 30, 40, 50, 60, 80 }; // 1, 1.2 ... 8 in tenths
    // A width is tried only if it is at least the range divided by the classes and its multiples
    // reach the top value. For values from 0.7 to 3.98 in 4 classes, the least width is 0.82.
    // Every width at 10^-2 is too narrow, and 1.0 at 10^-1 covers 0 to 4.
    const double least = (hi - lo) / classes;
    // Starting one power below the least width lets narrow round widths such as 0.8 or 0.6 be
    // tried first. The loop only ends by returning, once a power is large enough that some width
    // covers the range.
    for (int exponent = exponentOf(least) - 1;; ++exponent) { // a width is `tenths` units of 10^exponent
        for (const int tenths : kRoundTenths) {
            const double width = units(tenths, exponent);
            if (width < least * (1 - kSlack))
                continue;
            // The first bound is the multiple of the width at or below the lowest value. In the
            // example above it is floor(0.7 / 1.0) = 0, so the bounds run 0, 1, 2, 3, 4 with no
            // decimals.
            const qint64 first = qint64(std::floor(lo / width + kSlack)); // in widths
            if (units((first + classes) * tenths, exponent) < hi * (1 - kSlack) - kSlack)
                continue;
            // 1.2 at 10^-1 is 0.12: two decimals; 1.0 at 10^-1 is 0.1: one.
            const int boundExponent = tenths % 10 == 0 ? exponent + 1 : exponent;
            // The bounds are computed as whole unit counts, (first + i) * tenths units of
            // 10^exponent, so they come out exact multiples rather than built up by repeated
            // adding.
            QList<Bound> bounds;
            for (qint64 i = 0; i <= classes; ++i)
                bounds << Bound { units((first + i) * tenths, exponent), boundExponent };
            return boundsOf(bounds);
        }
    }
}

ClassBounds quantiles(QList<double> values, int classes)
{
    if (values.isEmpty() || classes < 1)
        return {};
    // Sorting by value lets each bound be chosen by its position in the list. The list is taken by
    // value, so the caller's order is left alone.
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // A bound may move up to a quarter of a class from its even share, to the roundest number nearby.
    const qsizetype leeway = std::max<qsizetype>(1, n / (4 * classes));
    QList<Bound> inner;
    qsizetype previous = 0;
    for (qsizetype i = 1; i < classes; ++i) {
        // The even share is i·n/classes rounded half up: for 20 values in 4 classes, the indices
        // are 44/8 = 5, 84/8 = 10 and 124/8 = 15.
        const qsizetype even = (2 * i * n + classes) / (2 * classes);
        std::optional<Bound> best;
        qsizetype bestCut = 0;
        // Where ties fill the whole reach, it widens up to half a class either way.
        for (qsizetype reach = leeway; !best && reach <= std::max(leeway, n / (2 * classes)); ++reach) {
            for (qsizetype cut = std::max(previous + 1, even - reach); cut <= std::min(n - 1, even + reach); ++cut) {
                if (values.at(cut) == values.at(cut - 1)) // ties stay in one class
                    continue;
                // The bound lies in (values[cut-1], values[cut]], so classOf puts values[cut]
                // above it and values[cut-1] below it.
                const Bound b = roundestBetween(values.at(cut - 1), values.at(cut));
                // A rounder bound, with a higher exponent, always wins. Between bounds equally
                // round, the cut nearer the even share wins, and on a tie the earlier cut stays.
                if (!best || b.exponent > best->exponent
                    || (b.exponent == best->exponent && std::abs(cut - even) < std::abs(bestCut - even))) {
                    best = b;
                    bestCut = cut;
                }
            }
        }
        // The next bound's search then starts from the previous accepted cut, not from this one.
        if (!best)
            continue; // ties leave no place for this bound: one class fewer
        inner << *best;
        previous = bestCut;
    }
    // If ties leave no inner bound at all, a single equal-interval class is returned, which also
    // handles identical values.
    if (inner.isEmpty())
        return equalIntervals(values, 1);
    // The outer bounds use the exponents of the nearest inner bounds. The bottom is the lowest
    // value rounded down, and the top is the highest value rounded up, but at least one unit above
    // the last inner bound, so the last class is never empty.
    const Bound first { units(floorUnits(values.first(), inner.first().exponent), inner.first().exponent),
        inner.first().exponent };
    const int topExponent = inner.last().exponent;
    const qint64 top = std::max(ceilUnits(values.last(), topExponent), floorUnits(inner.last().value, topExponent) + 1);
    inner.prepend(first);
    inner << Bound { units(top, topExponent), topExponent };
    return boundsOf(inner);
}

ColourPlan planColours(const ColourOptions& options, const QList<int>& among, const ElementProperties& data)
{
    const ColourPropertyInfo& info = propertyInfo(options.property);
    QList<const ElementValues*> elements;
    for (const ElementValues& e : data.elements()) {
        // An empty `among` means every element in the data.
        if (among.isEmpty() || among.contains(e.z))
            elements << &e;
    }

    ColourPlan plan;
    const QString heading = propertyHeading(options, data);
    const Rgb noData = noDataColour(options);
    bool someUnknown = false;
    // Every element planned gets its background, the text colour that suits it, and the text for
    // its quick info, keyed by atomic number.
    const auto set = [&plan](const ElementValues& e, Rgb background, const QString& value) {
        plan.elements.insert(e.z, { background, textColourOn(background), value });
    };

    // A worksheet leaves all elements white with no value text and no key entries.
    if (options.property == P::None) {
        for (const ElementValues* e : elements)
            set(*e, { 255, 255, 255 }, QString());
        return plan;
    }

    if (!info.numeric) {
        const auto [categories, count] = categoriesOf(options.property);
        const int unknown = count - 1;
        QList<Rgb> colours;
        // The known categories take their colours by index: three state colours, one scale colour
        // per dated era spread from 0 to 1 through classColour, and fixed colours for blocks and
        // for metals.
        if (options.property == P::State) {
            const StateColours& c = options.stateColours;
            colours = { c.solid, c.liquid, c.gas };
        } else if (options.property == P::DiscoveryEra) {
            for (int i = 0; i < unknown; ++i)
                colours << classColour(options.scale, i, unknown);
        } else {
            // Okabe and Ito's colours, which colour-blind readers tell apart.
            colours = { { 0xE6, 0x9F, 0x00 }, { 0xF0, 0xE4, 0x42 }, { 0x56, 0xB4, 0xE9 }, { 0x00, 0x9E, 0x73 } };
            if (options.property == P::Metals)
                colours = { { 0x56, 0xB4, 0xE9 }, { 0x00, 0x9E, 0x73 }, { 0xF0, 0xE4, 0x42 } };
        }
        // This stays 0 until an element discovered before 1800 with a known year is seen, and then
        // holds the smallest such year.
        int earliest = 0; // of the elements discovered before 1800
        for (const ElementValues* e : elements) {
            const int category = categoryOf(*e, options);
            someUnknown = someUnknown || category == unknown;
            QString value = QLatin1String(categories[category].value);
            if (options.property == P::State)
                value = category == unknown ? QStringLiteral("state at %1 unknown").arg(options.temperature.text())
                                            : value + QStringLiteral(" at ") + options.temperature.text();
            // Only categories 1 to 4 reach here, and they can only come from an element with a
            // discovery year, so the dereference has a value. Antiquity and unknown keep their
            // fixed words.
            if (options.property == P::DiscoveryEra && category > 0 && category < unknown) {
                const int year = int(*e->number(QStringLiteral("discoveryYear")));
                value = QStringLiteral("discovered %1").arg(year);
                if (category == 1)
                    earliest = earliest == 0 ? year : std::min(earliest, year);
            }
            set(*e, category == unknown ? noData : colours.at(category), value);
        }
        // Every known category gets a key entry, even if no element falls in it. The unknown entry
        // is added only when some element is unknown.
        for (int i = 0; i < unknown; ++i) {
            QString caption = QLatin1String(categories[i].caption);
            QString quickInfo = QLatin1String(categories[i].quickInfo);
            if (options.property == P::State)
                quickInfo = heading + QStringLiteral(": ") + quickInfo;
            // The "before 1800" key cell shows the earliest such year, for example "1669", or
            // "<1800" when no element fell in that era.
            if (options.property == P::DiscoveryEra && i == 1)
                caption = earliest ? QString::number(earliest) : QStringLiteral("<1800");
            plan.key << entry(caption, quickInfo, colours.at(i));
        }
        if (someUnknown) {
            const QString quickInfo = options.property == P::State ? heading + QStringLiteral(": unknown")
                                                                   : QLatin1String(categories[unknown].quickInfo);
            plan.key << entry(QLatin1String(categories[unknown].caption), quickInfo, noData);
        }
        return plan;
    }

    // Elements without a value still get a colour, the no-data one, but their values are left out
    // of the class bounds.
    QList<double> values;
    for (const ElementValues* e : elements) {
        if (const auto v = valueOf(*e, info))
            values << *v;
    }
    const QString unit = propertyUnit(options.property, data);
    // The text is the property's word, the plain number and the unit, or the word and " unknown".
    // Electronegativity never shows a unit.
    const auto valueText = [&](const ElementValues& e) {
        const auto v = valueOf(e, info);
        const QString word = QLatin1String(info.inQuickInfo);
        if (!v)
            return word + QStringLiteral(" unknown");
        // Pauling's is a scale without a unit: "electronegativity 1.83".
        const bool withUnit = !unit.isEmpty() && options.property != P::Electronegativity;
        return word + QLatin1Char(' ') + plainNumber(*v) + (withUnit ? QLatin1Char(' ') + unit : QString());
    };

    if (options.classing == Classing::Smooth) {
        // The smooth scale borrows equal-interval bounds, with kSmoothKeySteps - 1 classes, only
        // to get round ends and round key steps. Each element is then placed at its exact position
        // between the outermost bounds.
        const ClassBounds steps = equalIntervals(values, kSmoothKeySteps - 1);
        // With 4 steps over values from 0.7 to 3.98, lo is 0 and hi is 4, so 1.83 sits at 0.4575
        // on the scale.
        const double lo = steps.bounds.value(0), hi = steps.bounds.value(steps.classes());
        for (const ElementValues* e : elements) {
            const auto v = valueOf(*e, info);
            someUnknown = someUnknown || !v;
            set(*e, v ? options.scale.at((*v - lo) / (hi - lo)) : noData, valueText(*e));
        }
        for (int i = 0; i <= steps.classes(); ++i)
            plan.key << entry(steps.boundText(i),
                heading + QStringLiteral(": ") + steps.boundText(i) + QStringLiteral(" on a smooth scale"),
                options.scale.at((steps.bounds.at(i) - lo) / (hi - lo)));
    } else {
        // Each class takes its colour from classColour, spread evenly from the scale's start
        // (class 0) to its end (the last class).
        const ClassBounds classes = options.classing == Classing::Quantiles ? quantiles(values, options.classes)
                                                                            : equalIntervals(values, options.classes);
        for (const ElementValues* e : elements) {
            const auto v = valueOf(*e, info);
            someUnknown = someUnknown || !v;
            set(*e, v ? classColour(options.scale, classes.classOf(*v), classes.classes()) : noData, valueText(*e));
        }
        // A key entry's caption is the class's lower bound, and its quick info gives the full
        // range, for example "heading: 1.5 to 2.0".
        for (int i = 0; i < classes.classes(); ++i)
            plan.key << entry(classes.boundText(i),
                heading + QStringLiteral(": ") + classes.boundText(i) + QStringLiteral(" to ")
                    + classes.boundText(i + 1),
                classColour(options.scale, i, classes.classes()));
    }
    // The "?" entry comes last, and only when some element among those coloured lacks a value.
    if (someUnknown)
        plan.key << entry(QStringLiteral("?"), heading + QStringLiteral(": no data"), noData);
    return plan;
}

ColourCells findColourCells(const TableSource& table, const ElementProperties& data)
{
    ColourCells out;
    QSet<int> elementRows;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const ElementRecord& r = table.cells(cell);
        if (!isShown(r))
            continue;
        // A cell is recognised first by a text caption that matches an element's symbol after
        // trimming. Failing that, the element the data places at the cell's position is used.
        const ElementValues* e = r.Symbol.type() == VarType::String ? data.withSymbol(captionOf(r).trimmed()) : nullptr;
        if (!e)
            e = data.atCell(cell);
        if (e) {
            out.elements << std::pair { cell, e->z };
            elementRows.insert(placeOfCell(cell).row);
        }
    }
    QSet<int> elementCells;
    for (const auto& [cell, z] : std::as_const(out.elements))
        elementCells.insert(cell);
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const CellPlace place = placeOfCell(cell);
        // A key candidate is any cell, shown or hidden, with HideProperties non-zero, in grid row
        // 1 or below, in a row holding no element cell. Hidden ones can therefore be reused.
        if (table.cells(cell).HideProperties != 0 && place.row >= 1 && !elementRows.contains(place.row)
            && !elementCells.contains(cell))
            out.key << cell;
    }
    // Key cells are filled in reading order: by row, then by column.
    std::sort(out.key.begin(), out.key.end(), [](int a, int b) {
        const CellPlace pa = placeOfCell(a), pb = placeOfCell(b);
        return pa.row != pb.row ? pa.row < pb.row : pa.column < pb.column;
    });
    return out;
}

ColourResult colourTable(const TableSource& table, const ColourOptions& options, const ElementProperties& data)
{
    ColourResult result;
    result.table = table;
    const ColourCells cells = findColourCells(table, data);
    // This is set before any check that returns early, so a caller can report how many key cells
    // the table offers.
    result.keyCellsAvailable = int(cells.key.size());
    // A table with no element cells comes back unchanged, with this single problem.
    if (cells.elements.isEmpty()) {
        result.problems << ColourProblem { 0, {},
            tr("No cell of this table is an element: none shows an element's symbol or stands at an element's "
               "place.") };
        return result;
    }
    // The class count is checked only for classed numeric properties. Categorical properties and
    // the smooth scale ignore it.
    if (propertyInfo(options.property).numeric && options.classing != Classing::Smooth
        && (options.classes < kFewestClasses || options.classes > kMostClasses)) {
        result.problems << ColourProblem { 0, {},
            tr("The number of classes must be from %1 to %2, not %3.")
                .arg(kFewestClasses)
                .arg(kMostClasses)
                .arg(options.classes) };
        return result;
    }

    QList<int> among;
    for (const auto& [cell, z] : cells.elements)
        among << z;
    const ColourPlan plan = planColours(options, among, data);
    // A worksheet never writes values into the quick infos.
    const bool withValue = options.valueInQuickInfo && options.property != P::None;

    for (const auto& [cell, z] : cells.elements) {
        ElementRecord& r = result.table.cells(cell);
        const ColourPlan::ForElement& colour = plan.elements.value(z);
        // The colours are written before the room check, so an element whose quick info does not
        // fit is still coloured but keeps its old quick info.
        r.BackColor = storedColour(colour.background);
        r.ForeColor = storedColour(colour.text);
        result.elementCells << cell;
        if (!withValue)
            continue;
        const ElementValues& e = *data.element(z);
        // The quick info reads as the element's title, a dash, and the value text.
        const QString quickInfo = e.title() + kDash + colour.value;
        ElementRecord changed = r;
        changed.QuickInfo = quickInfo;
        const qsizetype length = charactersOf(quickInfo);
        // The check measures the new quick info against the record as it stands, with the cell's
        // own symbol payload from the original table. The room reported is length - over.
        if (const qsizetype over = charactersOver(cell, changed, table.symbolPayload(cell), length)) {
            result.problems << ColourProblem { cell, QStringLiteral("QuickInfo"),
                tr("%1 (%2): the quick info \"%3\" takes %n characters, and the cell has room for %4.", nullptr,
                    int(length))
                    .arg(e.title(), placeName(cell), quickInfo, QString::number(length - over)) };
            continue;
        }
        r = changed;
    }

    // A worksheet uses every key candidate, whatever the number, and skips the key-size check and
    // the caption clash check.
    if (options.property == P::None) {
        // A worksheet's key: blank white cells, for the class to colour in and name.
        for (const int cell : cells.key) {
            ElementRecord& r = result.table.cells(cell);
            r.Hidden = 0;
            r.Symbol = TaggedValue::text(QString());
            result.table.symbolPayload(cell).clear();
            r.QuickInfo = QStringLiteral("Key: colour this cell in and write what it stands for");
            r.BackColor = storedColour({ 255, 255, 255 });
            r.ForeColor = storedColour({});
            result.keyCells << cell;
        }
        return result;
    }

    // Until this point, keyCellsNeeded stays at its default, because a worksheet returns before
    // it.
    result.keyCellsNeeded = int(plan.key.size());
    // When there are too few key cells, nothing is written to the key, but the table returned
    // still carries the element colours set above.
    if (result.keyCellsAvailable < result.keyCellsNeeded) {
        result.problems << ColourProblem { 0, {},
            tr("The key needs %n cells, one for each colour, and this table has %1. Key cells show no properties "
               "window and stand in a grid row without elements, as the bundled table's colour key does.",
                nullptr, result.keyCellsNeeded)
                .arg(result.keyCellsAvailable) };
        return result;
    }

    // These come from the original table, so key cells are never compared with their own old
    // captions.
    QSet<QString> taken; // the captions of the visible cells outside the key
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (isShown(table.cells(cell)) && !cells.key.contains(cell))
            taken.insert(captionOf(table.cells(cell)));
    }
    // The captions are chosen as one set, so every numeric key caption gains the same number of
    // decimals.
    const QStringList captions = distinctCaptions(plan.key, taken);
    for (qsizetype i = 0; i < cells.key.size(); ++i) {
        const int cell = cells.key.at(i);
        ElementRecord& r = result.table.cells(cell);
        // Spare candidates are hidden and emptied, so that no old caption or quick info is left
        // beside the key.
        if (i >= plan.key.size()) {
            // Not needed now, kept for a key of more colours: hidden, and so empty.
            r.Hidden = -1;
            r.Symbol = TaggedValue::text(QString());
            result.table.symbolPayload(cell).clear();
            r.QuickInfo.clear();
            continue;
        }
        const KeyEntry& key = plan.key.at(i);
        ElementRecord changed = r;
        changed.Hidden = 0;
        changed.Symbol = TaggedValue::text(captions.at(i));
        changed.QuickInfo = key.quickInfo;
        changed.BackColor = storedColour(key.background);
        changed.ForeColor = storedColour(key.text);
        // Both the caption and the quick info are new here, so both count toward `added`. The size
        // check uses an empty payload, which matches the payload cleared below.
        const qsizetype length = charactersOf(key.quickInfo) + charactersOf(changed.Symbol.textPayload());
        // A key cell without room keeps its old record and is left out of keyCells.
        if (const qsizetype over = charactersOver(cell, changed, {}, length)) {
            result.problems << ColourProblem { cell, QStringLiteral("QuickInfo"),
                tr("The key cell at %1: its caption \"%2\" and quick info \"%3\" take %n characters, and the cell "
                   "has room for %4.",
                    nullptr, int(length))
                    .arg(
                        placeName(cell), changed.Symbol.textPayload(), key.quickInfo, QString::number(length - over)) };
            continue;
        }
        r = changed;
        // The caption is now plain text, so the payload is cleared, matching the empty payload the
        // size check assumed.
        result.table.symbolPayload(cell).clear();
        result.keyCells << cell;
    }
    return result;
}

} // namespace tabulo::authoring
