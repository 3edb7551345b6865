#include "palette_color.h"

#include "stored_color.h"

#include <array>

namespace tabulo {

namespace {
    // The Windows system colours 0..30, each mapped to the palette role that plays its part on a Linux desktop.
    constexpr std::array<QPalette::ColorRole, kLastSystemColor + 1> kSystemRoles {
        QPalette::Button, // 0 scroll bar
        QPalette::Window, // 1 desktop
        QPalette::Highlight, // 2 active caption
        QPalette::Mid, // 3 inactive caption
        QPalette::Window, // 4 menu
        QPalette::Base, // 5 window background
        QPalette::Shadow, // 6 window frame
        QPalette::WindowText, // 7 menu text
        QPalette::WindowText, // 8 window text
        QPalette::HighlightedText, // 9 caption text
        QPalette::Button, // 10 active border
        QPalette::Button, // 11 inactive border
        QPalette::Dark, // 12 application workspace
        QPalette::Highlight, // 13 highlight
        QPalette::HighlightedText, // 14 highlighted text
        QPalette::Button, // 15 button face
        QPalette::Dark, // 16 button shadow
        QPalette::PlaceholderText, // 17 grey text
        QPalette::ButtonText, // 18 button text
        QPalette::Text, // 19 inactive caption text
        QPalette::Light, // 20 button highlight
        QPalette::Shadow, // 21 3D dark shadow
        QPalette::Midlight, // 22 3D light
        QPalette::ToolTipText, // 23 info text
        QPalette::ToolTipBase, // 24 info background
        QPalette::Window, // 25 unused on Windows too
        QPalette::Link, // 26 hot-tracked item
        QPalette::Highlight, // 27 active caption gradient
        QPalette::Mid, // 28 inactive caption gradient
        QPalette::Highlight, // 29 menu highlight
        QPalette::Window, // 30 menu bar
    };
} // namespace

QColor toQColor(Int32 value, const QPalette& palette)
{
    const CellColor c = decodeColor(value);
    if (c.kind == CellColor::Kind::System)
        return palette.color(QPalette::Active, kSystemRoles.at(static_cast<std::size_t>(c.systemIndex)));
    return QColor(c.red, c.green, c.blue);
}

} // namespace tabulo
