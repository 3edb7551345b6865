#pragma once

#include "types.h"

#include <optional>

namespace tabulo {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr double kMinimumContrast = 4.5; // WCAG 2 level AA for normal text

// The colour a data-file colour stands for, where it is fixed: RGB as is, the window-text system
// colour (8) as black. Other system colours depend on the desktop: nothing. Refused values: nothing.
std::optional<Rgb> fixedColor(Int32 value);

// WCAG relative luminance, 0 for black to 1 for white.
double relativeLuminance(Rgb c);
// WCAG contrast ratio, from 1 (none) to 21 (black on white); symmetric.
double contrastRatio(Rgb a, Rgb b);

// `fill` mixed toward white, as little as it takes for black on it to reach `ratio` (at most 21): a
// fill that reaches it already comes back as it is. The hue stays, so that fills stay apart.
Rgb lightenedForBlack(Rgb fill, double ratio);

} // namespace tabulo
