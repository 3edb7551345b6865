#pragma once

#include "types.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace tabulo {

// Decoding a stored colour. A cell colour as the data file stores it: 0x00BBGGRR for RGB, or
// 0x800000nn (nn 0..30) for a system colour. Anything else is refused.
//
// From a stored value to the screen: RefreshTable hands ForeColor and BackColor to the table window
// (FrmTable::setCellForeColor, setCellBackColor), which turns them into Qt colours with toQColor
// (src/platform/palette_color.h), which decodes them here. A refused value throws DisplayFailure:
// the redraw stops at that cell, and the loader that called it shows "This file does not have the
// TBFv1.0 format"; the cells before it keep their new colours (the failing cell may be half drawn).
struct CellColor {
    enum class Kind { Rgb, System };
    Kind kind = Kind::Rgb;
    int red = 0;
    int green = 0;
    int blue = 0;
    int systemIndex = 0; // 0..30, only for Kind::System (8 is the window-text colour)

    friend bool operator==(const CellColor&, const CellColor&) = default;
};

inline constexpr int kLastSystemColor = 30;

// The system colours by the names Windows gives them (GetSysColor's COLOR_ constants, in words): as the
// CSV source, the clipboard's rows and tbftool write them ("window text"), and as the editor shows them
// to people ("Window Text", translated: shownSystemColorName). Windows leaves index 25 unused: it has
// no name.
struct SystemColorName {
    QString stored;
    const char* shown;
};
inline const std::array<SystemColorName, kLastSystemColor + 1> kSystemColorNames { {
    { QStringLiteral("scroll bar"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Scroll Bar") },
    { QStringLiteral("desktop"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Desktop") },
    { QStringLiteral("active caption"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Active Caption") },
    { QStringLiteral("inactive caption"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Inactive Caption") },
    { QStringLiteral("menu"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Menu") },
    { QStringLiteral("window background"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Window Background") },
    { QStringLiteral("window frame"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Window Frame") },
    { QStringLiteral("menu text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Menu Text") },
    { QStringLiteral("window text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Window Text") },
    { QStringLiteral("caption text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Caption Text") },
    { QStringLiteral("active border"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Active Border") },
    { QStringLiteral("inactive border"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Inactive Border") },
    { QStringLiteral("application workspace"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Application Workspace") },
    { QStringLiteral("highlight"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Highlight") },
    { QStringLiteral("highlighted text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Highlighted Text") },
    { QStringLiteral("button face"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Button Face") },
    { QStringLiteral("button shadow"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Button Shadow") },
    { QStringLiteral("grey text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Grey Text") },
    { QStringLiteral("button text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Button Text") },
    { QStringLiteral("inactive caption text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Inactive Caption Text") },
    { QStringLiteral("button highlight"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Button Highlight") },
    { QStringLiteral("3D dark shadow"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "3D Dark Shadow") },
    { QStringLiteral("3D light"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "3D Light") },
    { QStringLiteral("info text"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Info Text") },
    { QStringLiteral("info background"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Info Background") },
    { QString(), nullptr },
    { QStringLiteral("hot-tracked item"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Hot-Tracked Item") },
    { QStringLiteral("active caption gradient"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Active Caption Gradient") },
    { QStringLiteral("inactive caption gradient"),
        QT_TRANSLATE_NOOP("tabulo::SystemColor", "Inactive Caption Gradient") },
    { QStringLiteral("menu highlight"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Menu Highlight") },
    { QStringLiteral("menu bar"), QT_TRANSLATE_NOOP("tabulo::SystemColor", "Menu Bar") },
} };

// A system colour's name as the editor shows it, in the user's language: "Window Text"; "System
// Colour 25" for the one without a name.
QString shownSystemColorName(int index);

// Throws DisplayFailure for a value that a cell refuses (see above for what the user then sees).
CellColor decodeColor(Int32 value);

} // namespace tabulo
