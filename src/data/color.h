#pragma once

#include "types.h"

namespace tabulo {

// A cell colour as the data file stores it: 0x00BBGGRR for RGB, or 0x800000nn (nn 0..30) for a
// system colour. Anything else is refused.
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

// Throws DisplayFailure for a value that a cell refuses.
CellColor decodeColor(Int32 value);

} // namespace tabulo
