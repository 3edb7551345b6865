// The nearest text a table file holds for a character it does not: offered to an author in place of
// the character, it must keep the meaning, or be offered not at all.

#include "stand_in.h"
#include "win1252.h"

#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    struct StandInCase {
        const char* character;
        const char* near; // nullptr: none offered
    };
    void PrintTo(const StandInCase& c, std::ostream* os) { *os << c.character; }

    const StandInCase kStandIns[] = {
        { "≈", "~" }, // from the table
        { "−", "-" },
        { "ʼ", "'" },
        { "≤", "<=" },
        { "⇌", "<=>" },
        { "μ", "µ" }, // the Greek letter: the micro sign
        { "\u202F", "\u00A0" }, // narrow no-break space
        { "₂", "2" }, // compatibility forms
        { "⁴", "4" },
        { "K", "K" }, // the kelvin sign
        { "Å", "Å" }, // the ångström sign
        { "ﬁ", "fi" },
        { "⅓", "1/3" }, // with the fraction slash from the table
        { "ő", "o" }, // a letter without the accent the file lacks
        { "é", "é" }, // one the file holds stays
        { "€", "€" },
        { "α", nullptr }, // no near form
        { "≠", "<>" }, // never "=" with its stroke dropped
        { "≮", nullptr },
        { "🔥", nullptr },
    };

    class StorableStandIn : public testing::TestWithParam<StandInCase> { };

    TEST_P(StorableStandIn, KeepsTheMeaningInCharactersTheFileHolds)
    {
        const StandInCase& c = GetParam();
        const auto near = authoring::storableStandIn(QString::fromUtf8(c.character));
        if (!c.near) {
            EXPECT_EQ(near, std::nullopt) << near->toStdString();
            return;
        }
        ASSERT_TRUE(near);
        EXPECT_EQ(*near, QString::fromUtf8(c.near));
        EXPECT_TRUE(toWindows1252(*near));
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, StorableStandIn, testing::ValuesIn(kStandIns));

    TEST(WithStandIns, ReplacesEveryCharacterOrOffersNothing)
    {
        const struct {
            const char* text;
            const char* near; // nullptr: none offered
        } cases[] = {
            { "Fe ≈ 55.8, −7 °C", "Fe ~ 55.8, -7 °C" },
            { "H₂O and 𝟐", "H2O and 2" }, // a surrogate pair replaced whole
            { "plain é", "plain é" },
            { "≈ α", nullptr }, // one with none spoils the offer
            { "", "" },
        };
        for (const auto& c : cases) {
            const auto near = authoring::withStandIns(QString::fromUtf8(c.text));
            if (!c.near) {
                EXPECT_EQ(near, std::nullopt) << c.text;
                continue;
            }
            ASSERT_TRUE(near) << c.text;
            EXPECT_EQ(*near, QString::fromUtf8(c.near)) << c.text;
        }
    }

} // namespace
} // namespace tabulo::test
