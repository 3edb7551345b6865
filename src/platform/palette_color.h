#pragma once

#include "types.h"

#include <QColor>
#include <QPalette>

namespace tabulo {

// A stored cell colour as Qt paints it: RGB as is, a system colour through the palette role that
// plays its part on a Linux desktop. The value is decoded by decodeColor (stored_color.h), whose
// refusal (DisplayFailure) passes through to the caller.
QColor toQColor(Int32 value, const QPalette& palette);

} // namespace tabulo
