#include "contrast.h"

#include "failure.h"
#include "stored_color.h"

#include <algorithm>
#include <cmath>

namespace tabulo {

namespace {
    constexpr int kWindowText = 8;

    double linear(int channel)
    {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
} // namespace

std::optional<Rgb> fixedColor(Int32 value)
{
    CellColor c;
    try {
        c = decodeColor(value);
    } catch (const DisplayFailure&) {
        return std::nullopt;
    }
    if (c.kind == CellColor::Kind::Rgb)
        return Rgb { c.red, c.green, c.blue };
    if (c.systemIndex == kWindowText)
        return Rgb {};
    return std::nullopt;
}

double relativeLuminance(Rgb c) { return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue); }

double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace tabulo
