#include "check.h"

#include "contrast.h"
#include "failure.h"
#include "json_text.h"
#include "mod_elements.h"
#include "stored_color.h"
#include "table_source.h"
#include "tbf_format.h"

#include <QCoreApplication>
#include <QHash>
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

        enum class Step { None, Enabled, Visible, Caption, Color };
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

    QString hex(Int32 color) { return QString::fromLatin1(json::color(color)); }

    Finding warning(int cell, const QString& caption, const QString& field, const QString& message)
    {
        return Finding { recordOfCell(cell), cell, field, message, -1, caption };
    }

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
            where = QCoreApplication::translate("tabulo::authoring", "it has %1 characters, the header text %2")
                        .arg(text.size())
                        .arg(want.size());
        return QCoreApplication::translate("tabulo::authoring", "the text %1: %2 (the header text is %3)")
            .arg(QString::fromUtf8(json::string(text)), where, QString::fromUtf8(json::string(want)));
    }

    void addWarnings(const ModElements& mod, const CheckTable& table, CheckReport& report)
    {
        QHash<QString, int> firstWithCaption;
        for (int i = 1; i <= kCellCount; ++i) {
            if (!table.cells(i).visible)
                continue;
            ++report.visibleCells;
            const ElementRecord& r = mod.ElementTable(i);
            const QString& caption = table.cells(i).caption;
            if (caption.isEmpty()) {
                bool allEmpty = r.QuickInfo.isEmpty();
                for (int row = 1; row <= kPropertyRows; ++row)
                    allEmpty = allEmpty && r.Data(row).isEmpty();
                if (allEmpty)
                    report.warnings << warning(i, caption, QStringLiteral("Symbol"),
                        QCoreApplication::translate(
                            "tabulo::authoring", "visible, but its caption, quick info and eight texts are all empty"));
                continue;
            }
            const auto fore = fixedColor(r.ForeColor);
            const auto back = fixedColor(r.BackColor);
            if (fore && back) {
                const double ratio = contrastRatio(*fore, *back);
                if (ratio < kMinimumContrast)
                    report.warnings << warning(i, caption, QStringLiteral("ForeColor"),
                        QCoreApplication::translate(
                            "tabulo::authoring", "text %1 on %2 contrasts %3 : 1, less than %4 : 1")
                            .arg(hex(r.ForeColor), hex(r.BackColor))
                            .arg(ratio, 0, 'f', 2)
                            .arg(kMinimumContrast));
            }
            if (auto first = firstWithCaption.constFind(caption); first != firstWithCaption.constEnd())
                report.warnings << warning(i, caption, QStringLiteral("Symbol"),
                    QCoreApplication::translate("tabulo::authoring", "shows the same symbol as cell %1").arg(*first));
            else
                firstWithCaption.insert(caption, i);
        }
    }

} // namespace

QString topicName(int row) { return kPropertyTopics.at(static_cast<std::size_t>(row - 1)); }

int CapturedBoxes::showMessage(const QString& text, int, const QString&)
{
    shown << text;
    return mb::IdOk;
}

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

CheckReport checkFile(const QString& path)
{
    CheckTable table;
    CheckProperties properties;
    CapturedBoxes boxes;
    ModElements mod(table, properties, boxes);
    mod.ResetTable(); // as the viewer starts
    table.forget();
    const Int16 refused = mod.TryLoadElementFile(path); // FileFailure passes: the file cannot be opened

    CheckReport report;
    if (refused == False && boxes.shown.isEmpty()) {
        report.byLine = properties.byLine;
        addWarnings(mod, table, report);
        return report;
    }
    report.message = boxes.shown.isEmpty() ? QString() : boxes.shown.constLast();
    report.verdict = report.message == headerMessage() ? Verdict::WrongHeader : Verdict::Refused;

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
        const int cell = failure.record >= kFirstElementRecord ? failure.record - kFirstElementRecord + 1 : 0;
        return Finding { failure.record, cell, failure.field, failure.found, failure.offset, {} };
    }
    return std::nullopt;
}

} // namespace tabulo::authoring
