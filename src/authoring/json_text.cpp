#include "json_text.h"

#include "table_source.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <charconv>
#include <cmath>

namespace tabulo::authoring::json {

QByteArray string(const QString& text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        default:
            // Control characters, C0 and C1 (the bytes Windows-1252 leaves undefined read as C1), stay visible.
            if (u < 0x20 || (u >= 0x7F && u < 0xA0))
                out += QByteArray("\\u") + QByteArray::number(u, 16).rightJustified(4, '0');
            else
                out += QString(c).toUtf8();
        }
    }
    return out + "\"";
}

namespace {
    template <typename T> QByteArray shortest(T v)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        return QByteArray(buffer, result.ptr - buffer);
    }
} // namespace

QByteArray number(double v) { return shortest(v); }

QByteArray number(float v)
{
    // The reader of the JSON sees a double; take the float's own shortest form only when it reads back
    // through a double to the same float, else the exact double value of the float.
    const QByteArray text = shortest(v);
    double back = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), back);
    if (static_cast<float>(back) == v)
        return text;
    return shortest(static_cast<double>(v));
}

QByteArray color(Int32 v)
{
    return "0x" + QByteArray::number(static_cast<quint32>(v), 16).toUpper().rightJustified(8, '0');
}

QString describe(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QCoreApplication::translate("tabulo::authoring", "the number %1")
            .arg(QString::fromLatin1(number(v.toDouble())));
    case QJsonValue::String:
        return QCoreApplication::translate("tabulo::authoring", "the string \"%1\"").arg(v.toString());
    case QJsonValue::Array:
        return QCoreApplication::translate("tabulo::authoring", "an array of %1").arg(v.toArray().size());
    case QJsonValue::Object:
        return QCoreApplication::translate("tabulo::authoring", "an object");
    case QJsonValue::Undefined:
        break;
    }
    return QCoreApplication::translate("tabulo::authoring", "nothing");
}

qint64 integer(const QJsonValue& v, const QString& where, qint64 lo, qint64 hi)
{
    // toInteger gives its default for anything that is not a whole number in qint64: two defaults tell.
    const qint64 value = v.toInteger(0);
    const bool whole = v.isDouble() && value == v.toInteger(1);
    if (!whole || value < lo || value > hi)
        throw SourceFailure(where,
            QCoreApplication::translate("tabulo::authoring", "expected a whole number from %1 to %2, found %3")
                .arg(lo)
                .arg(hi)
                .arg(describe(v)));
    return value;
}

} // namespace tabulo::authoring::json
