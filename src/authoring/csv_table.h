#pragma once

// The CSV table's columns and rows as its reader and its writer both name them (csv_source.h is the
// form itself). Private to the authoring library.

#include "table_source.h"

#include <QString>
#include <QStringList>

namespace tabulo::authoring::csv {

enum Column : int {
    CellColumn,
    PlaceColumn,
    SymbolColumn,
    SymbolTypeColumn,
    HiddenColumn,
    ForeColorColumn,
    BackColorColumn,
    QuickInfoColumn,
    HidePropertiesColumn,
    FirstDataColumn, // Data(1); Data(8) is FirstDataColumn + 7, headed by the topic names
    AuthorNameColumn = FirstDataColumn + kPropertyRows,
    CreatedOnColumn,
    ExtraNumberColumn,
    ExtraTextColumn,
    ColumnCount
};

// The Cell column's text for the header's row and for a file-information row ("file info 2").
QString headerRowName();
QString infoRowName(int record);

QString lineText(int line); // "line 12"
QString columnHeader(int column);

// "\"Cell\", \"Place\", ...": quoted, since a name such as "Discoverer, Year" holds the separator.
QString columnList(const QStringList& names);

// The Cell column's text for a record's row.
QString rowName(int record);
// The Place column's text for a record's row.
QString rowPlace(int record);
// "cell 26 (record 29)", "file info 2 (record 2)", "header (record 1)"
QString rowDescription(int record);

} // namespace tabulo::authoring::csv
