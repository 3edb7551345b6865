// Type-to-find on the real table window: letters and digits typed on the window make the next
// matching visible cell the current element, by the steps of an arrow key.
#include "cell_label.h"
#include "fixture_writer.h"
#include "frm_table.h"
#include "qt_printing.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // In reading order from cell 1 (the right end of grid row 1): cell 30 "Zn" and cell 26 "Fe" in
    // grid row 2 (columns 6 and 10), cell 87 "Fr" in grid row 5, then round to the top row (cell 200
    // "2") and grid row 1 (cell 9 "F", then cell 1 "H"). Cell 7 "Fm" is hidden; all others are blank.
    TbfBuilder table()
    {
        TbfBuilder file;
        file.allCells([](int, ElementRecord& r) {
            r.Symbol = TaggedValue::text(QString());
            r.QuickInfo.clear();
        });
        struct Cell {
            int index;
            const char* caption;
            const char* quickInfo;
        };
        for (const Cell& c : { Cell { 1, "H", "1 H Hydrogen" }, Cell { 9, "F", "9 F Fluorine" },
                 Cell { 26, "Fe", "26 Fe Iron" }, Cell { 30, "Zn", "30 Zn Ironwood" },
                 Cell { 87, "Fr", "87 Fr Francium" }, Cell { 200, "2", "Group 2" }, Cell { 7, "Fm", "7 Fm" } }) {
            file.editCell(c.index, [&c](ElementRecord& r) {
                r.Symbol = TaggedValue::text(QString::fromLatin1(c.caption));
                r.QuickInfo = QString::fromLatin1(c.quickInfo);
                r.Hidden = c.index == 7 ? True : False;
            });
        }
        return file;
    }

    struct FindCase {
        const char* name;
        int start; // the current element before typing
        // Keys typed one by one; "|" lets a second pass without a key.
        const char* keys;
        Qt::KeyboardModifiers modifiers;
        bool aboutUp;
        int current; // afterwards
        int beeps;
    };

    class TypeToFind : public testing::TestWithParam<FindCase> { };

    TEST_P(TypeToFind, MakesTheNextMatchingCellCurrentLikeAnArrowKey)
    {
        const FindCase& c = GetParam();
        const TbfBuilder file = table();
        Windows w;
        w.startWith(&file);
        qint64 now = 50'000;
        w.table.setClock([&now] { return now; });
        int beeps = 0;
        w.table.setBeep([&beeps] { ++beeps; });
        if (c.start != 1)
            w.moveOntoAgain(c.start);
        ASSERT_EQ(w.mod.CurrentElement, c.start);
        const QString quickInfoBefore = w.table.lblQuickInfo()->text();
        w.mod.AboutShown = c.aboutUp ? True : False;

        for (const char* k = c.keys; *k != '\0'; ++k) {
            if (*k == '|') {
                now += 1000;
                continue;
            }
            QTest::keyClick(w.table.mainWindow(), *k, c.modifiers);
            w.settle();
            now += 300;
        }

        EXPECT_EQ(w.mod.CurrentElement, c.current);
        EXPECT_EQ(beeps, c.beeps);
        if (c.current != c.start) {
            // The arrow key's steps: the hover rule, the focus frame and the reader's focus.
            EXPECT_EQ(w.table.lblQuickInfo()->text(), w.mod.ElementTable(c.current).QuickInfo);
            EXPECT_EQ(w.table.keyboardCell(), c.current);
            EXPECT_TRUE(w.table.Elements(c.current)->hasKeyboardFrame());
            EXPECT_EQ(w.table.focusCell(), c.current);
        } else {
            EXPECT_EQ(w.table.lblQuickInfo()->text(), quickInfoBefore);
            EXPECT_EQ(w.table.keyboardCell(), 0);
        }
    }

    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

    INSTANTIATE_TEST_SUITE_P(Cases, TypeToFind,
        testing::Values(FindCase { "CaptionPrefix", 1, "fe", kNone, false, 26, 0 },
            FindCase { "CaptionPrefixWithShift", 1, "FE", Qt::ShiftModifier, false, 26, 0 },
            FindCase { "OneLetterGoesToTheNextCaption", 1, "f", kNone, false, 26, 0 },
            // "2" is the top row's caption; "26" then matches no caption, but cell 26's quick info.
            FindCase { "QuickInfoPrefix", 1, "26", kNone, false, 26, 0 },
            // "i", "ir" and "iro" match nothing; "Ironwood" does not hold "iron" as a word.
            FindCase { "QuickInfoWord", 1, "iron", kNone, false, 26, 3 },
            FindCase { "WrapsRoundToTheStart", 87, "h", kNone, false, 1, 0 },
            FindCase { "SameLetterAgainGoesToTheNextMatch", 1, "ff", kNone, false, 87, 0 },
            FindCase { "SameLetterThriceWrapsRound", 1, "fff", kNone, false, 9, 0 },
            FindCase { "HiddenCellsAreSkipped", 1, "fm", kNone, false, 26, 1 },
            FindCase { "NoMatchLeavesEverything", 1, "q", kNone, false, 1, 1 },
            FindCase { "ASecondWithoutAKeyStartsAfresh", 87, "f|h", kNone, false, 1, 0 },
            FindCase { "WithinASecondTheTextGrows", 87, "fh", kNone, false, 9, 1 },
            FindCase { "IgnoredWhileAboutIsUp", 1, "fe", kNone, true, 1, 0 },
            FindCase { "IgnoredWithControl", 1, "fe", Qt::ControlModifier, false, 1, 0 },
            FindCase { "IgnoredWithAlt", 1, "fe", Qt::AltModifier, false, 1, 0 }),
        [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

    TEST(TypeToFindKeys, ArrowsHomeAndEndStillMoveAfterASearch)
    {
        const TbfBuilder file = table();
        Windows w;
        w.startWith(&file);
        QTest::keyClick(w.table.mainWindow(), 'f');
        w.settle();
        ASSERT_EQ(w.mod.CurrentElement, 26);
        QTest::keyClick(w.table.mainWindow(), Qt::Key_Left);
        w.settle();
        EXPECT_EQ(w.mod.CurrentElement, 27);
        QTest::keyClick(w.table.mainWindow(), Qt::Key_Home);
        w.settle();
        EXPECT_EQ(w.mod.CurrentElement, 36);
    }

} // namespace
} // namespace tabulo::test
