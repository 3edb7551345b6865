/*
 * Tests how the module maps its ElementTable records onto a recording grid and properties window.
 * ResetTable blanks records and cells. RefreshTable writes each cell's enabled, visible, caption,
 * back and fore colour in that order and stops at a cell that refuses a write. ShowQuickInfo
 * touches only the quick-info line. ShowElement fills the property rows and by-line, then loads,
 * hides or shows the window by comparing the new element's HideProperties with that of the element
 * current before. RecordingModule joins the module to both targets and to one shared journal, and
 * clearLogs before the step under test leaves only that step's writes in the logs.
 */
#include "failure.h"
#include "fixture_writer.h"
#include "mod_elements.h"
#include "recording_targets.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

    using test::RecordingModule;
    using test::RecordingProperties;
    using test::RecordingTable;

    // The record ResetTable must leave in every cell from 1 to kCellCount; every field not set
    // here keeps its default-constructed value.
    ElementRecord resetRecord()
    {
        ElementRecord r;
        // An empty text value, not the Empty kind: entry 0 below is checked for Empty, so the two
        // must differ.
        r.Symbol = TaggedValue::text(QString());
        // A plain value 8, which the grid must receive as 0x00000008 and not turn into the system
        // colour form 0x80000008.
        r.ForeColor = 8;
        r.BackColor = 0x00C0C0C0;
        return r;
    }

    TEST(ResetTable, BlanksTableCellsAndRows)
    {
        RecordingModule m;
        m.mod.FileInfo = test::sampleInfo();
        // A filled cell and file info before the reset show that the reset overwrites content
        // rather than only filling blanks.
        m.mod.ElementTable(3) = test::sampleCell(3);
        m.mod.ResetTable();

        // Cells are numbered from 1; entry 0 is checked on its own after the loop.
        for (int i = 1; i <= kCellCount; ++i) {
            ASSERT_EQ(m.mod.ElementTable(i), resetRecord()) << i;
            const RecordingTable::Cell& cell = m.table.cells(i);
            EXPECT_TRUE(cell.enabled);
            EXPECT_TRUE(cell.visible);
            EXPECT_EQ(cell.caption, QString());
            EXPECT_EQ(cell.backColor, 0x00C0C0C0);
            EXPECT_EQ(cell.foreColor, 0x00000008); // RGB almost black, not the system colour
        }
        EXPECT_EQ(m.mod.ElementTable(0), ElementRecord {}); // entry 0 stays all zero
        EXPECT_EQ(m.mod.ElementTable(0).Symbol.type(), VarType::Empty);
        // FileInfo goes back to its default too, which is why the by-line below has neither an
        // author nor a date.
        EXPECT_EQ(m.mod.FileInfo, FileInfoRecord {});
        // The reset ends with element 1 current, after the ShowElement that compared it with entry
        // 0.
        EXPECT_EQ(m.mod.CurrentElement, 1);

        // The first ShowElement compares with entry 0 (HideProperties 0): the window is created by the
        // writes, hidden, and never shown.
        EXPECT_EQ(m.properties.windowLog(), QStringList { QStringLiteral("load") });
        EXPECT_FALSE(m.properties.visible);
        // The window is hidden, yet PropertiesClosed stays False: a hide by the module is not a
        // close by the user.
        EXPECT_EQ(m.mod.PropertiesClosed, False);
        for (int row = 1; row <= kPropertyRows; ++row) {
            // Each entry is one blank followed by the row's Data text, here empty, so only the
            // blank remains.
            EXPECT_EQ(m.properties.entries(row), QStringLiteral(" "));
            EXPECT_EQ(m.properties.topics(row), RecordingProperties::topic(row) + QStringLiteral(" :"));
        }
        // Two blanks in a row because both AuthorName and CreatedOn are empty.
        EXPECT_EQ(m.properties.byLine, QStringLiteral("Made by  on "));
        EXPECT_EQ(m.table.quickInfo, QStringLiteral("<initial quick info>")); // untouched
        EXPECT_EQ(m.mod.AboutShown, False);
    }

    TEST(ResetTable, WritesCellsInOrderThenTheProperties)
    {
        RecordingModule m;
        m.mod.ResetTable();
        // Exactly five writes per cell, so each cell is written once and no cell is skipped.
        ASSERT_EQ(m.table.log.size(), 5 * kCellCount);
        EXPECT_EQ(m.table.log.mid(0, 5),
            QStringList(
                { "enabled 1 true", "visible 1 true", "caption 1 ''", "back 1 0x00C0C0C0", "fore 1 0x00000008" }));
        // The log ends with the fore colour of cell 216, the last cell, so cells are written in
        // rising order.
        EXPECT_EQ(m.table.log.last(), QStringLiteral("fore 216 0x00000008"));
        // All cells before any property row.
        EXPECT_EQ(m.journal.indexOf(QStringLiteral("props: load")), 5 * kCellCount);
        EXPECT_EQ(m.journal.last(), QStringLiteral("props: byline 'Made by  on '"));
    }

    // One Hidden value and whether cell 40 should then be visible and enabled.
    struct HiddenCase {
        Int16 hidden;
        bool shown;
    };

    // Names each case by its Hidden value in gtest's output.
    void PrintTo(const HiddenCase& c, std::ostream* os) { *os << "Hidden " << c.hidden; }

    class RefreshHidden : public ::testing::TestWithParam<HiddenCase> { };

    // Only Hidden == -1 hides and disables; 0, 1, -2 and both ends of the Int16 range all leave
    // the cell shown.
    TEST_P(RefreshHidden, OnlyMinusOneHidesAndDisables)
    {
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(40).Hidden = GetParam().hidden;
        m.mod.RefreshTable();
        EXPECT_EQ(m.table.cells(40).visible, GetParam().shown);
        EXPECT_EQ(m.table.cells(40).enabled, GetParam().shown);
        // The neighbour cell shows that the change stays on cell 40.
        EXPECT_TRUE(m.table.cells(39).visible);
    }

    INSTANTIATE_TEST_SUITE_P(Values, RefreshHidden,
        ::testing::Values(HiddenCase { -1, false }, HiddenCase { 0, true }, HiddenCase { 1, true },
            HiddenCase { -2, true }, HiddenCase { 32767, true }, HiddenCase { -32768, true }));

    // The caption is Symbol's text form: integer 12 gives "12", the Empty kind gives an empty
    // caption, and boolean -1 gives "True".
    TEST(RefreshTable, CaptionIsTheSymbolsTextForm)
    {
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(1).Symbol = TaggedValue::integer(12);
        m.mod.ElementTable(2).Symbol = TaggedValue::text(QStringLiteral("He"));
        m.mod.ElementTable(3).Symbol = TaggedValue::empty();
        m.mod.ElementTable(4).Symbol = TaggedValue::boolean(-1);
        m.mod.RefreshTable();
        EXPECT_EQ(m.table.cells(1).caption, QStringLiteral("12"));
        EXPECT_EQ(m.table.cells(2).caption, QStringLiteral("He"));
        EXPECT_EQ(m.table.cells(3).caption, QString());
        EXPECT_EQ(m.table.cells(4).caption, QStringLiteral("True"));
    }

    // The description comes from QuickInfo alone, whether or not the cell is hidden.
    TEST(RefreshTable, EachCellIsDescribedByItsQuickInfoForScreenReaders)
    {
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(5).QuickInfo = QStringLiteral("Boron, a metalloid");
        m.mod.ElementTable(6).Hidden = True; // hidden cells are described too: they may show again
        m.mod.ElementTable(6).QuickInfo = QStringLiteral("Carbon");
        m.mod.RefreshTable();
        EXPECT_EQ(m.table.cells(5).description, QStringLiteral("Boron, a metalloid"));
        EXPECT_EQ(m.table.cells(6).description, QStringLiteral("Carbon"));
        // A cell whose QuickInfo was never set gets an empty description.
        EXPECT_EQ(m.table.cells(7).description, QString());
    }

    // A cell that refuses its record ends RefreshTable there; cells before it keep their new values.
    struct RefusalCase {
        const char* name;
        // Edits cell 100's record so that one of its five writes is refused.
        void (*spoil)(ElementRecord&);
        QStringList lastWrites; // the failing cell's writes that happened
    };

    void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

    class RefreshRefusal : public ::testing::TestWithParam<RefusalCase> { };

    TEST_P(RefreshRefusal, StopsAtTheFailingCell)
    {
        RecordingModule m;
        // Every cell gets a sample record whose caption is "E" followed by its number; ResetTable
        // is not called, so cells that are never written keep the recording table's initial
        // values.
        for (int i = 1; i <= kCellCount; ++i)
            m.mod.ElementTable(i) = test::sampleCell(i);
        GetParam().spoil(m.mod.ElementTable(100));
        // The refusal leaves RefreshTable as a DisplayFailure; it is not caught there.
        EXPECT_THROW(m.mod.RefreshTable(), DisplayFailure);

        for (int i = 1; i < 100; ++i)
            ASSERT_EQ(m.table.cells(i).caption, QStringLiteral("E%1").arg(i));
        // Cells 1 to 99 each made all five writes before cell 100 began.
        constexpr qsizetype kEarlierWrites = qsizetype(99) * 5;
        EXPECT_EQ(m.table.log.size(), kEarlierWrites + GetParam().lastWrites.size());
        EXPECT_EQ(m.table.log.mid(kEarlierWrites), GetParam().lastWrites);
        EXPECT_EQ(m.table.cells(101).caption, QString());
        // Cell 101 was never reached, so it still holds the recording table's initial fore colour
        // in the system colour form.
        EXPECT_EQ(m.table.cells(101).foreColor, static_cast<Int32>(0x80000008u));
    }

    INSTANTIATE_TEST_SUITE_P(Cases, RefreshRefusal,
        ::testing::Values(RefusalCase { "NullSymbol", [](ElementRecord& r) { r.Symbol = TaggedValue::null(); },
                              { "enabled 100 true", "visible 100 true" } },
            RefusalCase { "BackColor", [](ElementRecord& r) { r.BackColor = 0x01000000; },
                { "enabled 100 true", "visible 100 true", "caption 100 'E100'" } },
            RefusalCase { "ForeColor", [](ElementRecord& r) { r.ForeColor = static_cast<Int32>(0x8000001Fu); },
                { "enabled 100 true", "visible 100 true", "caption 100 'E100'", "back 100 0x00E4FF00" } },
            RefusalCase { "HiddenAndNullSymbol",
                [](ElementRecord& r) {
                    // A hidden cell is not skipped: after enabled and visible are written as
                    // false, its caption is still written, so the Null symbol fails there too.
                    r.Hidden = -1;
                    r.Symbol = TaggedValue::null();
                },
                { "enabled 100 false", "visible 100 false" } }),
        [](const auto& info) { return std::string(info.param.name); });

    // The hover writes only the quick-info line; CurrentElement stays 1, so a hover never makes an
    // element current.
    TEST(ShowQuickInfo, WritesOnlyTheQuickInfoLine)
    {
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(2).QuickInfo = QStringLiteral("Helium");
        m.clearLogs();
        m.mod.ShowQuickInfo(2);
        EXPECT_EQ(m.journal, QStringList { QStringLiteral("table: quickinfo 'Helium'") });
        EXPECT_EQ(m.mod.CurrentElement, 1);
    }

    // HideProperties 5 leaves the window as it is, so the journal holds only the topic and entry
    // pairs, in row order, and the by-line, with no window event.
    TEST(ShowElement, WritesRowsAndByLineForEveryKind)
    {
        RecordingModule m;
        m.mod.ResetTable();
        ElementRecord& r = m.mod.ElementTable(5);
        r.HideProperties = 5;
        r.Data(1) = QStringLiteral("5 / Boron");
        // A text that holds a line break passes into its entry unchanged.
        r.Data(8) = QStringLiteral("line one\r\nline two");
        m.mod.FileInfo.AuthorName = QStringLiteral("Ada");
        m.mod.FileInfo.CreatedOn = QStringLiteral("today");
        m.clearLogs();
        m.mod.ShowElement(5);

        QStringList expected;
        for (int row = 1; row <= kPropertyRows; ++row) {
            expected << QStringLiteral("props: topic %1 '%2 :'").arg(row).arg(RecordingProperties::topic(row));
            // An entry is one blank and the row's Data text.
            expected << QStringLiteral("props: entry %1 ' %2'").arg(row).arg(r.Data(row));
        }
        expected << QStringLiteral("props: byline 'Made by Ada on today'");
        EXPECT_EQ(m.journal, expected);
        // Row 2's Data was never set, so its entry is the blank alone.
        EXPECT_EQ(m.properties.entries(2), QStringLiteral(" "));
        EXPECT_EQ(m.mod.CurrentElement, 5);
    }

    // The window rule. The module starts with element 1 current and the window in `before`, then
    // ShowElement(2) runs.
    enum class Window { Hidden, Shown, ClosedByUser };

    // One starting window state for ShowElement(2) and the window events and visibility that must
    // follow.
    struct RuleCase {
        const char* name;
        Int16 k; // HideProperties of the new element
        Int16 prevK; // of the element current before
        Window before;
        // The events the window logs during ShowElement(2): "load", "hide" or "show".
        QStringList windowLog;
        bool visibleAfter;
    };

    void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

    class ShowElementRule : public ::testing::TestWithParam<RuleCase> { };

    // The rule the cases below pin down: -1 always hides, even an already hidden window. 0 shows
    // unless the element before also had 0 and the window was not closed by the user. Any other
    // value issues nothing. A window the user closed is always loaded again first, which is why
    // PropertiesClosed is False after every case.
    TEST_P(ShowElementRule, DecidesTheWindow)
    {
        const RuleCase& c = GetParam();
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(1).HideProperties = c.prevK;
        m.mod.ElementTable(2).HideProperties = c.k;
        m.mod.ElementTable(2).Data(3) = QStringLiteral("three");
        // showWindow and userCloses put the recording window into the case's starting state;
        // userCloses also reaches the module, as the next assertion checks.
        if (c.before == Window::Shown)
            m.properties.showWindow();
        if (c.before == Window::ClosedByUser)
            m.properties.userCloses();
        ASSERT_EQ(m.mod.PropertiesClosed, c.before == Window::ClosedByUser ? True : False);
        m.clearLogs();

        m.mod.ShowElement(2);

        EXPECT_EQ(m.properties.windowLog(), c.windowLog);
        EXPECT_EQ(m.properties.visible, c.visibleAfter);
        EXPECT_TRUE(m.properties.loaded);
        EXPECT_EQ(m.mod.PropertiesClosed, False);
        // Rows are written whatever the window outcome, even while the window stays hidden.
        EXPECT_EQ(m.properties.entries(3), QStringLiteral(" three"));
        EXPECT_EQ(m.mod.CurrentElement, 2);
    }

    // clang-format off
    INSTANTIATE_TEST_SUITE_P(Cases, ShowElementRule, ::testing::Values(
        RuleCase { "MinusOneHidesShown", -1, 0, Window::Shown, { "hide" }, false },
        RuleCase { "MinusOneHidesHidden", -1, -1, Window::Hidden, { "hide" }, false },
        RuleCase { "MinusOneBringsClosedBackHidden", -1, 0, Window::ClosedByUser, { "load", "hide" }, false },
        RuleCase { "ZeroAfterMinusOneShows", 0, -1, Window::Hidden, { "show" }, true },
        RuleCase { "ZeroAfterFiveShows", 0, 5, Window::Hidden, { "show" }, true },
        RuleCase { "ZeroAfterZeroIssuesNothingHidden", 0, 0, Window::Hidden, {}, false },
        RuleCase { "ZeroAfterZeroIssuesNothingShown", 0, 0, Window::Shown, {}, true },
        RuleCase { "ZeroAfterUserClosedShows", 0, 0, Window::ClosedByUser, { "load", "show" }, true },
        RuleCase { "FiveLeavesShown", 5, -1, Window::Shown, {}, true },
        RuleCase { "FiveLeavesHidden", 5, 0, Window::Hidden, {}, false },
        RuleCase { "FiveBringsClosedBackHidden", 5, -1, Window::ClosedByUser, { "load" }, false },
        RuleCase { "OneLeavesHidden", 1, -1, Window::Hidden, {}, false }),
    [](const auto& info) { return std::string(info.param.name); });
    // clang-format on

    TEST(ShowElement, SameElementComparesWithItself)
    {
        RecordingModule m;
        m.mod.ResetTable(); // element 1 current, HideProperties 0, window hidden
        m.clearLogs();
        // Comparing element 1 with itself is 0 after 0, so nothing is issued.
        m.mod.ShowElement(1);
        EXPECT_EQ(m.properties.windowLog(), QStringList {});

        m.properties.userCloses();
        m.clearLogs();
        m.mod.ShowElement(1);
        // After a close by the user, the same element loads the window again and, being 0, shows
        // it.
        EXPECT_EQ(m.properties.windowLog(), QStringList({ "load", "show" }));
        EXPECT_TRUE(m.properties.visible);
    }

    TEST(ShowElement, MinusOneThenZeroShowsAgain)
    {
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(2).HideProperties = -1;
        m.properties.showWindow();
        m.clearLogs();
        m.mod.ShowElement(2);
        m.mod.ShowElement(3);
        m.mod.ShowElement(4);
        // Element 2 (-1) hides, element 3 (0 after -1) shows, and element 4 (0 after 0) adds
        // nothing.
        EXPECT_EQ(m.properties.windowLog(), QStringList({ "hide", "show" }));
        EXPECT_TRUE(m.properties.visible);
    }

    TEST(ShowElement, FirstCallWithMinusOneCreatesTheWindowHidden)
    {
        RecordingModule m; // CurrentElement 0, nothing loaded yet
        m.mod.ElementTable(1).HideProperties = -1;
        m.mod.ShowElement(1);
        // The first row write loads the window, then -1 hides it; the by-line is written even so.
        EXPECT_EQ(m.properties.windowLog(), QStringList({ "load", "hide" }));
        EXPECT_EQ(m.properties.byLine, QStringLiteral("Made by  on "));
    }

    TEST(ShowElement, FailureInARowLeavesEarlierRowsWritten)
    {
        RecordingModule m;
        m.mod.ResetTable();
        m.mod.ElementTable(2).Data(4) = QStringLiteral("four");
        m.mod.ElementTable(2).Data(5) = QStringLiteral("five");
        // The recording window throws on this exact write and no other.
        m.properties.failOn = QStringLiteral("entry 5 ' five'");
        EXPECT_THROW(m.mod.ShowElement(2), DisplayFailure);
        // CurrentElement already changed to 2 before any row was written.
        EXPECT_EQ(m.mod.CurrentElement, 2);
        EXPECT_EQ(m.properties.entries(4), QStringLiteral(" four"));
        // Row 5's entry keeps its reset value, while its topic below was written: each row writes
        // its topic before its entry.
        EXPECT_EQ(m.properties.entries(5), QStringLiteral(" "));
        EXPECT_EQ(m.properties.topics(5), QStringLiteral("Specific Gravity :"));
    }

    TEST(ShowElement, IndexOutsideTheTableIsRefused)
    {
        RecordingModule m;
        m.mod.ResetTable();
        // 217 is one past the last cell and -1 one before entry 0; both throw std::out_of_range.
        EXPECT_THROW(m.mod.ShowElement(217), std::out_of_range);
        EXPECT_THROW(m.mod.ShowQuickInfo(-1), std::out_of_range);
    }

} // namespace
} // namespace tabulo
