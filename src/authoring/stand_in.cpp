#include "stand_in.h"

#include "win1252.h"

#include <utility>

namespace tabulo::authoring {

namespace {

    // What typing in a word processor or copying from the web brings in most, and which no
    // decomposition below turns into a character of its own.
    constexpr std::pair<char16_t, const char16_t*> kStandIns[] = {
        { u'\u2248', u"~" }, // almost equal to
        { u'\u223C', u"~" }, // tilde operator
        { u'\u2212', u"-" }, // minus sign
        { u'\u2010', u"-" }, // hyphen
        { u'\u2011', u"-" }, // non-breaking hyphen
        { u'\u2012', u"\u2013" }, // figure dash: en dash
        { u'\u2015', u"\u2014" }, // horizontal bar: em dash
        { u'\u02BC', u"'" }, // modifier letter apostrophe
        { u'\u2032', u"'" }, // prime
        { u'\u2033', u"\"" }, // double prime
        { u'\u2264', u"<=" }, { u'\u2265', u">=" }, { u'\u2260', u"<>" }, { u'\u2192', u"->" }, { u'\u2190', u"<-" },
        { u'\u2194', u"<->" }, { u'\u21CC', u"<=>" }, // equilibrium arrows
        { u'\u21C4', u"<=>" }, { u'\u22C5', u"\u00B7" }, // dot operator: middle dot
        { u'\u2219', u"\u00B7" }, // bullet operator
        { u'\u03BC', u"\u00B5" }, // Greek mu: micro sign
        { u'\u2215', u"/" }, // division slash
        { u'\u2044', u"/" }, // fraction slash
        { u'\u2009', u" " }, // thin space
        { u'\u200A', u" " }, // hair space
        { u'\u202F', u"\u00A0" }, // narrow no-break space
    };

    bool storable(const QString& text) { return !text.isEmpty() && toWindows1252(text).has_value(); }

    // A letter whose accent the file lacks keeps its base letter: "ő" gives "o". Only a letter: a
    // crossed-out sign ("≮") would lose its meaning with its stroke.
    std::optional<QString> lettersBase(const QString& character)
    {
        if (!character.at(0).isLetter())
            return std::nullopt;
        QString base;
        for (QChar c : character.normalized(QString::NormalizationForm_KD))
            if (!c.isMark())
                base += c;
        if (base == character || !storable(base))
            return std::nullopt;
        return base;
    }

    std::optional<QString> fromTable(QChar c)
    {
        for (const auto& [from, to] : kStandIns)
            if (c == QChar(from))
                return QString::fromUtf16(to);
        return std::nullopt;
    }

} // namespace

std::optional<QString> storableStandIn(const QString& character)
{
    if (character.isEmpty())
        return std::nullopt;
    if (storable(character))
        return character;
    if (character.size() == 1)
        if (auto standIn = fromTable(character.at(0)))
            return standIn;
    // Its compatibility form, each character of which the file holds or the table stands in for: a
    // subscript or superscript digit, the kelvin sign, a ligature, "⅓" as "1/3".
    QString near;
    for (QChar c : character.normalized(QString::NormalizationForm_KC)) {
        if (storable(QString(c)))
            near += c;
        else if (auto standIn = fromTable(c))
            near += *standIn;
        else
            return lettersBase(character);
    }
    return near;
}

std::optional<QString> withStandIns(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const auto near = storableStandIn(text.mid(i, pair ? 2 : 1));
        if (!near)
            return std::nullopt;
        out += *near;
        if (pair)
            ++i;
    }
    return out;
}

} // namespace tabulo::authoring
