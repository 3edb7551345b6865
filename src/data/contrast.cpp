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

Rgb lightenedForBlack(Rgb fill, double ratio)
{
    constexpr Rgb kBlack {};
    // Each channel a share t of the way to 255; the luminance grows with t, so the least t that
    // reaches the ratio is found by halving, on whole channel values as the colour will be stored.
    const auto mixed = [&fill](double t) {
        const auto channel = [t](int c) { return static_cast<int>(std::ceil(c + t * (255 - c))); };
        return Rgb { channel(fill.red), channel(fill.green), channel(fill.blue) };
    };
    if (contrastRatio(fill, kBlack) >= ratio)
        return fill;
    double low = 0;
    double high = 1;
    for (int step = 0; step < 32; ++step) {
        const double t = (low + high) / 2;
        (contrastRatio(mixed(t), kBlack) >= ratio ? high : low) = t;
    }
    return mixed(high);
}

} // namespace tabulo
