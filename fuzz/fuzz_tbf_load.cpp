// Bytes -> the loader, as the viewer runs it once the data file is open, against the recording
// stand-ins for the windows and the message box. Every input must end in one of the loader's three
// outcomes (loaded, the header message, the format message) and leave exactly the state that outcome
// calls for. What the state should be is worked out from the reader alone, record by record.

#include "failure.h"
#include "fixture_writer.h"
#include "fuzz_check.h"
#include "mod_elements.h"
#include "recording_targets.h"
#include "stored_color.h"
#include "tbf_format.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulo;

namespace {

// The logs would only cost time: the state is compared, not the calls.
void quiet(test::RecordingModule& m)
{
    m.table.logging = false;
    m.table.journal = nullptr;
    m.properties.logging = false;
    m.properties.journal = nullptr;
}

QByteArray previousFile()
{
    test::TbfBuilder b;
    b.infos(test::sampleInfo(QStringLiteral("Old author"), QStringLiteral("long ago")));
    b.allCells([](int i, ElementRecord& r) {
        r.Symbol = TaggedValue::text(QStringLiteral("old %1").arg(i));
        r.QuickInfo = QStringLiteral("old %1").arg(i);
        r.BackColor = 0x00808080;
        r.HideProperties = static_cast<Int16>(i % 3 - 1); // -1, 0 and 1, for the window rule to decide on
    });
    return b.bytes();
}

// The module as each run finds it: a different file loaded, the mouse last on cell 7.
const test::RecordingModule& reference()
{
    static const auto start = [] {
        auto m = std::make_unique<test::RecordingModule>();
        quiet(*m);
        m->mod.ResetTable();
        TbfBytes previous(previousFile());
        FUZZ_CHECK(m->mod.loadOpened(previous) == False);
        m->mod.ShowQuickInfo(7);
        m->mod.ShowElement(7);
        FUZZ_CHECK(m->boxes.shown.empty());
        return m;
    }();
    return *start;
}

// Puts into `m` everything of `from` that a load reads or writes; cheaper than loading it again.
void restore(test::RecordingModule& m, const test::RecordingModule& from)
{
    m.mod.ElementTable = from.mod.ElementTable;
    m.mod.FileInfo = from.mod.FileInfo;
    m.mod.CurrentElement = from.mod.CurrentElement;
    m.mod.PropertiesClosed = from.mod.PropertiesClosed;
    m.mod.AboutShown = from.mod.AboutShown;
    m.table.cells = from.table.cells;
    m.table.quickInfo = from.table.quickInfo;
    m.properties.loaded = from.properties.loaded;
    m.properties.visible = from.properties.visible;
    m.properties.loads = from.properties.loads;
    m.properties.topics = from.properties.topics;
    m.properties.entries = from.properties.entries;
    m.properties.byLine = from.properties.byLine;
}

enum class Outcome { Loaded, HeaderMessage, FormatMessage };

// What the loader must do with `bytes`, from the reader and the display rules alone.
struct Expected {
    Outcome outcome = Outcome::Loaded;
    int failedRecord = 0; // the record (1..219) whose reading failed; 0 when every record read
    int failedCell = 0; // the cell (1..216) that refused its record while the grid was drawn; 0: none
    bool captionShown = false; // for failedCell: which of its writes happened
    bool backShown = false;
    FileInfoRecord info2;
    FileInfoRecord info3;
    IndexedArray<ElementRecord, 1, kCellCount> cells;
};

bool refusesColor(Int32 color)
{
    try {
        decodeColor(color);
        return false;
    } catch (const DisplayFailure&) {
        return true;
    }
}

Expected expect(const QByteArray& bytes)
{
    Expected e;
    const TbfImage image(bytes);
    int record = 1;
    try {
        const TaggedValue header = image.readHeader();
        if (header.type() != VarType::String || header.textPayload() != kHeaderText) {
            e.outcome = Outcome::HeaderMessage;
            return e;
        }
        record = 2;
        e.info2 = image.readFileInfo(2);
        record = 3;
        e.info3 = image.readFileInfo(3);
        for (int cell = 1; cell <= kCellCount; ++cell) {
            record = cell + kFirstElementRecord - 1;
            e.cells(cell) = image.readElement(record);
        }
    } catch (const FormatFailure&) {
        e.outcome = Outcome::FormatMessage;
        e.failedRecord = record;
        return e;
    }
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const ElementRecord& r = e.cells(cell);
        try {
            r.Symbol.toText();
            e.captionShown = true;
        } catch (const DisplayFailure&) {
            e.captionShown = false;
        }
        e.backShown = e.captionShown && !refusesColor(r.BackColor);
        if (!e.backShown || refusesColor(r.ForeColor)) {
            e.outcome = Outcome::FormatMessage;
            e.failedCell = cell;
            return e;
        }
    }
    return e;
}

// Records compare with ==, except that a floating-point Symbol compares bit for bit: a NaN read from
// the file is the same NaN, though NaN == NaN is false.
bool sameSymbol(const TaggedValue& a, const TaggedValue& b)
{
    const VarType t = a.type();
    if (t != b.type())
        return false;
    if (t == VarType::Single || t == VarType::Double || t == VarType::Date)
        return std::bit_cast<std::uint64_t>(a.floatPayload()) == std::bit_cast<std::uint64_t>(b.floatPayload());
    return a == b;
}

bool same(const ElementRecord& a, const ElementRecord& b)
{
    return a.Hidden == b.Hidden && sameSymbol(a.Symbol, b.Symbol) && a.ForeColor == b.ForeColor
        && a.BackColor == b.BackColor && a.QuickInfo == b.QuickInfo && a.HideProperties == b.HideProperties
        && a.Data == b.Data;
}

// Only -1 hides a cell.
bool hides(const ElementRecord& r) { return r.Hidden == True; }

void checkCellShows(const test::RecordingTable::Cell& cell, const ElementRecord& r)
{
    FUZZ_CHECK(cell.enabled == !hides(r));
    FUZZ_CHECK(cell.visible == !hides(r));
    FUZZ_CHECK(cell.caption == r.Symbol.toText());
    FUZZ_CHECK(cell.backColor == r.BackColor);
    FUZZ_CHECK(cell.foreColor == r.ForeColor);
}

void checkCellUnchanged(const test::RecordingTable::Cell& cell, const test::RecordingTable::Cell& old)
{
    FUZZ_CHECK(cell.enabled == old.enabled);
    FUZZ_CHECK(cell.visible == old.visible);
    FUZZ_CHECK(cell.caption == old.caption);
    FUZZ_CHECK(cell.backColor == old.backColor);
    FUZZ_CHECK(cell.foreColor == old.foreColor);
}

// Nothing that the steps after the reading touch has changed.
void checkWindowsUnchanged(const test::RecordingModule& m, const test::RecordingModule& old)
{
    FUZZ_CHECK(m.mod.CurrentElement == old.mod.CurrentElement);
    FUZZ_CHECK(m.mod.PropertiesClosed == old.mod.PropertiesClosed);
    FUZZ_CHECK(m.table.quickInfo == old.table.quickInfo);
    FUZZ_CHECK(m.properties.loaded == old.properties.loaded);
    FUZZ_CHECK(m.properties.visible == old.properties.visible);
    FUZZ_CHECK(m.properties.loads == old.properties.loads);
    FUZZ_CHECK(m.properties.topics == old.properties.topics);
    FUZZ_CHECK(m.properties.entries == old.properties.entries);
    FUZZ_CHECK(m.properties.byLine == old.properties.byLine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const test::RecordingModule& old = reference();
    const Expected e = expect(bytes);

    test::RecordingModule m;
    quiet(m);
    restore(m, old);
    TbfBytes source(bytes);
    const Int16 refused = m.mod.loadOpened(source);

    // The outcome: the result, the one box (or none) and the source closed.
    FUZZ_CHECK(!source.isOpen());
    FUZZ_CHECK(refused == (e.outcome == Outcome::Loaded ? False : True));
    if (e.outcome == Outcome::Loaded) {
        FUZZ_CHECK(m.boxes.shown.empty());
    } else {
        const QString& text = e.outcome == Outcome::HeaderMessage ? kHeaderMessage : kFormatMessage;
        FUZZ_CHECK(m.boxes.shown.size() == 1);
        FUZZ_CHECK(m.boxes.shown.front() == (test::Box { text, mb::Exclamation, kBoxTitle }));
    }
    FUZZ_CHECK(m.mod.ElementTable(0) == ElementRecord {});
    FUZZ_CHECK(m.mod.AboutShown == old.mod.AboutShown);

    // ElementTable and FileInfo: the records read so far are new, the others as they were.
    const int cellsRead = e.outcome == Outcome::HeaderMessage ? 0
        : e.failedRecord != 0                                 ? std::max(0, e.failedRecord - kFirstElementRecord)
                                                              : kCellCount;
    for (int cell = 1; cell <= kCellCount; ++cell)
        FUZZ_CHECK(same(m.mod.ElementTable(cell), cell <= cellsRead ? e.cells(cell) : old.mod.ElementTable(cell)));
    if (e.outcome == Outcome::HeaderMessage || e.failedRecord == 1 || e.failedRecord == 2)
        FUZZ_CHECK(m.mod.FileInfo == old.mod.FileInfo);
    else if (e.failedRecord == 3)
        FUZZ_CHECK(m.mod.FileInfo == e.info2);
    else
        FUZZ_CHECK(m.mod.FileInfo == e.info3);

    // The grid: redrawn in full after a load, up to the refusing cell when a cell refused its record,
    // not at all when the reading failed.
    const int cellsDrawn = e.outcome == Outcome::Loaded ? kCellCount : e.failedCell != 0 ? e.failedCell - 1 : 0;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (cell <= cellsDrawn)
            checkCellShows(m.table.cells(cell), m.mod.ElementTable(cell));
        else if (cell != e.failedCell)
            checkCellUnchanged(m.table.cells(cell), old.table.cells(cell));
    }
    if (e.failedCell != 0) {
        const test::RecordingTable::Cell& cell = m.table.cells(e.failedCell);
        const test::RecordingTable::Cell& before = old.table.cells(e.failedCell);
        const ElementRecord& r = m.mod.ElementTable(e.failedCell);
        FUZZ_CHECK(cell.enabled == !hides(r));
        FUZZ_CHECK(cell.visible == !hides(r));
        FUZZ_CHECK(cell.caption == (e.captionShown ? r.Symbol.toText() : before.caption));
        FUZZ_CHECK(cell.backColor == (e.backShown ? r.BackColor : before.backColor));
        FUZZ_CHECK(cell.foreColor == before.foreColor);
    }

    // The quick-info line, the current element and the properties window.
    if (e.outcome != Outcome::Loaded) {
        checkWindowsUnchanged(m, old);
        return 0;
    }
    FUZZ_CHECK(m.table.quickInfo.isEmpty());
    FUZZ_CHECK(m.mod.CurrentElement == 1);
    FUZZ_CHECK(m.mod.PropertiesClosed == False);
    for (int row = 1; row <= kPropertyRows; ++row) {
        FUZZ_CHECK(m.properties.topics(row) == test::RecordingProperties::topic(row) + QStringLiteral(" :"));
        FUZZ_CHECK(m.properties.entries(row) == QStringLiteral(" ") + e.cells(1).Data(row));
    }
    FUZZ_CHECK(m.properties.byLine
        == QStringLiteral("Made by ") + e.info3.AuthorName + QStringLiteral(" on ") + e.info3.CreatedOn);
    // Hidden by the load, then shown again only when element 1 asks for the window and the element
    // that was current before the load (7), as the new file has it, did not.
    const bool shown = e.cells(1).HideProperties == 0 && e.cells(7).HideProperties != 0;
    FUZZ_CHECK(m.properties.visible == shown);
    return 0;
}
