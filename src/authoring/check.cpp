/*
 * Judges a data file the way the viewer would, then lists what is legal but worth a warning.
 * judgeFile runs ModElements, the viewer's own loader, against table and properties targets that
 * only record what they receive, and against CapturedBoxes, which keeps every message instead of
 * showing it. If the load is refused, the recorded cell, the last step or a fresh pass with
 * TbfImage places the refusal. checkFile goes on to checkTable only for a file that loads:
 * unwritable characters, nearly full records, hidden or empty cells, low contrast and captions
 * shown twice.
 */
#include "check.h"

#include "build_file.h"
#include "contrast.h"
#include "failure.h"
#include "json_text.h"
#include "mod_elements.h"
#include "stored_color.h"
#include "table_source.h"
#include "tbf_format.h"
#include "win1252.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>

namespace tabulo::authoring {

namespace {

    // The cells as the loader leaves them, refusing the colours a real cell refuses. It remembers the
    // last step it was given, so that a refusal raised before a step reaches it can be placed too.
    class CheckTable : public TableTargets {
    public:
        struct Cell {
            bool visible = true;
            QString caption;
        };

        void setCellEnabled(int index, bool) override { step(index, Step::Enabled); }
        void setCellVisible(int index, bool visible) override
        {
            cells(index).visible = visible;
            step(index, Step::Visible);
        }
        void setCellCaption(int index, const QString& caption) override
        {
            cells(index).caption = caption;
            step(index, Step::Caption);
        }
        void setCellDescription(int, const QString&) override { }
        void setCellBackColor(int index, Int32 color) override { takeColor(index, QStringLiteral("BackColor"), color); }
        void setCellForeColor(int index, Int32 color) override { takeColor(index, QStringLiteral("ForeColor"), color); }
        void setQuickInfo(const QString&) override { }

        // The last step that completed. A refusal thrown inside a step leaves lastStep at the step
        // before it, which is how judgeFile tells that the caption failed after Visible.
        enum class Step { None, Enabled, Visible, Caption, Color };
        // Called after ResetTable, so that the steps of the reset are never taken for the file's
        // own.
        void forget()
        {
            lastCell = 0;
            lastStep = Step::None;
            refusedCell = 0;
        }

        IndexedArray<Cell, 1, kCellCount> cells;
        int lastCell = 0;
        Step lastStep = Step::None;
        int refusedCell = 0;
        QString refusedField;
        QString refusedWhy;

    private:
        void step(int index, Step s)
        {
            lastCell = index;
            lastStep = s;
        }
        // decodeColor throws for a colour that a real cell would refuse. The cell, the field and
        // the reason are kept, then the failure is rethrown so the loader refuses the file as the
        // viewer would. Step::Color is recorded only for an accepted colour.
        void takeColor(int index, const QString& field, Int32 color)
        {
            try {
                decodeColor(color);
            } catch (const DisplayFailure& failure) {
                refusedCell = index;
                refusedField = field;
                refusedWhy = failure.message();
                throw;
            }
            step(index, Step::Color);
        }
    };

    class CheckProperties : public PropertiesTargets {
    public:
        void setDataTopicCaption(int, const QString&) override { }
        QString elementEntryTag(int row) override { return topicName(row); }
        void setElementEntryText(int, const QString&) override { }
        void setByLine(const QString& caption) override { byLine = caption; }
        void showWindow() override { }
        void hideWindow() override { }
        QString byLine;
    };

    // Offset -1: a warning points at a field, not at a byte of the file.
    Finding warning(FindingKind kind, int cell, const QString& caption, const QString& field)
    {
        Finding f { recordOfCell(cell), cell, field, {}, -1, caption };
        f.kind = kind;
        return f;
    }

    // The first character where the two texts differ is named. For the text "ABD" against "ABC", i
    // stops at 2 and the message reads "character 3 is 'D' where 'C' belongs". When one text is
    // the start of the other, their lengths are compared instead.
    QString headerFinding(const TaggedValue& header)
    {
        if (header.type() != VarType::String)
            return QCoreApplication::translate("tabulo::authoring", "%1, where a text holding the header belongs")
                .arg(describeValue(header));
        const QString text = header.textPayload();
        const QString& want = kHeaderText;
        qsizetype i = 0;
        while (i < text.size() && i < want.size() && text.at(i) == want.at(i))
            ++i;
        QString where;
        if (i < text.size() && i < want.size())
            where = QCoreApplication::translate("tabulo::authoring", "character %1 is '%2' where '%3' belongs")
                        .arg(i + 1)
                        .arg(text.at(i))
                        .arg(want.at(i));
        else
            where = QCoreApplication::translate(
                "tabulo::authoring", "it has %n characters, the header text %1", nullptr, int(text.size()))
                        .arg(want.size());
        return QCoreApplication::translate("tabulo::authoring", "the text %1: %2 (the header text is %3)")
            .arg(QString::fromUtf8(json::string(text)), where, QString::fromUtf8(json::string(want)));
    }

    // Hidden is Int16 and only -1 has every bit set, so only -1 hides. For example, Hidden = 1
    // gives ~1 = -2, which is nonzero, so the cell is shown.
    bool isShown(const ElementRecord& r) { return static_cast<Int16>(~r.Hidden) != 0; } // as the loader does

    // The five bytes Windows-1252 leaves undefined read as C1 control characters: no character of it.
    std::optional<char32_t> foreignCharacter(const QString& text)
    {
        // toUcs4 joins surrogate pairs, so a character outside the BMP is tested and reported
        // once. The first offending code point is returned.
        for (const char32_t u : text.toUcs4()) {
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
                continue; // ASCII and Latin-1 past the C1 block: Windows-1252 holds them as they are
            if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D
                || !toWindows1252(QString::fromUcs4(&u, 1)))
                return u;
        }
        return std::nullopt;
    }

    QString captionOf(const ElementRecord& r)
    {
        try {
            return r.Symbol.toText();
        } catch (const Failure&) {
            return {}; // a caption with no text form: the file is refused, not warned about
        }
    }

    // For example, a record whose bytes come to kRecordLength - 3 leaves 3. That is flagged when 3
    // <= kNearlyFullBytes. The finding is a note and carries the bytes used.
    void addRecordFill(QList<Finding>& out, int record, int cell, const QString& caption, const QByteArray& bytes)
    {
        const qsizetype left = kRecordLength - bytes.size();
        if (left <= kNearlyFullBytes) {
            Finding f { record, cell, QStringLiteral("QuickInfo"), {}, -1, caption, true, FindingKind::NearlyFull };
            f.bytesUsed = static_cast<int>(bytes.size());
            out << f;
        }
    }

} // namespace

// Records 2 up to kFirstElementRecord are the by-line records; the cells follow. When
// fileInfoRecord or cellRecord throws, the record cannot be written at all, and the catch drops
// only its fill finding.
QList<Finding> checkTable(const TableSource& table)
{
    QList<Finding> out;
    for (int record = 2; record < kFirstElementRecord; ++record) {
        const FileInfoRecord& info = table.infoRecord(record);
        const std::pair<QString, const QString*> texts[] = { { QStringLiteral("AuthorName"), &info.AuthorName },
            { QStringLiteral("CreatedOn"), &info.CreatedOn }, { QStringLiteral("ExtraText"), &info.ExtraText } };
        for (const auto& [field, text] : texts)
            if (const auto c = foreignCharacter(*text)) {
                Finding f { record, 0, field, {}, -1, {}, false, FindingKind::ForeignCharacter };
                f.character = *c;
                out << f;
            }
        try {
            addRecordFill(out, record, 0, {}, fileInfoRecord(record, info));
        } catch (const SourceFailure&) {
        }
    }

    // The first visible cell with a caption adds no finding; each later one does. If cells 3, 7
    // and 9 show one caption, cells 7 and 9 get SameCaption, and the loop at the end gives each of
    // them the list 3, 7, 9.
    QHash<QString, QList<int>> showing; // the visible cells that show each caption
    for (int i = 1; i <= kCellCount; ++i) {
        const ElementRecord& r = table.cells(i);
        const QString caption = captionOf(r);
        const auto add = [&](FindingKind kind, const QString& field) -> Finding& {
            out << warning(kind, i, caption, field);
            return out.last();
        };

        struct Text {
            QString field;
            const QString* text;
            int row = 0;
        };
        QList<Text> texts { { QStringLiteral("QuickInfo"), &r.QuickInfo } };
        // A text caption is checked first, like the other texts. It does not count towards
        // holdsTexts, so a cell with only a caption is not "holding texts".
        if (r.Symbol.type() == VarType::String)
            texts.prepend({ QStringLiteral("Symbol"), &caption });
        for (int row = 1; row <= kPropertyRows; ++row)
            texts << Text { dataName(row), &r.Data(row), row };
        bool holdsTexts = false;
        for (const Text& t : texts) {
            if (const auto c = foreignCharacter(*t.text)) {
                Finding& f = add(FindingKind::ForeignCharacter, t.field);
                f.character = *c;
                f.propertyRow = t.row;
            }
            holdsTexts = holdsTexts || (t.field != u"Symbol" && !t.text->isEmpty());
        }
        try {
            addRecordFill(out, recordOfCell(i), i, caption, cellRecord(i, r, table.symbolPayload(i)));
        } catch (const SourceFailure&) {
        }

        // A hidden cell is warned about only when it still carries texts. The continue keeps it
        // out of the empty, contrast and same-caption checks.
        if (!isShown(r)) {
            if (holdsTexts)
                add(FindingKind::HiddenWithTexts, QStringLiteral("Hidden"));
            continue;
        }
        // A visible cell with no caption is an EmptyCell only when it has no other text either.
        // Either way, the checks below need a caption.
        if (caption.isEmpty()) {
            if (!holdsTexts)
                add(FindingKind::EmptyCell, QStringLiteral("Symbol"));
            continue;
        }
        if (r.QuickInfo.isEmpty())
            add(FindingKind::EmptyQuickInfo, QStringLiteral("QuickInfo"));
        // Contrast is measured only when both colours resolve to fixed colours; for any other
        // colour fixedColor gives nothing and no ratio is computed.
        const auto fore = fixedColor(r.ForeColor);
        const auto back = fixedColor(r.BackColor);
        if (fore && back) {
            const double ratio = contrastRatio(*fore, *back);
            if (ratio < kMinimumContrast) {
                Finding& f = add(FindingKind::LowContrast, QStringLiteral("ForeColor"));
                f.foreColor = r.ForeColor;
                f.backColor = r.BackColor;
                f.ratio = ratio;
            }
        }
        QList<int>& cells = showing[caption];
        if (!cells.isEmpty())
            add(FindingKind::SameCaption, QStringLiteral("Symbol"));
        cells << i;
    }
    // Each repeat names every cell that shows its caption, those after it too.
    for (Finding& f : out)
        if (f.kind == FindingKind::SameCaption)
            f.cells = showing.value(f.caption);
    return out;
}

// Notes such as NearlyFull, which set note to true, never count as warnings.
bool CheckReport::hasWarnings() const
{
    return std::any_of(warnings.cbegin(), warnings.cend(), [](const Finding& f) { return !f.note; });
}

QString topicName(int row) { return kPropertyTopics.at(static_cast<std::size_t>(row - 1)); }

// Every message is answered with OK, so the loader continues as if the user had dismissed it. The
// last text shown becomes the report's message.
int CapturedBoxes::showMessage(const QString& text, int, const QString&)
{
    shown << text;
    return mb::IdOk;
}

// Each description carries the type code. A code outside the switch still gets a plain "type N".
QString describeValue(const TaggedValue& v)
{
    switch (v.type()) {
    case VarType::Empty:
        return QCoreApplication::translate("tabulo::authoring", "empty (type 0)");
    case VarType::Null:
        return QCoreApplication::translate("tabulo::authoring", "null (type 1)");
    case VarType::Integer:
        return QCoreApplication::translate("tabulo::authoring", "16-bit integer %1 (type 2)").arg(v.integerPayload());
    case VarType::Long:
        return QCoreApplication::translate("tabulo::authoring", "32-bit integer %1 (type 3)").arg(v.integerPayload());
    case VarType::Single:
        return QCoreApplication::translate("tabulo::authoring", "single %1 (type 4)")
            .arg(QString::fromLatin1(json::number(static_cast<float>(v.floatPayload()))));
    case VarType::Double:
        return QCoreApplication::translate("tabulo::authoring", "double %1 (type 5)")
            .arg(QString::fromLatin1(json::number(v.floatPayload())));
    case VarType::Currency:
        return QCoreApplication::translate("tabulo::authoring", "currency of %1 ten-thousandths (type 6)")
            .arg(v.integerPayload());
    case VarType::Date:
        return QCoreApplication::translate("tabulo::authoring", "date %1 (type 7)")
            .arg(QString::fromLatin1(json::number(v.floatPayload())));
    case VarType::String:
        return QCoreApplication::translate("tabulo::authoring", "text %1 (type 8)")
            .arg(QString::fromUtf8(json::string(v.textPayload())));
    case VarType::Boolean:
        return QCoreApplication::translate("tabulo::authoring", "boolean %1 (type 11)").arg(v.integerPayload());
    }
    return QCoreApplication::translate("tabulo::authoring", "type %1").arg(static_cast<int>(v.type()));
}

// Warnings are gathered only for a file that loads; the table is read afresh from the file for
// that.
CheckReport checkFile(const QString& path)
{
    CheckReport report = judgeFile(path);
    if (report.verdict == Verdict::Loads)
        report.warnings = checkTable(readTable(readDataFile(path)));
    return report;
}

CheckReport judgeFile(const QString& path)
{
    CheckTable table;
    CheckProperties properties;
    CapturedBoxes boxes;
    ModElements mod(table, properties, boxes);
    mod.ResetTable(); // as the viewer starts
    table.forget();
    // The return value is False only for a file the loader accepts; any other value counts as
    // refused below.
    const Int16 refused = mod.TryLoadElementFile(path); // FileFailure passes: the file cannot be opened

    CheckReport report;
    // The file loads only when it is not refused and no message was shown, since a load that
    // reports anything is treated as a refusal.
    if (refused == False && boxes.shown.isEmpty()) {
        report.byLine = properties.byLine;
        for (int i = 1; i <= kCellCount; ++i)
            report.visibleCells += table.cells(i).visible ? 1 : 0;
        return report;
    }
    report.message = boxes.shown.isEmpty() ? QString() : boxes.shown.constLast();
    // The verdict is WrongHeader only when the last message is exactly headerMessage(); any other
    // message means Refused.
    report.verdict = report.message == headerMessage() ? Verdict::WrongHeader : Verdict::Refused;

    // Three ways to place a refusal, in this order: a colour the cells recorded, then a caption
    // that failed right after Visible, then a fresh read of the file.
    if (report.verdict == Verdict::Refused && table.refusedCell > 0) {
        // A colour that the cells refuse.
        ElementLayout layout;
        TbfImage(readDataFile(path)).readElement(recordOfCell(table.refusedCell), &layout);
        report.refusal = Finding { recordOfCell(table.refusedCell), table.refusedCell, table.refusedField,
            table.refusedWhy, table.refusedField == u"ForeColor" ? layout.ForeColor : layout.BackColor, {} };
    } else if (report.verdict == Verdict::Refused && table.lastStep == CheckTable::Step::Visible) {
        // The caption is the step after visible: the Symbol has no text form.
        const int cell = table.lastCell;
        ElementLayout layout;
        const ElementRecord r = TbfImage(readDataFile(path)).readElement(recordOfCell(cell), &layout);
        QString why = describeValue(r.Symbol);
        try {
            r.Symbol.toText();
        } catch (const Failure& failure) {
            why += QStringLiteral(": ") + failure.message();
        }
        report.refusal = Finding { recordOfCell(cell), cell, QStringLiteral("Symbol"), why, layout.Symbol, {} };
    } else {
        report.refusal = locateRefusal(path, report.verdict);
    }
    return report;
}

// Reads the whole file in the loader's order. The first FormatFailure gives the finding; nullopt
// means every read succeeded. For WrongHeader the header is described at offset 0 before anything
// else is read.
std::optional<Finding> locateRefusal(const QString& path, Verdict verdict)
{
    const TbfImage image(readDataFile(path));
    try {
        // The loader's order: header, records 2 and 3, then the cells.
        const TaggedValue header = image.readHeader();
        if (verdict == Verdict::WrongHeader)
            return Finding { 1, 0, QStringLiteral("Header"), headerFinding(header), 0, {} };
        image.readFileInfo(2);
        image.readFileInfo(3);
        for (int cell = 1; cell <= kCellCount; ++cell)
            image.readElement(recordOfCell(cell));
    } catch (const FormatFailure& failure) {
        // A failure in record kFirstElementRecord gives cell 1, and the next record cell 2. The
        // header and by-line records give cell 0.
        const int cell = failure.record >= kFirstElementRecord ? failure.record - kFirstElementRecord + 1 : 0;
        return Finding { failure.record, cell, failure.field, failure.found, failure.offset, {} };
    }
    return std::nullopt;
}

} // namespace tabulo::authoring
