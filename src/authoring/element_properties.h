#pragma once

// The elements' properties that trend tables colour the cells by: data/element-properties.json,
// compiled into this library. A value that the sources do not have is missing, never guessed.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace tabulo::authoring {

// One column of the file: its key, and its name, unit and source in English ("Covalent radius", "pm").
struct PropertyColumn {
    QString key;
    QString name;
    QString unit; // empty for a pure number or a category
    QString source;
};

struct ElementValues {
    int z = 0;
    QString symbol; // "Fe"
    QString name; // "Iron"
    int cell = 0; // its cell in the bundled table's layout
    QHash<QString, double> numbers; // by key; a key that is missing has no value
    QHash<QString, QString> words; // block ("d") and metallicity ("metal"); missing: unknown
    bool knownSinceAntiquity = false;

    std::optional<double> number(const QString& key) const;
    QString word(const QString& key) const; // empty when unknown
    // "26 Fe Iron", as the bundled table's quick infos begin.
    QString title() const;
};

class ElementProperties {
public:
    // The properties compiled into the library, read once.
    static const ElementProperties& bundled();
    // Reads the file's JSON. Throws SourceFailure naming the element and the key that cannot be read.
    static ElementProperties fromJson(const QByteArray& text);

    const QList<PropertyColumn>& columns() const { return columns_; }
    std::optional<PropertyColumn> column(const QString& key) const;
    const QList<ElementValues>& elements() const { return elements_; } // by atomic number, 1 first

    const ElementValues* element(int z) const; // nothing outside 1..118
    const ElementValues* withSymbol(const QString& symbol) const; // exact, case and all
    const ElementValues* atCell(int cell) const; // the element at that place in the bundled table

private:
    QList<PropertyColumn> columns_;
    QList<ElementValues> elements_;
    QHash<QString, int> bySymbol_; // index into elements_
    QHash<int, int> byCell_;
};

} // namespace tabulo::authoring
