#pragma once

#include <QByteArray>

namespace tabulo {

// The Qt platform plugins to ask for, given the environment: QT_QPA_PLATFORM and WAYLAND_DISPLAY.
// The windows' fixed places and their focus hand-offs need X11, so a Wayland session gets "xcb"
// (XWayland) with "wayland" as the fallback when no X server answers. A platform the user chose wins:
// then, as outside a Wayland session, the answer is empty and Qt chooses as usual.
QByteArray sessionPlatform(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay);

} // namespace tabulo
