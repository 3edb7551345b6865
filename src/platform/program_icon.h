#pragma once

#include <QIcon>

namespace tabulo {

// The snowflake, at 16 and 32 pixels; every window carries it, and the About window shows it.
QIcon programIcon();

} // namespace tabulo
