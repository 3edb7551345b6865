/*
 * Builds what New can start from: the gallery of ready tables found on disk, two tables derived in
 * memory, and the author and date for a new table's by-line. The gallery is found by
 * galleryCandidates, narrowed to one folder by galleryFolder and listed with titles by
 * galleryTables. The derived tables and the by-line share one test, storable: whether text
 * converts to the table file's Windows-1252.
 */
#include "table_starts.h"

#include "grid_geometry.h"
#include "mod_elements.h"
#include "tbf_format.h"
#include "win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tabulo::editor {

namespace {
    // The last grid row of the main table; the gap, the two f-block rows and the colour key follow.
    constexpr int kLastMainRow = 7;

    // A cell counts as shown unless all bits of Hidden are set, since only then is its complement
    // zero.
    bool shown(const ElementRecord& r) { return static_cast<Int16>(~r.Hidden) != 0; }

    // The element's name from its first text, "26 / Iron"; empty for a cell that is no element.
    QString elementName(const ElementRecord& r)
    {
        // One to three digits, a slash and the rest as the name, spaces trimmed: "  26 / Iron "
        // gives "Iron", "118/Og" gives "Og"; "Iron" alone gives nothing.
        static const QRegularExpression numberAndName(QStringLiteral("^\\s*(\\d{1,3})\\s*/\\s*(\\S.*?)\\s*$"));
        const QRegularExpressionMatch m = numberAndName.match(r.Data(1));
        return m.hasMatch() ? m.captured(2) : QString();
    }

    ElementRecord hiddenCell(Int32 text, Int32 back)
    {
        ElementRecord r = resetCell();
        r.Hidden = True;
        r.ForeColor = text;
        r.BackColor = back;
        return r;
    }

    bool storable(const QString& text) { return toWindows1252(text).has_value(); }

    const QString kGalleryPath = QStringLiteral("tabuloscope/tables");

    struct GalleryTitle {
        const char* file; // without ".tbf", as data/CMakeLists.txt names it
        const char* title;
    };
    constexpr GalleryTitle kGalleryTitles[] = {
        { "electronegativity", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Electronegativity") },
        { "covalent-radius", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Covalent radius") },
        { "ionisation-energy", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "First ionisation energy") },
        { "density", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Density") },
        { "melting-point", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Melting point") },
        { "state-at-25C", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "State at 25 °C: solid, liquid or gas") },
        { "blocks", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Blocks: s, p, d and f") },
        { "metals", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Metals, metalloids and nonmetals") },
        { "discovery", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Discovery by era") },
        { "worksheet", QT_TRANSLATE_NOOP("tabulo::editor::Gallery", "Worksheet: white cells and a key to colour in") },
    };
} // namespace

QStringList galleryCandidates(const QString& programFolder)
{
    const QDir program(programFolder);
    // The list order is the search order: tables/ beside the program, the share folder under its
    // prefix, then each desktop data folder in Qt's order.
    QStringList out { program.filePath(QStringLiteral("tables")),
        program.filePath(QStringLiteral("../share/") + kGalleryPath) };
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        out << QDir(data).filePath(kGalleryPath);
    return out;
}

QString galleryFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        const QDir dir(folder);
        // A folder that exists but holds no .tbf file is passed over, so an empty folder does not
        // hide a later one; the canonical path also resolves the ../share step.
        if (dir.exists() && !dir.entryList({ QStringLiteral("*.tbf") }, QDir::Files).isEmpty())
            return dir.canonicalPath();
    }
    return {};
}

QList<GalleryTable> galleryTables(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QList<GalleryTable> known;
    QList<GalleryTable> others;
    const QDir dir(folder);
    // Unreadable files are left out, so a known table that cannot be read gets no entry;
    // QDir::Name sorts the rest.
    QStringList files = dir.entryList({ QStringLiteral("*.tbf") }, QDir::Files | QDir::Readable, QDir::Name);
    for (const GalleryTitle& t : kGalleryTitles) {
        const QString file = QLatin1String(t.file) + QStringLiteral(".tbf");
        // removeOne takes a known file out of the list, so it is not listed a second time among
        // the others.
        if (files.removeOne(file))
            known << GalleryTable { dir.filePath(file),
                QCoreApplication::translate("tabulo::editor::Gallery", t.title) };
    }
    for (const QString& file : files)
        others << GalleryTable { dir.filePath(file), QFileInfo(file).completeBaseName() };
    return known + others;
}

TableSource symbolsOnlyTable(const TableSource& periodic)
{
    TableSource table = periodic;
    table.info = {};
    for (int i = 1; i <= kCellCount; ++i) {
        ElementRecord& r = table.cells(i);
        if (!shown(r))
            continue;
        const QString name = elementName(r);
        if (!name.isEmpty()) {
            // A reset cell drops the eight texts and every other field; only the symbol, the name
            // as quick info and the two colours are set on it.
            ElementRecord symbol = resetCell();
            symbol.Symbol = r.Symbol;
            symbol.QuickInfo = name;
            symbol.ForeColor = kSymbolsOnlyText;
            symbol.BackColor = kSymbolsOnlyBack;
            r = symbol;
        } else if (placeOfCell(i).row <= kLastMainRow) {
            // The group numbers stay as they are; a marker takes the elements' colours, as the row of
            // elements it stands for now has.
            if (placeOfCell(i).row > 0) {
                r.ForeColor = kSymbolsOnlyText;
                r.BackColor = kSymbolsOnlyBack;
            }
        } else {
            // Drawn as the table's other hidden cells are, on the window's grey.
            r = hiddenCell(kSymbolsOnlyText, resetCell().BackColor);
            // The colour key's symbol payload goes as well, so nothing of it remains behind the
            // hidden cell.
            table.symbolPayload(i).clear();
        }
    }
    return table;
}

TableSource hiddenTable()
{
    TableSource table;
    table.header.value = TaggedValue::text(kHeaderText);
    for (int i = 1; i <= kCellCount; ++i)
        table.cells(i) = hiddenCell(kBlankText, kBlankBack);
    return table;
}

QString writtenDate(QDate date, const QLocale& locale)
{
    // The weekday, with the comma and the space that join it to the rest: "dddd, d MMMM yyyy".
    static const QRegularExpression weekday(QStringLiteral("[,\\s]*(?<!d)dddd(?!d)[,.]?\\s*"));
    QString format = locale.dateFormat(QLocale::LongFormat);
    const qsizetype at = format.indexOf(weekday);
    // The weekday goes with its joining comma and spaces: "dddd, d MMMM yyyy" loses "dddd, " at
    // the start; a match further in becomes one space so the parts around it stay apart.
    format.replace(weekday, at == 0 ? QString() : QStringLiteral(" "));
    const QString words = locale.toString(date, format.trimmed());
    if (storable(words))
        return words;
    // Fallbacks when the words hold a letter Windows-1252 lacks: the short form, then the ISO
    // form.
    const QString digits = locale.toString(date, QLocale::ShortFormat);
    return storable(digits) ? digits : date.toString(Qt::ISODate);
}

QString storableAuthor(const QString& name, const QString& login)
{
    if (storable(name))
        return name;
    // Each letter the file cannot hold, without its accents; the others as they are.
    QString plain;
    for (const QChar c : name.normalized(QString::NormalizationForm_C)) {
        if (storable(QString(c))) {
            plain += c;
            continue;
        }
        // Decomposing splits a letter into its base and combining marks; dropping the marks turns
        // "ő" into "o". A base that is still not storable makes the check below fail, and the
        // login is tried.
        QString bare = QString(c).normalized(QString::NormalizationForm_D);
        bare.removeIf([](QChar part) { return part.category() == QChar::Mark_NonSpacing; });
        plain += bare;
    }
    if (storable(plain))
        return plain;
    return storable(login) ? login : QString();
}

FileInfoRecord newByLine(FileInfoRecord start, const QString& author, QDate today, const QLocale& locale)
{
    start.AuthorName = author;
    start.CreatedOn = writtenDate(today, locale);
    return start;
}

} // namespace tabulo::editor
