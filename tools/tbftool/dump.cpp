/*
 * Produces a readable text dump of a TBF file's bytes. TbfImage reads the header, the two
 * file-information records and then each cell's element record in turn. Each record is read in its
 * own try, so one that throws FormatFailure is reported in place with its field, offset and what
 * was found, and the dump goes on. That sets `failed`. The helpers in the anonymous namespace turn
 * colours, the hidden flag, the properties-window flag and captions into words, all translated in
 * the "TbftoolDump" context.
 */
#include "dump.h"

#include "check.h"
#include "grid_geometry.h"
#include "json_text.h"
#include "stored_color.h"
#include "table_source.h"
#include "tbf_format.h"

#include <QCoreApplication>
#include <QLocale>

namespace tabulo::tool {

using namespace authoring;

namespace {

    // Shows a text as json::string writes it, the same form the JSON source uses, so an empty text
    // still shows as a pair of quotes.
    QString quoted(const QString& text) { return QString::fromUtf8(json::string(text)); }

    // The hex form always comes first. decodeColor then sorts the value into a system colour or an
    // RGB colour. A value it refuses with DisplayFailure keeps only the hex form, with a note.
    QString colorText(Int32 value)
    {
        const QString hex = QString::fromLatin1(json::color(value));
        try {
            const CellColor c = decodeColor(value);
            if (c.kind == CellColor::Kind::System) {
                // The system index picks the stored name from kSystemColorNames. A colour whose
                // stored name is empty is shown by its index alone.
                const QString& name = kSystemColorNames.at(static_cast<std::size_t>(c.systemIndex)).stored;
                if (name.isEmpty())
                    return QCoreApplication::translate("TbftoolDump", "%1 (system colour %2)")
                        .arg(hex)
                        .arg(c.systemIndex);
                return QCoreApplication::translate("TbftoolDump", "%1 (system colour %2, %3)")
                    .arg(hex)
                    .arg(c.systemIndex)
                    .arg(name);
            }
            return QCoreApplication::translate("TbftoolDump", "%1 (red %2, green %3, blue %4)")
                .arg(hex)
                .arg(c.red)
                .arg(c.green)
                .arg(c.blue);
        } catch (const DisplayFailure&) {
            return QCoreApplication::translate(
                "TbftoolDump", "%1 (refused by the cells: neither RGB nor a system colour)")
                .arg(hex);
        }
    }

    QString hiddenText(Int16 hidden)
    {
        // Only a value equal to True reads as hidden. 0 or any other number reads as visible, and
        // the raw number is always printed beside the word.
        return (hidden == True ? QCoreApplication::translate("TbftoolDump", "%1 (hidden)")
                               : QCoreApplication::translate("TbftoolDump", "%1 (visible)"))
            .arg(hidden);
    }

    QString hidePropertiesText(Int16 k)
    {
        // Three cases: True hides the window, 0 shows it, and any other value leaves it as it is.
        // So a stray 5 prints "5 (leaves the properties window as it is)".
        if (k == True)
            return QCoreApplication::translate("TbftoolDump", "%1 (hides the properties window)").arg(k);
        if (k == 0)
            return QCoreApplication::translate("TbftoolDump", "%1 (shows the properties window)").arg(k);
        return QCoreApplication::translate("TbftoolDump", "%1 (leaves the properties window as it is)").arg(k);
    }

    QString captionText(const TaggedValue& symbol)
    {
        // A Symbol whose toText() throws Failure has no caption. The failure's message is shown in
        // its place, and the rest of the record's dump is not cut short.
        try {
            return quoted(symbol.toText());
        } catch (const Failure& failure) {
            return QCoreApplication::translate("TbftoolDump", "none: %1").arg(failure.message());
        }
    }

    QString unreadable(const FormatFailure& f)
    {
        // Indented like the field lines, so the failure sits under its record's heading.
        return QStringLiteral("  ")
            + QCoreApplication::translate("TbftoolDump", "cannot be read: %1 at byte %2: %3")
                  .arg(f.field)
                  .arg(f.offset)
                  .arg(f.found)
            + u'\n';
    }

} // namespace

QString dumpText(const QString& path, const QByteArray& bytes, bool& failed)
{
    // Cleared first so that a caller's earlier value never survives. Only the catch blocks below
    // set it.
    failed = false;
    const TbfImage image(bytes);
    QString out;
    // %n picks the plural form from the byte count, then %1 takes the path.
    out += QCoreApplication::translate("TbftoolDump", "%1: %n bytes", nullptr, int(bytes.size())).arg(path);
    // Only the first kFileLength bytes are read. A shorter file gets a note on its missing tail; a
    // longer one gets a note that its excess is ignored.
    if (bytes.size() < kFileLength)
        out += u' '
            + QCoreApplication::translate(
                "TbftoolDump", "(shorter than the %1 of a complete file; the rest reads as zeros)")
                  .arg(kFileLength);
    else
        out += u' '
            + QCoreApplication::translate("TbftoolDump",
                "(the %n records a file holds; anything after them is never read)", nullptr, kRecordCount);
    out += u'\n';

    out += u'\n' + QCoreApplication::translate("TbftoolDump", "Record 1, header") + u'\n';
    // Each record has its own try, so a FormatFailure here does not stop records 2 and 3 or the
    // cells from being dumped.
    try {
        const TaggedValue header = image.readHeader();
        out += QStringLiteral("  %1\n").arg(describeValue(header));
        // Both the type and the text must match. A String with other text, or the right text
        // stored as another type, prints NOT.
        const bool good = header.type() == VarType::String && header.textPayload() == kHeaderText;
        out += QStringLiteral("  ")
            + (good ? QCoreApplication::translate("TbftoolDump", "the TBF 1.0 header")
                    : QCoreApplication::translate("TbftoolDump", "NOT the TBF 1.0 header"))
            + u'\n';
    } catch (const FormatFailure& f) {
        failed = true;
        out += unreadable(f);
    }

    // Records 2 and 3 share one layout. Only record 3's heading adds that these are the values the
    // viewer keeps.
    for (int record = 2; record <= 3; ++record) {
        out += u'\n'
            + (record == 3 ? QCoreApplication::translate(
                   "TbftoolDump", "Record %1, file information (the values the viewer keeps)")
                           : QCoreApplication::translate("TbftoolDump", "Record %1, file information"))
                  .arg(record)
            + u'\n';
        try {
            const FileInfoRecord info = image.readFileInfo(record);
            out += QStringLiteral("  AuthorName      %1\n").arg(quoted(info.AuthorName));
            out += QStringLiteral("  CreatedOn       %1\n").arg(quoted(info.CreatedOn));
            out += QStringLiteral("  ExtraNumber     %1\n").arg(info.ExtraNumber);
            out += QStringLiteral("  ExtraText       %1\n").arg(quoted(info.ExtraText));
        } catch (const FormatFailure& f) {
            failed = true;
            out += unreadable(f);
        }
    }

    // Cells run from 1 to kCellCount, and recordOfCell maps each to its record. The heading shows
    // the cell number, record number and place together.
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const int record = recordOfCell(cell);
        out += u'\n'
            + QCoreApplication::translate("TbftoolDump", "Cell %1, record %2, %3")
                  .arg(cell)
                  .arg(record)
                  .arg(placeName(cell))
            + u'\n';
        try {
            const ElementRecord r = image.readElement(record);
            out += QStringLiteral("  Hidden          %1\n").arg(hiddenText(r.Hidden));
            out += QStringLiteral("  Symbol          %1\n")
                       .arg(QCoreApplication::translate("TbftoolDump", "%1, caption %2")
                                .arg(describeValue(r.Symbol), captionText(r.Symbol)));
            out += QStringLiteral("  ForeColor       %1\n").arg(colorText(r.ForeColor));
            out += QStringLiteral("  BackColor       %1\n").arg(colorText(r.BackColor));
            out += QStringLiteral("  QuickInfo       %1\n").arg(quoted(r.QuickInfo));
            out += QStringLiteral("  HideProperties  %1\n").arg(hidePropertiesText(r.HideProperties));
            // One line per property row, with its topic name in brackets as the properties window
            // labels it.
            for (int row = 1; row <= kPropertyRows; ++row)
                out += QStringLiteral("  Data(%1)         %2  [%3]\n")
                           .arg(row)
                           .arg(quoted(r.Data(row)))
                           .arg(topicName(row));
        } catch (const FormatFailure& f) {
            failed = true;
            out += unreadable(f);
        }
    }
    // The text is returned even when records failed; `failed` is what tells the caller.
    return out;
}

} // namespace tabulo::tool
