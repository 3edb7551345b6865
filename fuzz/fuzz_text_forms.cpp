// Bytes -> the tagged value's text forms, for every kind, and Windows-1252 decoding and encoding.
// Besides finding no sanitizer report, the round trips must hold:
// - a number's text reads back, in the locale that wrote it, to the number: exactly for the integer
//   kinds and currency, within the significant digits shown for single and double;
// - a date's text names the value's moment to the nearest second;
// - decoding then encoding gives the bytes back; encoding, when every character has a byte, then
//   decoding gives the text back; decoding into a reused buffer gives what a fresh decode gives.

#include "failure.h"
#include "fuzz_check.h"
#include "tagged_value.h"
#include "win1252.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <vector>

using namespace tabulo;

namespace {

// C, a decimal comma, and native digits with a two-character minus sign. Qt reads back its own
// number texts in the first two only, so the third checks the integer kinds alone.
struct Locale {
    QLocale locale;
    bool readsFloatsBack;
};

const std::array<Locale, 3>& locales()
{
    static const std::array<Locale, 3> all { {
        { QLocale::c(), true },
        { QLocale(QLocale::German, QLocale::Germany), true },
        { QLocale(QLocale::Arabic, QLocale::Egypt), false },
    } };
    return all;
}

// The locale that reads a text form back: it refuses group separators, which a text form never has.
QLocale reader(const QLocale& locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    return strict;
}

// A whole number as text forms write it: the locale's minus sign, then the digits.
std::optional<std::int64_t> readInteger(
    const QString& text, const QLocale& locale, std::int64_t scale = 1, std::uint64_t fraction = 0)
{
    const QString minus = locale.negativeSign();
    const bool negative = text.startsWith(minus);
    bool ok = false;
    const std::uint64_t whole = reader(locale).toULongLong(negative ? text.mid(minus.size()) : text, &ok);
    const auto limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (!ok || whole > (limit - fraction) / static_cast<std::uint64_t>(scale))
        return std::nullopt;
    const std::uint64_t magnitude = whole * static_cast<std::uint64_t>(scale) + fraction;
    if (negative && magnitude == 0)
        return std::nullopt; // no "-0"
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// Currency: whole units, then the locale's decimal point and one to four digits, the last not zero.
std::optional<std::int64_t> readCurrency(const QString& text, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const qsizetype at = text.indexOf(point);
    if (at < 0)
        return readInteger(text, locale, 10000);
    const QString digits = text.mid(at + point.size());
    if (digits.isEmpty() || digits.size() > 4 || digits.endsWith(locale.zeroDigit()))
        return std::nullopt;
    bool ok = false;
    const std::uint64_t fraction = reader(locale).toULongLong(digits, &ok);
    if (!ok || digits.startsWith(locale.negativeSign()) || digits.startsWith(locale.positiveSign()))
        return std::nullopt;
    std::uint64_t scaled = fraction;
    for (qsizetype i = digits.size(); i < 4; ++i)
        scaled *= 10;
    return readInteger(text.left(at), locale, 10000, scaled);
}

void checkInteger(const TaggedValue& v)
{
    for (const Locale& l : locales()) {
        const QString text = v.toText(l.locale);
        FUZZ_CHECK(readInteger(text, l.locale) == v.integerPayload());
    }
}

void checkCurrency(const TaggedValue& v)
{
    for (const Locale& l : locales()) {
        const QString text = v.toText(l.locale);
        FUZZ_CHECK(readCurrency(text, l.locale) == v.integerPayload());
    }
}

// `digits` significant digits are shown: the text reads back to within one unit of the last digit
// shown, relative to the value (half a unit for the rounding to text, at most as much again for the
// rounding of the text to the nearest double).
void checkFloat(const TaggedValue& v, int digits)
{
    const double value = v.floatPayload();
    for (const Locale& l : locales()) {
        const QString text = v.toText(l.locale);
        FUZZ_CHECK(!text.isEmpty());
        if (!l.readsFloatsBack)
            continue;
        bool ok = false;
        const double back = reader(l.locale).toDouble(text, &ok);
        if (!ok && std::fabs(value) >= 1.797693134862315e308)
            continue; // rounded to 15 digits, the largest doubles show as 1.79769313486232E+308, past the largest
        FUZZ_CHECK(ok);
        if (std::isnan(value)) {
            FUZZ_CHECK(std::isnan(back));
        } else if (std::isinf(value)) {
            FUZZ_CHECK(back == value);
        } else if (value == 0) {
            FUZZ_CHECK(back == 0 && !std::signbit(back)); // never "-0"
        } else {
            FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * std::pow(10.0, 1 - digits) * 1.000001);
        }
    }
}

// The date's text is "yyyy-MM-dd", with " hh:mm:ss" when the time is not midnight, and names the
// value's moment to the nearest second. The whole part of the value counts days from 1899-12-30;
// the fraction is the time of day, counted forward from the start of the day for negative values too.
void checkDate(const TaggedValue& v)
{
    const double ole = v.floatPayload();
    const bool inRange = std::isfinite(ole) && ole > -657435.0 && ole < 2958466.0; // 0100-01-01 to 9999-12-31
    QString text;
    try {
        text = v.toText(QLocale::c());
    } catch (const DisplayFailure&) {
        // Refused only outside the years 100 to 9999, or when the last half-second of 9999-12-31 rounds past it.
        FUZZ_CHECK(!inRange || ole >= 2958466.0 - 1.0 / 86400);
        return;
    }
    FUZZ_CHECK(inRange);
    for (const Locale& l : locales())
        FUZZ_CHECK(v.toText(l.locale) == text); // dates do not follow the locale

    static const QRegularExpression form(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)(?: (\\d\\d:\\d\\d:\\d\\d))?$"));
    const QRegularExpressionMatch match = form.match(text);
    FUZZ_CHECK(match.hasMatch());
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
    FUZZ_CHECK(date.isValid());
    int seconds = 0;
    if (match.hasCaptured(2)) {
        const QTime time = QTime::fromString(match.captured(2), QStringLiteral("hh:mm:ss"));
        FUZZ_CHECK(time.isValid());
        seconds = time.msecsSinceStartOfDay() / 1000;
        FUZZ_CHECK(seconds != 0);
    }
    const double shown = double(QDate(1899, 12, 30).daysTo(date)) * 86400.0 + seconds;
    const double whole = std::trunc(ole);
    const double moment = whole * 86400.0 + std::fabs(ole - whole) * 86400.0;
    FUZZ_CHECK(std::fabs(shown - moment) <= 0.5 + std::fabs(ole) * 86400.0 * 1e-15);
}

// The characters Windows-1252 has, by their UTF-16 code.
const std::vector<bool>& inCodePage()
{
    static const std::vector<bool> set = [] {
        std::vector<bool> has(0x10000, false);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString one = fromWindows1252(&byte, 1);
            FUZZ_CHECK(one.size() == 1);
            FUZZ_CHECK(!has[one.at(0).unicode()]); // no two bytes decode alike
            has[one.at(0).unicode()] = true;
        }
        return has;
    }();
    return set;
}

void checkWindows1252(const std::string& bytes, std::size_t reuse)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    const QString text = fromWindows1252(bytes.data(), size);
    FUZZ_CHECK(text.size() == size);
    const std::optional<QByteArray> encoded = toWindows1252(text);
    FUZZ_CHECK(encoded && *encoded == QByteArray(bytes.data(), size));

    // Into a buffer that was used before (kept across runs), unshared and then shared.
    static QString buffer;
    decodeWindows1252Into(buffer, bytes.data(), size);
    FUZZ_CHECK(buffer == text);
    const QString other = reuse % 2 ? buffer : QString(reuse % 40, u'x');
    const QString before(other.constData(), other.size()); // a copy with storage of its own
    QString shared = other;
    decodeWindows1252Into(shared, bytes.data(), size);
    FUZZ_CHECK(shared == text);
    FUZZ_CHECK(other == before); // the text that shared the storage is left alone

    // The same bytes as UTF-16: encodable exactly when every character is in the code page.
    const QString utf16(reinterpret_cast<const QChar*>(bytes.data()), size / 2);
    bool all = true;
    for (const QChar c : utf16)
        all = all && inCodePage()[c.unicode()];
    const std::optional<QByteArray> bytes16 = toWindows1252(utf16);
    FUZZ_CHECK(bytes16.has_value() == all);
    if (bytes16)
        FUZZ_CHECK(fromWindows1252(*bytes16) == utf16);

    // A text is its own text form.
    FUZZ_CHECK(TaggedValue::text(text).toText() == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const auto int16 = in.ConsumeIntegral<Int16>();
    const auto int32 = in.ConsumeIntegral<Int32>();
    const auto single = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
    const auto dbl = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    const auto currency = in.ConsumeIntegral<std::int64_t>();
    const auto oleBits = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    // Most bit patterns are dates far outside the years 100 to 9999: also build one inside them.
    const double oleInRange = in.ConsumeIntegralInRange<std::int32_t>(-657436, 2958467)
        + (in.ConsumeIntegral<std::int32_t>() / 2147483648.0);
    const auto boolean = in.ConsumeIntegral<Int16>();
    const auto reuse = in.ConsumeIntegral<std::uint8_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    FUZZ_CHECK(TaggedValue::empty().toText().isEmpty());
    try {
        TaggedValue::null().toText();
        FUZZ_CHECK(false);
    } catch (const DisplayFailure&) {
    }
    checkInteger(TaggedValue::integer(int16));
    checkInteger(TaggedValue::longInteger(int32));
    checkFloat(TaggedValue::single(single), 7);
    checkFloat(TaggedValue::doubleValue(dbl), 15);
    checkCurrency(TaggedValue::currency(currency));
    checkDate(TaggedValue::date(oleBits));
    checkDate(TaggedValue::date(oleInRange));
    for (const Locale& l : locales())
        FUZZ_CHECK(TaggedValue::boolean(boolean).toText(l.locale)
            == (boolean != 0 ? QStringLiteral("True") : QStringLiteral("False")));
    checkWindows1252(bytes, reuse);
    return 0;
}
