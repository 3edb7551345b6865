#pragma once

// Small pieces of JSON text, written by hand so that the output keeps one cell per line.

#include "types.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace tabulo::authoring::json {

QByteArray string(const QString& text); // quoted and escaped, UTF-8
QByteArray number(double v); // shortest text that reads back to the same double; finite values only
QByteArray number(float v); // shortest text that reads back, through a double, to the same float
QByteArray color(Int32 v); // 0x%08X of the unsigned value, unquoted

// "a string", "the number 1.5", ... for messages about a value of the wrong kind.
QString describe(const QJsonValue& v);
// A whole number in [lo, hi]; throws SourceFailure at `where` otherwise.
qint64 integer(const QJsonValue& v, const QString& where, qint64 lo, qint64 hi);

} // namespace tabulo::authoring::json
