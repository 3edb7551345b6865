/*
 * Loads the elements' property table from a JSON document and answers lookups by atomic number, by
 * symbol or by cell. bundled reads the compiled-in resource once and keeps the result. fromJson
 * checks the format tag, reads the property columns, then reads each element, storing each
 * column's value as a number, a word or the antiquity flag. Elements are kept in file order, which
 * the reader forces to be atomic-number order. Two hashes map a symbol or a cell to an index into
 * that list.
 */
#include "element_properties.h"

#include "table_source.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tabulo::authoring {

namespace {

    const char* const kFormat = "Tabuloscope element properties 1";
    const QString kResource = QStringLiteral(":/tabuloscope/element-properties.json");

    SourceFailure unreadable(const QString& place, const QString& problem)
    {
        return SourceFailure(QStringLiteral("element-properties.json, ") + place, problem);
    }

} // namespace

std::optional<double> ElementValues::number(const QString& key) const
{
    // A key absent from numbers gives nullopt, so a missing value is never read as 0.
    const auto at = numbers.constFind(key);
    return at == numbers.constEnd() ? std::nullopt : std::optional<double>(*at);
}

// QHash::value returns an empty string for a missing key.
QString ElementValues::word(const QString& key) const { return words.value(key); }

// The two-argument arg fills %2 and %3 in one call, so z 26, "Fe" and "Iron" give "26 Fe Iron".
QString ElementValues::title() const { return QStringLiteral("%1 %2 %3").arg(z).arg(symbol, name); }

const ElementProperties& ElementProperties::bundled()
{
    // If opening or parsing throws, the static is left uninitialised and the next call tries
    // again.
    static const ElementProperties properties = [] {
        QFile file(kResource);
        if (!file.open(QIODevice::ReadOnly))
            throw unreadable(QStringLiteral("resource"), file.errorString());
        return fromJson(file.readAll());
    }();
    return properties;
}

ElementProperties ElementProperties::fromJson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // A well-formed document whose top level is not an object also fails here, and is reported at
    // the parser's offset.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw unreadable(QStringLiteral("byte %1").arg(error.offset), error.errorString());
    const QJsonObject root = document.object();
    // The format tag must match exactly, or nothing else is read.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        throw unreadable(QStringLiteral("format"), QStringLiteral("not \"%1\"").arg(QLatin1String(kFormat)));

    ElementProperties out;
    for (const QJsonValue& v : root.value(QStringLiteral("properties")).toArray()) {
        const QJsonObject o = v.toObject();
        // An absent or non-string field reads as an empty string; nothing here is required of a
        // column.
        out.columns_ << PropertyColumn { o.value(QStringLiteral("key")).toString(),
            o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("unit")).toString(),
            o.value(QStringLiteral("source")).toString() };
    }

    const QJsonArray elements = root.value(QStringLiteral("elements")).toArray();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QJsonObject o = elements.at(i).toObject();
        ElementValues e;
        e.z = o.value(QStringLiteral("z")).toInt();
        e.symbol = o.value(QStringLiteral("symbol")).toString();
        e.name = o.value(QStringLiteral("name")).toString();
        e.cell = o.value(QStringLiteral("cell")).toInt();
        const QString place = QStringLiteral("element %1").arg(i + 1);
        // Element i, counting from 0, must have z equal to i + 1. This keeps the list gap-free in
        // atomic-number order, so element(z) can index it directly. The cell must lie in
        // 1..kCellCount.
        if (e.z != i + 1 || e.symbol.isEmpty() || e.name.isEmpty() || e.cell < 1 || e.cell > kCellCount)
            throw unreadable(place, QStringLiteral("needs z %1, a symbol, a name and a cell").arg(i + 1));
        for (const PropertyColumn& column : std::as_const(out.columns_)) {
            const QJsonValue value = o.value(column.key);
            // Every column key must appear in every element; a JSON null is allowed and leaves the
            // value missing.
            if (value.isUndefined())
                throw unreadable(place + QStringLiteral(", ") + column.key, QStringLiteral("missing"));
            // Numbers go to numbers and strings to words. A boolean counts only under the key
            // knownSinceAntiquity, and once that flag is true it stays true. Any other kind of
            // value except null throws.
            if (value.isDouble())
                e.numbers.insert(column.key, value.toDouble());
            else if (value.isString())
                e.words.insert(column.key, value.toString());
            else if (value.isBool())
                e.knownSinceAntiquity
                    = e.knownSinceAntiquity || (column.key == u"knownSinceAntiquity" && value.toBool());
            else if (!value.isNull())
                throw unreadable(place + QStringLiteral(", ") + column.key, QStringLiteral("neither a value nor null"));
        }
        // Both hashes take the position the element is about to get. A repeated symbol or cell
        // replaces the earlier entry, so the lookup finds the later element.
        out.bySymbol_.insert(e.symbol, int(out.elements_.size()));
        out.byCell_.insert(e.cell, int(out.elements_.size()));
        out.elements_ << e;
    }
    return out;
}

// A linear search by key, in which the first matching column wins.
std::optional<PropertyColumn> ElementProperties::column(const QString& key) const
{
    for (const PropertyColumn& c : columns_) {
        if (c.key == key)
            return c;
    }
    return std::nullopt;
}

const ElementValues* ElementProperties::element(int z) const
{
    // Returns nullptr for z outside 1..the element count; since fromJson made z equal to position
    // + 1, index z - 1 holds element z.
    return z >= 1 && z <= elements_.size() ? &elements_.at(z - 1) : nullptr;
}

const ElementValues* ElementProperties::withSymbol(const QString& symbol) const
{
    const auto at = bySymbol_.constFind(symbol);
    return at == bySymbol_.constEnd() ? nullptr : &elements_.at(*at);
}

const ElementValues* ElementProperties::atCell(int cell) const
{
    const auto at = byCell_.constFind(cell);
    return at == byCell_.constEnd() ? nullptr : &elements_.at(*at);
}

} // namespace tabulo::authoring
