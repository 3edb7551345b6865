/*
 * GoogleTest calls these PrintTo overloads when a failed check shows Qt values, so messages show
 * text and numbers.
 */
#pragma once

// Readable Qt values in GoogleTest messages.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The hex is cut at 120 characters, 40 bytes with their spaces, while the size is shown whole.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << bytes.size() << " bytes: " << bytes.toHex(' ').left(120).toStdString();
}

inline void PrintTo(const QPoint& point, std::ostream* os) { *os << "(" << point.x() << ", " << point.y() << ")"; }

inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}
