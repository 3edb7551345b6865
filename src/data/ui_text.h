#pragma once

#include <QCoreApplication>
#include <QString>

namespace tabulo {

// A text that the user reads, in the user's language. `english` is a constant whose literal is marked
// where it is defined with QT_TRANSLATE_NOOP(context, ...), so that lupdate finds it; the constant
// itself stays English, as files, tests and tbftool's own comparisons need it.
inline QString uiText(const char* context, const QString& english)
{
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

} // namespace tabulo
