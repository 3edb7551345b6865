#include "dump.h"

#include "check.h"
#include "grid_geometry.h"
#include "json_text.h"
#include "stored_color.h"
#include "table_source.h"
#include "tbf_format.h"

#include <QLocale>

namespace tabulo::tool {

using namespace authoring;

namespace {

    QString quoted(const QString& text) { return QString::fromUtf8(json::string(text)); }

    QString colorText(Int32 value)
    {
        const QString hex = QString::fromLatin1(json::color(value));
        try {
            const CellColor c = decodeColor(value);
            if (c.kind == CellColor::Kind::System) {
                const QString& name = kSystemColorNames.at(static_cast<std::size_t>(c.systemIndex));
                return QStringLiteral("%1 (system colour %2%3)")
                    .arg(hex)
                    .arg(c.systemIndex)
                    .arg(name.isEmpty() ? QString() : QStringLiteral(", ") + name);
            }
            return QStringLiteral("%1 (red %2, green %3, blue %4)").arg(hex).arg(c.red).arg(c.green).arg(c.blue);
        } catch (const DisplayFailure&) {
            return QStringLiteral("%1 (refused by the cells: neither RGB nor a system colour)").arg(hex);
        }
    }

    QString hiddenText(Int16 hidden)
    {
        return hidden == True ? QStringLiteral("-1 (hidden)") : QStringLiteral("%1 (visible)").arg(hidden);
    }

    QString hidePropertiesText(Int16 k)
    {
        if (k == True)
            return QStringLiteral("-1 (hides the properties window)");
        if (k == 0)
            return QStringLiteral("0 (shows the properties window)");
        return QStringLiteral("%1 (leaves the properties window as it is)").arg(k);
    }

    QString captionText(const TaggedValue& symbol)
    {
        try {
            return quoted(symbol.toText());
        } catch (const Failure& failure) {
            return QStringLiteral("none: ") + failure.message();
        }
    }

    QString unreadable(const FormatFailure& f)
    {
        return QStringLiteral("  cannot be read: %1 at byte %2: %3\n").arg(f.field).arg(f.offset).arg(f.found);
    }

} // namespace

QString dumpText(const QString& path, const QByteArray& bytes, bool& failed)
{
    failed = false;
    const TbfImage image(bytes);
    QString out;
    out += QStringLiteral("%1: %2 bytes").arg(path).arg(bytes.size());
    if (bytes.size() < kFileLength)
        out += QStringLiteral(" (shorter than the %1 of a complete file; the rest reads as zeros)").arg(kFileLength);
    else
        out += QStringLiteral(" (the %1 records a file holds; anything after them is never read)").arg(kRecordCount);
    out += u'\n';

    out += QStringLiteral("\nRecord 1, header\n");
    try {
        const TaggedValue header = image.readHeader();
        out += QStringLiteral("  %1\n").arg(describeValue(header));
        const bool good = header.type() == VarType::String && header.textPayload() == kHeaderText;
        out += good ? QStringLiteral("  the TBF 1.0 header\n") : QStringLiteral("  NOT the TBF 1.0 header\n");
    } catch (const FormatFailure& f) {
        failed = true;
        out += unreadable(f);
    }

    for (int record = 2; record <= 3; ++record) {
        out += QStringLiteral("\nRecord %1, file information%2\n")
                   .arg(record)
                   .arg(record == 3 ? QStringLiteral(" (the values the viewer keeps)") : QString());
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

    for (int cell = 1; cell <= kCellCount; ++cell) {
        const int record = recordOfCell(cell);
        out += QStringLiteral("\nCell %1, record %2, %3\n").arg(cell).arg(record).arg(placeName(cell));
        try {
            const ElementRecord r = image.readElement(record);
            out += QStringLiteral("  Hidden          %1\n").arg(hiddenText(r.Hidden));
            out += QStringLiteral("  Symbol          %1, caption %2\n")
                       .arg(describeValue(r.Symbol), captionText(r.Symbol));
            out += QStringLiteral("  ForeColor       %1\n").arg(colorText(r.ForeColor));
            out += QStringLiteral("  BackColor       %1\n").arg(colorText(r.BackColor));
            out += QStringLiteral("  QuickInfo       %1\n").arg(quoted(r.QuickInfo));
            out += QStringLiteral("  HideProperties  %1\n").arg(hidePropertiesText(r.HideProperties));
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
    return out;
}

} // namespace tabulo::tool
