#include "mod_elements.h"

#include "tbf_format.h"

namespace tabulo {

ModElements::ModElements(TableTargets& table, PropertiesTargets& properties, MessageBoxService& boxes)
    : table_(table)
    , properties_(properties)
    , boxes_(boxes)
{
}

ElementRecord resetCell()
{
    ElementRecord r;
    r.Hidden = 0;
    r.Symbol = TaggedValue::text(QString());
    r.BackColor = 0x00C0C0C0;
    r.ForeColor = 8; // stored 0x00000008: red 8 (#080000), almost black; not the system window-text colour
    r.HideProperties = 0;
    return r;
}

QString byLine(const FileInfoRecord& info)
{
    // One pass over the translated text: an author or a date that holds "%1" stays as it is.
    return QCoreApplication::translate("ModElements", "Made by %1 on %2").arg(info.AuthorName, info.CreatedOn);
}

void ModElements::ResetTable()
{
    for (int i = 1; i <= kCellCount; ++i)
        ElementTable(i) = resetCell();
    RefreshTable();
    FileInfo = FileInfoRecord {};
    ShowElement(1);
}

void ModElements::RefreshTable()
{
    for (int i = 1; i <= kCellCount; ++i) {
        const ElementRecord& r = ElementTable(i);
        // Only -1 hides: the complement of every other 16-bit value is non-zero.
        const bool shown = static_cast<Int16>(~r.Hidden) != 0;
        table_.setCellEnabled(i, shown);
        table_.setCellVisible(i, shown);
        table_.setCellCaption(i, r.Symbol.toText());
        table_.setCellDescription(i, r.QuickInfo);
        table_.setCellBackColor(i, r.BackColor);
        table_.setCellForeColor(i, r.ForeColor);
    }
}

void ModElements::ShowQuickInfo(Int16 n) { table_.setQuickInfo(ElementTable(n).QuickInfo); }

void ModElements::ShowElement(Int16 n)
{
    const Int16 prev = CurrentElement;
    CurrentElement = n;
    const Int16 k = ElementTable(n).HideProperties;
    if (k == True) {
        properties_.hideWindow();
    } else if (k == 0) {
        if (ElementTable(prev).HideProperties != 0 || PropertiesClosed != 0)
            properties_.showWindow();
    }
    for (int i = 1; i <= kPropertyRows; ++i) {
        properties_.setDataTopicCaption(i, properties_.elementEntryTag(i) + QStringLiteral(" :"));
        properties_.setElementEntryText(i, QStringLiteral(" ") + ElementTable(n).Data(i));
    }
    properties_.setByLine(ByLine());
}

QString ModElements::ByLine() const { return byLine(FileInfo); }

void ModElements::LoadElementFile(const QString& path) { load(path); }

Int16 ModElements::TryLoadElementFile(const QString& path) { return load(path); }

Int16 ModElements::load(const QString& path)
{
    // Finding and opening the file are not guarded: their failures belong to the caller.
    TbfFile file = TbfFile::open(path);
    return loadOpened(file);
}

Int16 ModElements::loadOpened(TbfSource& file)
{
    try {
        const TbfImage image = file.readImage();
        const TaggedValue header = image.readHeader();
        if (header.type() != VarType::String || header.textPayload() != kHeaderText) {
            boxes_.showMessage(headerMessage(), mb::Exclamation, kBoxTitle);
            file.close();
            return True;
        }
        FileInfo = image.readFileInfo(2);
        FileInfo = image.readFileInfo(3); // the copy that counts
        // Cell by cell, in order: a good record is written over its entry. A record that fails to read
        // throws and ends the loop there, leaving its entry as it was; the entries before it are
        // already replaced, and those after it keep the previous file's records.
        for (int i = 1; i <= kCellCount; ++i)
            image.readElement(i + kFirstElementRecord - 1, ElementTable(i));
        RefreshTable();
        properties_.hideWindow();
        table_.setQuickInfo(QString());
        file.close();
        ShowElement(1);
        return False;
    } catch (const std::exception&) {
        boxes_.showMessage(formatMessage(), mb::Exclamation, kBoxTitle);
        file.close();
        return True;
    }
}

} // namespace tabulo
