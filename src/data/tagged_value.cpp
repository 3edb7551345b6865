/*
 * Builds, inspects and shows values that keep an OLE Automation type code beside a variant
 * payload, and bounds what each kind may hold. The factory functions pair each code with one
 * payload alternative: int64 for Integer, Long, Currency and Boolean, float for Single, double for
 * Double and Date, QString for String, and none for Empty and Null. The payload readers rely on
 * that pairing and give 0 or an empty text for the other kinds. toText turns a value into a cell
 * caption through helpers for floats, currency and dates.
 */
#include "tagged_value.h"

#include "failure.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace tabulo {

// Accepts the codes 0 to 8 and 11; 9 and 10, which lie between String and Boolean, are refused.
bool isKnownVarType(std::uint16_t code)
{
    return code <= static_cast<std::uint16_t>(VarType::String) || code == static_cast<std::uint16_t>(VarType::Boolean);
}

namespace {
    // Significant digits of the text forms of Single and Double.
    constexpr int kSingleDigits = 7;
    constexpr int kDoubleDigits = 15;
} // namespace

// Every kind not named here, Integer and Boolean among them, gets the 16-bit range -32768 to
// 32767.
std::pair<std::int64_t, std::int64_t> wholeRange(VarType type)
{
    switch (type) {
    case VarType::Long:
        return { std::numeric_limits<Int32>::min(), std::numeric_limits<Int32>::max() };
    case VarType::Currency:
        return { std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max() };
    default:
        return { std::numeric_limits<Int16>::min(), std::numeric_limits<Int16>::max() };
    }
}

bool fitsSingle(double v)
{
    // Anything from halfway to the next power of two on rounds to infinity, not to the largest single.
    static const double limit = double(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // NaN and infinity fail isfinite. The comparison is strict because a value exactly at the
    // limit also rounds to infinity.
    return std::isfinite(v) && std::fabs(v) < limit;
}

double largestShown(VarType type)
{
    const bool single = type == VarType::Single;
    const double max = single ? double(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
    const int digits = single ? kSingleDigits : kDoubleDigits;
    // The unit is the place value of the last digit shown. For Single, floor(log10(max)) is 38 and
    // the unit is 1e32, so the result is 3402823e32. For Double the unit is 1e294.
    const double unit = std::pow(10.0, std::floor(std::log10(max)) - (digits - 1));
    return std::floor(max / unit) * unit;
}

TaggedValue TaggedValue::null() { return { VarType::Null, std::in_place_type<std::monostate> }; }
TaggedValue TaggedValue::integer(Int16 v) { return { VarType::Integer, std::in_place_type<std::int64_t>, v }; }
TaggedValue TaggedValue::longInteger(Int32 v) { return { VarType::Long, std::in_place_type<std::int64_t>, v }; }
TaggedValue TaggedValue::single(float v) { return { VarType::Single, std::in_place_type<float>, v }; }
TaggedValue TaggedValue::doubleValue(double v) { return { VarType::Double, std::in_place_type<double>, v }; }
TaggedValue TaggedValue::currency(std::int64_t tenThousandths)
{
    return { VarType::Currency, std::in_place_type<std::int64_t>, tenThousandths };
}
TaggedValue TaggedValue::date(double oleDate) { return { VarType::Date, std::in_place_type<double>, oleDate }; }
TaggedValue TaggedValue::text(const QString& v) { return { VarType::String, std::in_place_type<QString>, v }; }
TaggedValue TaggedValue::boolean(Int16 v) { return { VarType::Boolean, std::in_place_type<std::int64_t>, v }; }

std::int64_t TaggedValue::integerPayload() const
{
    const auto* v = std::get_if<std::int64_t>(&payload_);
    return v ? *v : 0;
}

double TaggedValue::floatPayload() const
{
    if (const auto* f = std::get_if<float>(&payload_))
        return *f;
    if (const auto* d = std::get_if<double>(&payload_))
        return *d;
    return 0;
}

QString TaggedValue::textPayload() const
{
    const auto* s = std::get_if<QString>(&payload_);
    return s ? *s : QString();
}

QString& TaggedValue::textForWriting()
{
    // Only a value that is not already a text is reset. Otherwise the existing string and its
    // capacity stay, and the reference lasts until the payload is next replaced.
    if (type_ != VarType::String || !std::holds_alternative<QString>(payload_)) {
        type_ = VarType::String;
        payload_ = QString();
    }
    return std::get<QString>(payload_);
}

namespace {

    QLocale withoutGrouping(const QLocale& locale)
    {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain;
    }

    // Significant digits as the platform's own number-to-text conversion gives them; 'G' drops the
    // trailing zeros and switches to an exponent only for very large or very small magnitudes.
    QString floatText(double v, int digits, const QLocale& locale)
    {
        if (v == 0)
            v = 0; // no "-0"
        return withoutGrouping(locale).toString(v, 'G', digits);
    }

    QString currencyText(std::int64_t tenThousandths, const QLocale& locale)
    {
        // Exact integer arithmetic: a double would lose the last digits of large amounts.
        const QLocale plain = withoutGrouping(locale);
        const bool negative = tenThousandths < 0;
        // Unsigned negation lets the smallest int64 turn positive without overflow.
        const std::uint64_t magnitude
            = negative ? 0 - static_cast<std::uint64_t>(tenThousandths) : static_cast<std::uint64_t>(tenThousandths);
        QString text = plain.toString(static_cast<qulonglong>(magnitude / 10000));
        int fraction = static_cast<int>(magnitude % 10000);
        // Trailing zeros of the fraction are dropped and leading ones kept. For 12340050, the
        // whole part is 1234 and the fraction 50 becomes 5 with 3 places, padded to "005", giving
        // "1234.005". For 12345000 the result is "1234.5".
        if (fraction != 0) {
            int places = 4;
            while (fraction % 10 == 0) {
                fraction /= 10;
                --places;
            }
            const QString digits = QString::number(fraction).rightJustified(places, QLatin1Char('0'));
            text += plain.decimalPoint();
            // Each fraction digit goes through the locale, as the whole part does.
            for (QChar d : digits)
                text += plain.toString(d.digitValue());
        }
        if (negative)
            text.prepend(plain.negativeSign());
        return text;
    }

    // OLE Automation date: the whole part counts days from 1899-12-30, the fraction is the time of
    // day. For dates before that day the fraction still counts forward from the start of the day,
    // so -1.25 is 1899-12-29 06:00.
    QString dateText(double ole)
    {
        // trunc moves toward zero, so any value above kFirstDate - 1 still has a whole day of
        // kFirstDate or later.
        if (!std::isfinite(ole) || ole <= kFirstDate - 1 || ole >= kLastDate + 1)
            throw DisplayFailure(QStringLiteral("the date value %1 lies outside the years 100 to 9999").arg(ole));
        const double wholeDays = std::trunc(ole);
        auto day = static_cast<qint64>(wholeDays);
        // The time is the distance from the whole day, never negative, rounded to seconds. For
        // example, 1.5 gives day 1 and 43200 seconds, which shows as 1899-12-31 12:00:00.
        auto seconds = static_cast<qint64>(std::llround(std::fabs(ole - wholeDays) * 86400.0));
        // A fraction within half a second of a whole day rolls into the next day. That can carry
        // the last day past kLastDate, so the bound is checked again below.
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
        if (day > static_cast<qint64>(kLastDate))
            throw DisplayFailure(QStringLiteral("the date value %1 lies outside the years 100 to 9999").arg(ole));
        const QDate date = QDate(1899, 12, 30).addDays(day);
        QString text = QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
        if (seconds != 0)
            text += QString::asprintf(" %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        return text;
    }

} // namespace

QString TaggedValue::toText(const QLocale& locale) const
{
    switch (type_) {
    case VarType::Empty:
        return QString();
    case VarType::Null:
        throw DisplayFailure(QStringLiteral("a null value has no text form"));
    case VarType::Integer:
    case VarType::Long:
        return withoutGrouping(locale).toString(static_cast<qlonglong>(integerPayload()));
    case VarType::Single:
        return floatText(floatPayload(), kSingleDigits, locale);
    case VarType::Double:
        return floatText(floatPayload(), kDoubleDigits, locale);
    case VarType::Currency:
        return currencyText(integerPayload(), locale);
    case VarType::Date:
        return dateText(floatPayload());
    case VarType::String:
        return std::get<QString>(payload_);
    case VarType::Boolean:
        // Any nonzero payload is true, including the -1 a file stores.
        return integerPayload() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    throw DisplayFailure(QStringLiteral("type code %1 has no text form").arg(static_cast<int>(type_)));
}

} // namespace tabulo
