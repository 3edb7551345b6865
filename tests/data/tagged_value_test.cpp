/*
 * Pins down how TaggedValue turns each kind into text, and how its payloads, equality and type
 * codes behave. Each row of a TextCase table pairs a value and a locale name with the exact string
 * toText must return. Further tests cover the null kind, dates outside the range that can be
 * shown, the no-argument overload's use of the default QLocale, reading payloads by kind, and
 * which 16-bit type codes count as known.
 */
#include "failure.h"
#include "tagged_value.h"

#include "qt_printing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tabulo {
namespace {

    struct TextCase {
        const char* name;
        TaggedValue value;
        const char* locale; // QLocale name; "C" for the C locale
        QString expected;
    };

    void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

    QLocale localeNamed(const char* name)
    {
        return qstrcmp(name, "C") == 0 ? QLocale::c() : QLocale(QString::fromLatin1(name));
    }

    class TextFormTest : public ::testing::TestWithParam<TextCase> { };

    // In the date rows, a negative value takes its day from the whole part while the fraction
    // still counts forward from midnight. So -1.25 gives 1899-12-29 06:00:00, and -0.5 lands on
    // day 0 at noon.
    TEST_P(TextFormTest, Formats)
    {
        const TextCase& c = GetParam();
        EXPECT_EQ(c.value.toText(localeNamed(c.locale)), c.expected);
    }

    // The currency rows show that a payload counts ten-thousandths: 12345 renders as 1.2345, and
    // kInt64Min as -922337203685477.5808.
    constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();
    // Across the table, integers and currency never group digits in any locale. Singles show at
    // most 7 significant digits and switch to E notation past that, so 12345678 gives
    // 1.234568E+07. Doubles show up to 15. Dates and booleans ignore the locale, and dates count
    // days from 1899-12-30 with the fraction as the time of day.
    constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();

    // clang-format off
    INSTANTIATE_TEST_SUITE_P(Kinds, TextFormTest, ::testing::Values(
        TextCase { "empty", TaggedValue::empty(), "C", QString() },
        TextCase { "text", TaggedValue::text(QStringLiteral("He")), "C", QStringLiteral("He") },
        TextCase { "empty text", TaggedValue::text(QString()), "de_DE", QString() },
        TextCase { "integer 12", TaggedValue::integer(12), "C", QStringLiteral("12") },
        TextCase { "integer min", TaggedValue::integer(-32768), "de_DE", QStringLiteral("-32768") },
        TextCase { "long, no grouping en", TaggedValue::longInteger(1234567), "en_US", QStringLiteral("1234567") },
        TextCase { "long, no grouping de", TaggedValue::longInteger(-2147483647 - 1), "de_DE", QStringLiteral("-2147483648") },
        TextCase { "single", TaggedValue::single(1.5f), "en_US", QStringLiteral("1.5") },
        TextCase { "single, decimal comma", TaggedValue::single(1.5f), "de_DE", QStringLiteral("1,5") },
        TextCase { "single 0.1 shows 7 digits at most", TaggedValue::single(0.1f), "C", QStringLiteral("0.1") },
        TextCase { "single pi", TaggedValue::single(3.14159265f), "C", QStringLiteral("3.141593") },
        TextCase { "single 7 digits whole", TaggedValue::single(1234567.0f), "en_US", QStringLiteral("1234567") },
        TextCase { "single 8 digits", TaggedValue::single(12345678.0f), "C", QStringLiteral("1.234568E+07") },
        TextCase { "single negative zero", TaggedValue::single(-0.0f), "C", QStringLiteral("0") },
        TextCase { "single whole", TaggedValue::single(12.0f), "de_DE", QStringLiteral("12") },
        TextCase { "double 0.1", TaggedValue::doubleValue(0.1), "C", QStringLiteral("0.1") },
        TextCase { "double third", TaggedValue::doubleValue(1.0 / 3), "C", QStringLiteral("0.333333333333333") },
        TextCase { "double third de", TaggedValue::doubleValue(-1.0 / 3), "de_DE", QStringLiteral("-0,333333333333333") },
        TextCase { "double 15 digits whole", TaggedValue::doubleValue(123456789012345.0), "en_US", QStringLiteral("123456789012345") },
        TextCase { "double 4.0026", TaggedValue::doubleValue(4.002602), "en_US", QStringLiteral("4.002602") },
        TextCase { "double large", TaggedValue::doubleValue(1e20), "C", QStringLiteral("1E+20") },
        TextCase { "currency 4 decimals", TaggedValue::currency(12345), "C", QStringLiteral("1.2345") },
        TextCase { "currency trailing zeros dropped", TaggedValue::currency(15000), "en_US", QStringLiteral("1.5") },
        TextCase { "currency whole", TaggedValue::currency(120000), "C", QStringLiteral("12") },
        TextCase { "currency small negative", TaggedValue::currency(-5), "de_DE", QStringLiteral("-0,0005") },
        TextCase { "currency no grouping", TaggedValue::currency(123456780000), "de_DE", QStringLiteral("12345678") },
        TextCase { "currency min", TaggedValue::currency(kInt64Min), "C", QStringLiteral("-922337203685477.5808") },
        TextCase { "currency max", TaggedValue::currency(kInt64Max), "de_DE", QStringLiteral("922337203685477,5807") },
        TextCase { "date epoch", TaggedValue::date(0), "C", QStringLiteral("1899-12-30") },
        TextCase { "date 2000", TaggedValue::date(36526), "de_DE", QStringLiteral("2000-01-01") },
        TextCase { "date with time", TaggedValue::date(36526.5), "C", QStringLiteral("2000-01-01 12:00:00") },
        TextCase { "date with seconds", TaggedValue::date(36526 + (3600.0 * 13 + 60 * 14 + 15) / 86400), "C", QStringLiteral("2000-01-01 13:14:15") },
        TextCase { "date a hair before midnight", TaggedValue::date(36526.9999999), "C", QStringLiteral("2000-01-02") },
        TextCase { "date negative whole", TaggedValue::date(-1), "C", QStringLiteral("1899-12-29") },
        TextCase { "date negative, time counts forward", TaggedValue::date(-1.25), "C", QStringLiteral("1899-12-29 06:00:00") },
        TextCase { "date negative fraction only", TaggedValue::date(-0.5), "C", QStringLiteral("1899-12-30 12:00:00") },
        TextCase { "date first day", TaggedValue::date(-657434), "C", QStringLiteral("0100-01-01") },
        TextCase { "date last day", TaggedValue::date(2958465.5), "C", QStringLiteral("9999-12-31 12:00:00") },
        TextCase { "boolean true", TaggedValue::boolean(-1), "C", QStringLiteral("True") },
        TextCase { "boolean false", TaggedValue::boolean(0), "de_DE", QStringLiteral("False") },
        TextCase { "boolean other nonzero", TaggedValue::boolean(1), "C", QStringLiteral("True") }),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.name);
        // gtest accepts only letters, digits and underscores in parameter names, so any other
        // character of a row's name, such as the spaces and comma in "long, no grouping en",
        // becomes an underscore.
        for (QChar& c : name)
            if (!c.isLetterOrNumber())
                c = u'_';
        return name.toStdString();
    });
    // clang-format on

    TEST(TextForm, NullHasNone)
    {
        // The null kind has no text form under either overload.
        EXPECT_THROW(TaggedValue::null().toText(), DisplayFailure);
        EXPECT_THROW(TaggedValue::null().toText(QLocale::c()), DisplayFailure);
    }

    // Shown dates run from -657434 (0100-01-01) to 2958465.x (9999-12-31). 2958465.9999999 still
    // fails because, as the hair-before-midnight row shows, such a fraction rounds up to the next
    // day, which lies past the last one.
    TEST(TextForm, UnrepresentableDatesFail)
    {
        for (double d : { std::nan(""), std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity(), 2958466.0, 2958465.9999999, -657435.0, 1e300 })
            EXPECT_THROW(TaggedValue::date(d).toText(), DisplayFailure) << d;
    }

    TEST(TextForm, DefaultLocaleIsTheUsersOwn)
    {
        // QLocale() copies the current default, which is put back before the check so that de_DE
        // does not leak into later tests.
        const QLocale saved;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        // With no locale argument, the decimal comma in 2,5 comes from the default just set.
        const QString text = TaggedValue::doubleValue(2.5).toText();
        QLocale::setDefault(saved);
        EXPECT_EQ(text, QStringLiteral("2,5"));
    }

    TEST(TaggedValue, PayloadsKeepTheirKind)
    {
        EXPECT_EQ(TaggedValue().type(), VarType::Empty);
        EXPECT_EQ(TaggedValue::integer(-2).integerPayload(), -2);
        EXPECT_EQ(TaggedValue::boolean(-1).integerPayload(), -1);
        // 0.5 is exact in both float and double, so the comparison needs no tolerance.
        EXPECT_EQ(TaggedValue::single(0.5f).floatPayload(), 0.5);
        EXPECT_EQ(TaggedValue::text(QStringLiteral("x")).textPayload(), QStringLiteral("x"));
        // Asking a text for its integer payload gives 0 rather than failing.
        EXPECT_EQ(TaggedValue::text(QStringLiteral("x")).integerPayload(), 0);
        // An empty text is not the empty kind.
        EXPECT_NE(TaggedValue::text(QString()), TaggedValue::empty());
        // Equality compares the kind as well as the number.
        EXPECT_NE(TaggedValue::integer(1), TaggedValue::longInteger(1));
    }

    TEST(TaggedValue, KnownTypeCodes)
    {
        // Codes 0 through 8, and 11, are known; 9, 10 and every code from 12 to 299 are not.
        for (std::uint16_t code = 0; code < 300; ++code)
            EXPECT_EQ(isKnownVarType(code), code <= 8 || code == 11) << code;
        EXPECT_FALSE(isKnownVarType(0x2008)); // an array of texts
        EXPECT_FALSE(isKnownVarType(0xFFFF));
    }

} // namespace
} // namespace tabulo
