#pragma once

#include "types.h"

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

// The system colours by the names Windows gives them (GetSysColor's COLOR_ constants, in words). Windows
// leaves index 25 unused: it has no name.
inline const std::array<QString, kLastSystemColor + 1> kSystemColorNames {
    QStringLiteral("scroll bar"),
    QStringLiteral("desktop"),
    QStringLiteral("active caption"),
    QStringLiteral("inactive caption"),
    QStringLiteral("menu"),
    QStringLiteral("window background"),
    QStringLiteral("window frame"),
    QStringLiteral("menu text"),
    QStringLiteral("window text"),
    QStringLiteral("caption text"),
    QStringLiteral("active border"),
    QStringLiteral("inactive border"),
    QStringLiteral("application workspace"),
    QStringLiteral("highlight"),
    QStringLiteral("highlighted text"),
    QStringLiteral("button face"),
    QStringLiteral("button shadow"),
    QStringLiteral("grey text"),
    QStringLiteral("button text"),
    QStringLiteral("inactive caption text"),
    QStringLiteral("button highlight"),
    QStringLiteral("3D dark shadow"),
    QStringLiteral("3D light"),
    QStringLiteral("info text"),
    QStringLiteral("info background"),
    QString(),
    QStringLiteral("hot-tracked item"),
    QStringLiteral("active caption gradient"),
    QStringLiteral("inactive caption gradient"),
    QStringLiteral("menu highlight"),
    QStringLiteral("menu bar"),
};

// Throws DisplayFailure for a value that a cell refuses (see above for what the user then sees).
CellColor decodeColor(Int32 value);

} // namespace tabulo
