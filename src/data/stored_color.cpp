/*
 * Decodes a stored 32-bit cell colour into RGB or one of system colours 0 to 30, throwing
 * DisplayFailure for any other value, and names system colours for the editor.
 */
#include "stored_color.h"

#include "failure.h"

namespace tabulo {

CellColor decodeColor(Int32 value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    CellColor color;
    if ((bits & 0xFF000000u) == 0) {
        color.kind = CellColor::Kind::Rgb;
        // 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
        color.red = static_cast<int>(bits & 0xFF);
        color.green = static_cast<int>((bits >> 8) & 0xFF);
        color.blue = static_cast<int>((bits >> 16) & 0xFF);
        return color;
    }
    // 0x80000008 is system colour 8; 0x8000001F, index 31, is refused.
    if ((bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFF) <= static_cast<std::uint32_t>(kLastSystemColor)) {
        color.kind = CellColor::Kind::System;
        color.systemIndex = static_cast<int>(bits & 0xFF);
        return color;
    }
    const QString hex = QString::number(bits, 16).toUpper().rightJustified(8, QLatin1Char('0'));
    throw DisplayFailure(QStringLiteral("colour 0x%1 is neither an RGB colour nor a system colour").arg(hex));
}

QString shownSystemColorName(int index)
{
    const char* shown = kSystemColorNames.at(static_cast<std::size_t>(index)).shown;
    // Entry 25 has no shown name, so it reads "System Colour 25".
    return shown ? QCoreApplication::translate("tabulo::SystemColor", shown)
                 : QCoreApplication::translate("tabulo::SystemColor", "System Colour %1").arg(index);
}

} // namespace tabulo
