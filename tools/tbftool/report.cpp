/*
 * Turns a CheckReport into the text the check command prints, and maps its verdict to an exit
 * code. For a file that loads, formatReport writes one summary line and then a line per finding
 * through formatWarning. It ends with a count of the findings that are not notes. For a refusal it
 * writes the message, then either formatRefusal's block or a line saying the place was not found.
 * whatIsWrong builds each warning kind's sentence from the finding's fields; a refusal falls back
 * to the finding's own message.
 */
#include "report.h"

#include "contrast.h"
#include "grid_geometry.h"
#include "json_text.h"
#include "table_source.h"
#include "tbf_format.h"

#include <QCoreApplication>
#include <algorithm>

namespace tabulo::tool {

using namespace authoring;

namespace {

    // A record with a cell gets its number and place; otherwise record 1 is called the header, and
    // any other record up to 3 is called file information.
    QString formatRefusal(const Finding& f)
    {
        QString record = QString::number(f.record);
        if (f.cell > 0)
            record += QCoreApplication::translate("tbftool", " (cell %1; %2)").arg(f.cell).arg(placeName(f.cell));
        else if (f.record == 1)
            record += QCoreApplication::translate("tbftool", " (the header)");
        else if (f.record <= 3)
            record += QCoreApplication::translate("tbftool", " (file information)");
        // Four indented lines, each ending in a newline, placed under the refused line.
        return QCoreApplication::translate("tbftool", "  record: %1\n  field:  %2\n  offset: %3\n  found:  %4\n")
            .arg(record, f.field, QString::number(f.offset), f.message);
    }

    // What a check found, in the file's terms. The texts keep the checks' own translation context.
    QString whatIsWrong(const Finding& f)
    {
        // Refusal breaks out to the finding's own message; every other kind returns its own text.
        switch (f.kind) {
        case FindingKind::Refusal:
            break;
        case FindingKind::LowContrast:
            // The ratio keeps two decimals, so 3.14159 shows as "3.14".
            return QCoreApplication::translate("tabulo::authoring", "text %1 on %2 contrasts %3 : 1, less than %4 : 1")
                .arg(QString::fromLatin1(json::color(f.foreColor)), QString::fromLatin1(json::color(f.backColor)))
                .arg(f.ratio, 0, 'f', 2)
                .arg(kMinimumContrast);
        case FindingKind::ForeignCharacter:
            // The code point in uppercase hexadecimal, padded to four digits: 0x41 becomes
            // "U+0041", 0x20ac "U+20AC".
            return QCoreApplication::translate("tabulo::authoring", "holds U+%1, a character Windows-1252 has none for")
                .arg(QString::number(f.character, 16).toUpper().rightJustified(4, u'0'));
        case FindingKind::EmptyQuickInfo:
            return QCoreApplication::translate("tabulo::authoring", "visible, but its quick info is empty");
        case FindingKind::EmptyCell:
            return QCoreApplication::translate(
                "tabulo::authoring", "visible, but its caption, quick info and eight texts are all empty");
        case FindingKind::HiddenWithTexts:
            return QCoreApplication::translate("tabulo::authoring", "hidden, but still holds a quick info or texts");
        case FindingKind::SameCaption:
            // Only the first other cell is named; an empty list gives value(0)'s default of 0.
            return QCoreApplication::translate("tabulo::authoring", "shows the same symbol as cell %1")
                .arg(f.cells.value(0));
        case FindingKind::NearlyFull:
            // The remaining count is kRecordLength minus bytesUsed, and the plural follows
            // kRecordLength.
            return QCoreApplication::translate("tabulo::authoring",
                "the record is nearly full: %1 of its %n bytes used, %2 left", nullptr, kRecordLength)
                .arg(f.bytesUsed)
                .arg(kRecordLength - f.bytesUsed);
        }
        return f.message;
    }

    QString formatWarning(const Finding& f)
    {
        // A cell is named by its number, record and place; a finding with no cell is named by its
        // record and field.
        QString name = f.cell > 0
            ? QCoreApplication::translate("tbftool", "cell %1 (record %2; %3)")
                  .arg(f.cell)
                  .arg(f.record)
                  .arg(placeName(f.cell))
            : QCoreApplication::translate("tbftool", "record %1 (file information), %2").arg(f.record).arg(f.field);
        if (!f.caption.isEmpty())
            name += QStringLiteral(" ") + QString::fromUtf8(json::string(f.caption));
        // Notes and warnings share one layout and differ only in their prefix.
        return f.note ? QCoreApplication::translate("tbftool", "note: %1: %2\n").arg(name, whatIsWrong(f))
                      : QCoreApplication::translate("tbftool", "warning: %1: %2\n").arg(name, whatIsWrong(f));
    }

} // namespace

ExitCode exitCodeOf(Verdict verdict)
{
    // Refused breaks out to ExitFormatFailure, as does any value the switch does not name.
    switch (verdict) {
    case Verdict::Loads:
        return ExitOk;
    case Verdict::WrongHeader:
        return ExitWrongHeader;
    case Verdict::Refused:
        break;
    }
    return ExitFormatFailure;
}

QString formatReport(const QString& path, const CheckReport& report)
{
    QString out;
    if (report.verdict == Verdict::Loads) {
        // The plural follows kCellCount, the total, while visibleCells fills the first number.
        out += QCoreApplication::translate(
            "tbftool", "%1: loads; %2 of %n cells visible; by-line \"%3\"\n", nullptr, kCellCount)
                   .arg(path, QString::number(report.visibleCells), report.byLine);
        for (const Finding& warning : report.warnings)
            out += formatWarning(warning);
        // Notes are printed like warnings but not counted, and the count line appears only when
        // some finding is not a note: five findings, two of them notes, print "3 warnings".
        const auto notes
            = std::count_if(report.warnings.cbegin(), report.warnings.cend(), [](const Finding& f) { return f.note; });
        if (report.warnings.size() > notes)
            out += QCoreApplication::translate(
                "tbftool", "%1: %n warnings\n", nullptr, int(report.warnings.size() - notes))
                       .arg(path);
        return out;
    }
    out += QCoreApplication::translate("tbftool", "%1: refused: \"%2\"\n").arg(path, report.message);
    // With no refusal place, as when the second check could not read the file, a fixed line says
    // it could not be found.
    if (report.refusal)
        out += formatRefusal(*report.refusal);
    else
        out += QCoreApplication::translate(
            "tbftool", "  the place could not be found: the file may have changed, or the device failed to read it\n");
    return out;
}

} // namespace tabulo::tool
