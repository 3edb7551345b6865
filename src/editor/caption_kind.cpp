/*
 * Turns the text typed into the cell panel into a caption value of a chosen kind, or into a
 * translated sentence saying why it cannot be one. parseCaption() picks a reader by kind: whole
 * numbers and decimals try the user's locale and then the C locale, currency is counted exactly in
 * ten-thousandths from the digits, and dates are counted in days from 1899-12-30 with the time as
 * a fraction. Each value a reader accepts is then passed through the viewer's own text form, and a
 * DisplayFailure from it becomes the refusal.
 */
#include "caption_kind.h"

#include "failure.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace tabulo::editor {

const QList<CaptionKind>& captionKinds()
{
    // Built once on first use; the names stay English here and are translated by kindName() under
    // the same context that QT_TRANSLATE_NOOP marks them with.
    static const QList<CaptionKind> kinds {
        { VarType::String, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Text")) },
        { VarType::Integer, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Whole number")) },
        { VarType::Long, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Long whole number")) },
        { VarType::Single, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Decimal")) },
        { VarType::Double, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Double decimal")) },
        { VarType::Currency, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Currency")) },
        { VarType::Date, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Date")) },
        { VarType::Boolean, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Yes/No")) },
        { VarType::Empty, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Empty")) },
        { VarType::Null, QStringLiteral(QT_TRANSLATE_NOOP("tabulo::editor::CaptionKind", "Null")) },
    };
    return kinds;
}

QString kindName(VarType type)
{
    for (const CaptionKind& kind : captionKinds())
        if (kind.type == type)
            return QCoreApplication::translate("tabulo::editor::CaptionKind", kind.name.toUtf8().constData());
    // A type missing from the list gets an empty name.
    return QString();
}

namespace {

    using Result = std::variant<TaggedValue, QString>;

    // The locale's own digits and point first, then the C form, so "1.5" reads anywhere.
    std::optional<double> readNumber(const QString& text)
    {
        QLocale plain;
        // Refusing group separators keeps a locale's thousands mark from being read as part of the
        // number.
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        double v = plain.toDouble(text, &ok);
        if (!ok)
            v = QLocale::c().toDouble(text, &ok);
        // A reading that is infinite or NaN counts as no number.
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return v;
    }

    std::optional<qint64> readWhole(const QString& text)
    {
        bool ok = false;
        const qint64 v = QLocale().toLongLong(text, &ok);
        if (ok)
            return v;
        const qint64 c = QLocale::c().toLongLong(text, &ok);
        return ok ? std::optional<qint64>(c) : std::nullopt;
    }

    Result whole(VarType type, const QString& text)
    {
        const auto [lo, hi] = wholeRange(type);
        const auto v = readWhole(text.trimmed());
        // The 64-bit reading is checked against the kind's range before it is narrowed below; the
        // message quotes the text as typed, untrimmed.
        if (!v || *v < lo || *v > hi)
            return QCoreApplication::translate(
                "tabulo::editor::CaptionKind", "\"%1\" is not a whole number from %2 to %3")
                .arg(text)
                .arg(lo)
                .arg(hi);
        if (type == VarType::Integer)
            return TaggedValue::integer(static_cast<Int16>(*v));
        return TaggedValue::longInteger(static_cast<Int32>(*v));
    }

    // Exact: ten-thousandths counted from the digits, never through a double, and never past the
    // 64 bits that hold them.
    Result currency(const QString& text)
    {
        const QString point = QRegularExpression::escape(QLocale().decimalPoint());
        // Accepts the locale's point or a full stop, each followed by one to four digits; a sign
        // and surrounding spaces are optional.
        const QRegularExpression form(QStringLiteral("^\\s*([-+]?)(\\d+)(?:(?:%1|\\.)(\\d{1,4}))?\\s*$").arg(point));
        const auto match = form.match(text);
        const bool negative = match.captured(1) == u"-";
        const auto [lo, hi] = wholeRange(VarType::Currency);
        // The magnitude's limit: 2^63 ten-thousandths below zero, one less above.
        const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(lo) : static_cast<std::uint64_t>(hi);
        const QString units = match.captured(2);
        // At most 15 digits times the scale stays below 2^64, so the sum cannot wrap before it
        // meets the limit; a failed match leaves fits false.
        bool fits = match.hasMatch() && units.size() <= 15; // 10^15 units are 10^19 ten-thousandths: too many
        std::uint64_t magnitude = 0;
        if (fits) {
            // Fraction digits are padded on the right: "12.5" gives 12 units and "5000", 125000
            // ten-thousandths in all.
            magnitude = units.toULongLong() * kCurrencyScale + match.captured(3).leftJustified(4, u'0').toULongLong();
            fits = magnitude <= limit;
        }
        if (!fits)
            return QCoreApplication::translate("tabulo::editor::CaptionKind",
                "\"%1\" is not an amount from %2 to %3 with at most four digits after the point, such as 12.5")
                .arg(text, TaggedValue::currency(lo).toText(), TaggedValue::currency(hi).toText());
        // Negated in unsigned arithmetic: -2^63 has no positive counterpart.
        return TaggedValue::currency(
            negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    }

    Result number(VarType type, const QString& text)
    {
        const auto v = readNumber(text.trimmed());
        // For Double any finite reading is accepted; Single must also fit its narrower range.
        if (!v || (type == VarType::Single && !fitsSingle(*v))) {
            // The refusal quotes the range as plus and minus largestShown(type), written in the
            // kind's own text form.
            const double largest = largestShown(type);
            const auto shown = [type](double x) {
                return (
                    type == VarType::Single ? TaggedValue::single(static_cast<float>(x)) : TaggedValue::doubleValue(x))
                    .toText();
            };
            return QCoreApplication::translate(
                "tabulo::editor::CaptionKind", "\"%1\" is not a number from %2 to %3, such as 1.5 or 6.02E+23")
                .arg(text, shown(-largest), shown(largest));
        }
        return type == VarType::Single ? TaggedValue::single(static_cast<float>(*v)) : TaggedValue::doubleValue(*v);
    }

    Result date(const QString& text)
    {
        static const QRegularExpression form(
            QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})(?:\\s+(\\d{2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
        const auto m = form.match(text);
        const QDate day
            = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
        // Absent time groups capture empty strings, which read as 0, so a date alone is midnight.
        const int hours = m.captured(4).toInt();
        const int minutes = m.captured(5).toInt();
        const int seconds = m.captured(6).toInt();
        const QDate dayZero(1899, 12, 30);
        // Day numbers count from 1899-12-30 as day 0, so 1900-01-01 is day 2; an invalid day gives
        // 0 here and is refused by the validity check below.
        const auto days = static_cast<double>(dayZero.daysTo(day));
        // Only the hours, minutes and seconds need upper bounds; the pattern's two digits already
        // keep them from being negative.
        if (!day.isValid() || days < kFirstDate || days > kLastDate || hours > 23 || minutes > 59 || seconds > 59)
            return QCoreApplication::translate("tabulo::editor::CaptionKind",
                "\"%1\" is not a date from %2 to %3 such as 1869-03-06, "
                "with a time such as 14:30 after it if you like")
                .arg(text, dayZero.addDays(static_cast<qint64>(kFirstDate)).toString(Qt::ISODate),
                    dayZero.addDays(static_cast<qint64>(kLastDate)).toString(Qt::ISODate));
        // 14:30 is 52200 seconds, about 0.6042 of a day; on 1899-12-29, day -1, the value then
        // becomes -1.6042, not -0.3958.
        const double fraction = (hours * 3600 + minutes * 60 + seconds) / 86400.0;
        // Before 1899-12-30 the fraction still counts forward from the start of the day.
        return TaggedValue::date(days < 0 && fraction > 0 ? days - fraction : days + fraction);
    }

} // namespace

std::variant<TaggedValue, QString> parseCaption(VarType type, const QString& text)
{
    Result result = QString();
    switch (type) {
    case VarType::String:
        // Text is taken as typed, untrimmed, and can fail only in the display check below.
        result = TaggedValue::text(text);
        break;
    case VarType::Integer:
    case VarType::Long:
        result = whole(type, text);
        break;
    case VarType::Single:
    case VarType::Double:
        result = number(type, text);
        break;
    case VarType::Currency:
        result = currency(text);
        break;
    case VarType::Date:
        result = date(text);
        break;
    case VarType::Boolean: {
        const QString t = text.trimmed();
        // Compared case-insensitively after trimming, so " true " reads as True; the refusal still
        // quotes the text untrimmed.
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            result = TaggedValue::boolean(True);
        else if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            result = TaggedValue::boolean(False);
        else
            return QCoreApplication::translate("tabulo::editor::CaptionKind", "\"%1\" is not True or False").arg(text);
        break;
    }
    case VarType::Empty:
        // Empty takes no text at all; even spaces are refused, since the text is not trimmed here.
        if (!text.isEmpty())
            return QCoreApplication::translate(
                "tabulo::editor::CaptionKind", "an empty caption has no text; clear the caption first");
        result = TaggedValue::empty();
        break;
    case VarType::Null:
        return QCoreApplication::translate("tabulo::editor::CaptionKind",
            "a null caption has no text form, and the viewer refuses a file that holds one");
    }
    // A reader's refusal passes straight through, skipping the display check.
    if (std::holds_alternative<QString>(result))
        return result;
    // The viewer's own text form decides: what it cannot show is no caption.
    try {
        // Called only for the exception it may throw; the text itself is discarded.
        std::get<TaggedValue>(result).toText();
    } catch (const DisplayFailure& failure) {
        return failure.message();
    }
    return result;
}

} // namespace tabulo::editor
