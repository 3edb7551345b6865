#pragma once

#include "tagged_value.h"
#include "types.h"

#include <QString>
#include <array>

namespace tabulo {

inline constexpr int kCellCount = 216;
inline constexpr int kPropertyRows = 8;

// The eight property topics, in row order: the tags of the properties window's rows.
inline const std::array<QString, kPropertyRows> kPropertyTopics {
    QStringLiteral("Atomic Number / Name"),
    QStringLiteral("Relative Atomic Mass"),
    QStringLiteral("Melt / Boil (Freeze)"),
    QStringLiteral("Shell / Orbital"),
    QStringLiteral("Specific Gravity"),
    QStringLiteral("Discoverer, Year"),
    QStringLiteral("Isotopes"),
    QStringLiteral("Additional Comments"),
};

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
