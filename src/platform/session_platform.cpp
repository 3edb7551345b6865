#include "session_platform.h"

namespace tabulo {

QByteArray sessionPlatform(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay)
{
    // Qt reads an empty QT_QPA_PLATFORM as unset; so do we.
    if (!qtQpaPlatform.isEmpty() || waylandDisplay.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace tabulo
