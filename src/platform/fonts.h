#pragma once

#include <QFont>
#include <QStringList>

namespace tabulo {

// The windows have fixed, pixel-exact layouts drawn for small dialog fonts. A window's default font
// is the desktop's own font, made smaller only as far as needed for `samples` to fit `maxWidth` and
// for a line to fit `maxHeight` pixels.
QFont fittedDefaultFont(const QStringList& samples, int maxWidth, int maxHeight);

// `font` at `percent` of its size: a real font of that size, so text stays crisp at any zoom.
QFont zoomedFont(const QFont& font, int percent);

} // namespace tabulo
