#pragma once

#include "types.h"

#include <QColor>
#include <QIcon>
#include <QPalette>

namespace tabulo {

// A data-file colour as Qt shows it: RGB as is, a system colour through the nearest palette role.
// Throws DisplayFailure for a value the cells refuse.
QColor toQColor(Int32 value, const QPalette& palette);

// The snowflake, at 16 and 32 pixels; every window carries it.
QIcon programIcon();

} // namespace tabulo
