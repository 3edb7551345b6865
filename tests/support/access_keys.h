#pragma once

// Access keys ("&Open..." opens with Alt+O): a menu's, or a window's labels', must be unique.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace tabulo::test {

// The access key of a caption ("&Open..." -> 'o', "打开(&O)..." -> 'o'); none for a caption without one.
inline QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i; // "&&" is an ampersand
    }
    return {};
}

// The captions that share an access key with an earlier one and, when every caption needs one (a
// menu), those that have none.
inline QStringList accessKeyFaults(const QStringList& captions, bool everyOneNeedsAKey = true)
{
    QStringList faults;
    QList<QChar> seen;
    for (const QString& caption : captions) {
        const QChar key = accessKey(caption);
        if (key.isNull()) {
            if (everyOneNeedsAKey)
                faults << QStringLiteral("\"%1\" has no access key").arg(caption);
            continue;
        }
        if (seen.contains(key))
            faults << QStringLiteral("\"%1\" repeats the access key %2").arg(caption, QString(key));
        seen << key;
    }
    return faults;
}

} // namespace tabulo::test
