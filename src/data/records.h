#pragma once

#include "tagged_value.h"
#include "types.h"
#include "ui_text.h"

#include <QString>
#include <array>

namespace tabulo {

inline constexpr int kCellCount = 216;
inline constexpr int kPropertyRows = 8;

// The eight property topics, in row order, in English: the CSV source's column names and the rows'
// tags. The windows show them in the user's language: propertyTopic().
inline const std::array<QString, kPropertyRows> kPropertyTopics {
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Atomic Number / Name")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Relative Atomic Mass")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Melt / Boil (Freeze)")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Shell / Orbital")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Specific Gravity")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Discoverer, Year")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Isotopes")),
    QStringLiteral(QT_TRANSLATE_NOOP("PropertyTopic", "Additional Comments")),
};

// The topic of property row `row` (1 to 8) in the user's language.
inline QString propertyTopic(int row)
{
    return uiText("PropertyTopic", kPropertyTopics.at(static_cast<std::size_t>(row - 1)));
}

// One cell of the grid, fields in file order.
struct ElementRecord {
    Int16 Hidden = 0; // -1 hides and disables the cell; any other value shows it
    TaggedValue Symbol; // the caption
    Int32 ForeColor = 0;
    Int32 BackColor = 0;
    QString QuickInfo;
    Int16 HideProperties = 0; // -1 hide the properties window, 0 show it, other: leave it
    IndexedArray<QString, 1, kPropertyRows> Data;

    friend bool operator==(const ElementRecord&, const ElementRecord&) = default;
};

struct FileInfoRecord {
    QString AuthorName;
    QString CreatedOn;
    Int16 ExtraNumber = 0;
    QString ExtraText;

    friend bool operator==(const FileInfoRecord&, const FileInfoRecord&) = default;
};

} // namespace tabulo
