/*
 * Fakes for the table cells, the properties window and the message box that keep the last value
 * written and log each call as a short text entry. RecordingModule builds ModElements on top of
 * them and gives the table and the properties window one shared journal, so a test can read their
 * calls in order across both. Table setters store first and log only while logging or a journal is
 * on. Properties operations build their entry, compare it with failOn, then load the window if
 * needed, then store and log. A refused call therefore neither loads the window nor changes it.
 */
#include "recording_targets.h"

#include "failure.h"
#include "stored_color.h"

#include <array>

namespace tabulo::test {

namespace {

    QString quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }
    // The cast to quint32 prints a negative Int32 as its bit pattern rather than with a minus
    // sign, and padding to eight digits keeps widths fixed: 0x80000008 gives "0x80000008",
    // 0x00C0C0C0 gives "0x00C0C0C0".
    QString hex(Int32 color)
    {
        return QStringLiteral("0x")
            + QString::number(static_cast<quint32>(color), 16).toUpper().rightJustified(8, u'0');
    }
    QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

    // The texts a load puts back, read through initialEntry with rows 1 to 8 mapped to indexes 0
    // to 7. Only the eighth ends in CR LF.
    const std::array<QString, 8> kInitialEntries {
        QStringLiteral("<Atomic Number> / <Name>"),
        QStringLiteral("<Relative Atomic Mass>"),
        QStringLiteral("<Melt> / <Boil> (<Freeze>)"),
        QStringLiteral("<Shell> / <Orbital>"),
        QStringLiteral("<Specific Gravity>"),
        QStringLiteral("<Discoverer>, <Year>"),
        QStringLiteral("<Isotopes>"),
        QStringLiteral("<Additional Comments>\r\n"),
    };

} // namespace

// Each entry goes to this fake's own log while logging is on, and to the shared journal with a
// "table: " prefix when one is set. Either, both or neither can apply.
void RecordingTable::record(const QString& entry)
{
    if (logging)
        log << entry;
    if (journal)
        *journal << QStringLiteral("table: ") + entry;
}

void RecordingTable::setCellEnabled(int index, bool enabled)
{
    // The value is stored even when nothing records, so tests that run with logging off still see
    // the cell's state.
    cells(index).enabled = enabled;
    if (recording())
        record(QStringLiteral("enabled %1 %2").arg(index).arg(flag(enabled)));
}

void RecordingTable::setCellVisible(int index, bool visible)
{
    cells(index).visible = visible;
    if (recording())
        record(QStringLiteral("visible %1 %2").arg(index).arg(flag(visible)));
}

void RecordingTable::setCellCaption(int index, const QString& caption)
{
    cells(index).caption = caption;
    if (recording())
        record(QStringLiteral("caption %1 %2").arg(index).arg(quoted(caption)));
}

// Screen readers' text, not a display operation: kept for the tests that ask, left out of the log.
void RecordingTable::setCellDescription(int index, const QString& description)
{
    cells(index).description = description;
}

void RecordingTable::setCellBackColor(int index, Int32 color)
{
    // The decoded value is thrown away; the call is here only for its refusal. Being ahead of the
    // store, a colour it refuses by throwing is neither kept nor logged.
    decodeColor(color); // refuses what a real cell refuses
    cells(index).backColor = color;
    if (recording())
        record(QStringLiteral("back %1 %2").arg(index).arg(hex(color)));
}

void RecordingTable::setCellForeColor(int index, Int32 color)
{
    decodeColor(color);
    cells(index).foreColor = color;
    if (recording())
        record(QStringLiteral("fore %1 %2").arg(index).arg(hex(color)));
}

void RecordingTable::setQuickInfo(const QString& text)
{
    quickInfo = text;
    if (recording())
        record(QStringLiteral("quickinfo %1").arg(quoted(text)));
}

// byLine starts at its initial text although the window is not yet loaded.
RecordingProperties::RecordingProperties() { byLine = kInitialByLine; }

QString RecordingProperties::topic(int row) { return kPropertyTopics.at(static_cast<std::size_t>(row - 1)); }
// std::array::at throws std::out_of_range for a row outside 1 to 8.
QString RecordingProperties::initialEntry(int row) { return kInitialEntries.at(static_cast<std::size_t>(row - 1)); }

// An entry must be spelled out when it will be logged, journaled, or compared with failOn;
// otherwise callers skip formatting it.
bool RecordingProperties::describing() const { return logging || journal || !failOn.isEmpty(); }

void RecordingProperties::record(const QString& entry)
{
    if (logging)
        log << entry;
    if (journal)
        *journal << QStringLiteral("props: ") + entry;
}

// With failOn empty, nothing is refused. When failOn is set, describing() is true, so the entry
// compared is always the full text.
void RecordingProperties::check(const QString& entry) const
{
    if (!failOn.isEmpty() && entry == failOn)
        throw DisplayFailure(QStringLiteral("refused: ") + entry);
}

// loaded is set before anything else, so a call made from inside onLoad returns here at once
// instead of loading again. A load hides the window, counts itself in loads, empties every topic,
// restores every entry and the by-line, and logs "load" before the load event runs.
void RecordingProperties::ensureLoaded()
{
    if (loaded)
        return;
    loaded = true;
    visible = false;
    ++loads;
    for (int row = 1; row <= 8; ++row) {
        topics(row).clear();
        entries(row) = initialEntry(row);
    }
    byLine = kInitialByLine;
    record(QStringLiteral("load"));
    if (onLoad)
        onLoad();
}

void RecordingProperties::setDataTopicCaption(int row, const QString& caption)
{
    // The entry is built before check and check runs before ensureLoaded, so a refused call does
    // not even load the window.
    const QString entry = describing() ? QStringLiteral("topic %1 %2").arg(row).arg(quoted(caption)) : QString();
    check(entry);
    ensureLoaded();
    topics(row) = caption;
    // When describing() is false the entry is empty, but then logging is off and no journal is
    // set, so record writes nothing.
    record(entry);
}

// Reading a tag can load the window, which logs "load", but the read itself adds no entry.
QString RecordingProperties::elementEntryTag(int row)
{
    ensureLoaded();
    return topic(row);
}

void RecordingProperties::setElementEntryText(int row, const QString& text)
{
    const QString entry = describing() ? QStringLiteral("entry %1 %2").arg(row).arg(quoted(text)) : QString();
    check(entry);
    ensureLoaded();
    entries(row) = text;
    record(entry);
}

void RecordingProperties::setByLine(const QString& caption)
{
    const QString entry = describing() ? QStringLiteral("byline %1").arg(quoted(caption)) : QString();
    check(entry);
    ensureLoaded();
    byLine = caption;
    record(entry);
}

void RecordingProperties::showWindow()
{
    // show and hide have fixed entries, so they are checked whether or not anything is describing.
    check(QStringLiteral("show"));
    ensureLoaded();
    visible = true;
    record(QStringLiteral("show"));
}

void RecordingProperties::hideWindow()
{
    check(QStringLiteral("hide"));
    ensureLoaded();
    visible = false;
    record(QStringLiteral("hide"));
}

void RecordingProperties::userCloses()
{
    // Closing a window that is not loaded does nothing, so "unload" is never logged twice in a
    // row.
    if (!loaded)
        return;
    loaded = false;
    visible = false;
    record(QStringLiteral("unload"));
    if (onUnload)
        onUnload();
}

// The lambdas hold a reference, so the Int16 must outlive every later load or unload. Loading sets
// it to False and unloading to True.
void RecordingProperties::bindClosedFlag(Int16& propertiesClosed)
{
    onLoad = [&propertiesClosed] { propertiesClosed = False; };
    onUnload = [&propertiesClosed] { propertiesClosed = True; };
}

// Built from this fake's own log, so it is empty while logging is off, whatever the journal holds.
QStringList RecordingProperties::windowLog() const
{
    QStringList window;
    for (const QString& entry : log) {
        if (entry == u"load" || entry == u"unload" || entry == u"show" || entry == u"hide")
            window << entry;
    }
    return window;
}

void PrintTo(const Box& box, std::ostream* os)
{
    *os << "{\"" << box.text.toStdString() << "\", " << box.code << ", \"" << box.title.toStdString() << "\"}";
}

// Every box is recorded. Answers come from the front of the queue until it is empty, then every
// further box gets defaultAnswer.
int RecordingBoxes::showMessage(const QString& text, int code, const QString& title)
{
    shown.push_back({ text, code, title });
    if (answers.empty())
        return defaultAnswer;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

RecordingModule::RecordingModule()
    : mod(table, properties, boxes)
{
    properties.bindClosedFlag(mod.PropertiesClosed);
    table.journal = &journal;
    properties.journal = &journal;
}

// Only the logs are emptied; cell values, the window's loaded state and the loads count stay as
// they are.
void RecordingModule::clearLogs()
{
    table.log.clear();
    properties.log.clear();
    boxes.shown.clear();
    journal.clear();
}

} // namespace tabulo::test
