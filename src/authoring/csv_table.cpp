/*
 * Builds the CSV table's column headers once and names its rows, for both the CSV writer and
 * reader. csvColumns fixes the column order: the fixed cell columns, one column per property
 * topic, then the four file-information columns. The csv helpers turn a record number into three
 * texts: the Cell column's text, the Place column's text and a description used in messages. They
 * split records into the header (record 1), the file-information records below
 * kFirstElementRecord, and cells numbered from 1.
 */
#include "csv_table.h"

#include "csv_source.h"
#include "grid_geometry.h"

#include <QCoreApplication>

namespace tabulo::authoring {

const QStringList& csvColumns()
{
    // The lambda runs on the first call and its result is kept in a function-local static, so
    // every caller gets the same list. columnHeader indexes this list by Column value, so it must
    // stay in the Column enum's order.
    static const QStringList columns = [] {
        QStringList names { QStringLiteral("Cell"), QStringLiteral("Place"), QStringLiteral("Symbol"),
            QStringLiteral("Symbol type"), QStringLiteral("Hidden"), QStringLiteral("ForeColor"),
            QStringLiteral("BackColor"), QStringLiteral("QuickInfo"), QStringLiteral("HideProperties") };
        // One header per property topic fills the data columns that follow HideProperties.
        for (const QString& topic : kPropertyTopics)
            names << topic;
        names << QStringLiteral("AuthorName") << QStringLiteral("CreatedOn") << QStringLiteral("ExtraNumber")
              << QStringLiteral("ExtraText");
        return names;
    }();
    return columns;
}

namespace csv {

    QString headerRowName() { return QStringLiteral("header"); }
    QString infoRowName(int record) { return QStringLiteral("file info %1").arg(record); }

    QString lineText(int line) { return QCoreApplication::translate("CsvSource", "line %1").arg(line); }

    QString columnHeader(int column) { return csvColumns().at(column); }

    // Each name is wrapped in double quotes with no escaping inside, and the names are joined with
    // comma-space; an empty list gives an empty string.
    QString columnList(const QStringList& names)
    {
        QStringList quoted;
        for (const QString& name : names)
            quoted << u'"' + name + u'"';
        return quoted.join(QStringLiteral(", "));
    }

    QString rowName(int record)
    {
        if (record == 1)
            return headerRowName();
        // Records after the header and before the first element record are file-information rows.
        if (record < kFirstElementRecord)
            return infoRowName(record);
        // Cell rows are numbered from 1: record kFirstElementRecord gives "1", the next record
        // gives "2".
        return QString::number(record - kFirstElementRecord + 1);
    }

    QString rowPlace(int record)
    {
        return record < kFirstElementRecord ? QStringLiteral("record %1").arg(record)
                                            : placeNameInFiles(record - kFirstElementRecord + 1);
    }

    QString rowDescription(int record)
    {
        if (record >= kFirstElementRecord)
            return cellPlace(record - kFirstElementRecord + 1);
        // Only the header and file-information rows reach this line, so record 1 gives "header
        // (record 1)".
        return QCoreApplication::translate("CsvSource", "%1 (record %2)").arg(rowName(record)).arg(record);
    }

} // namespace csv

} // namespace tabulo::authoring
