#pragma once

// The zoom of the table and properties windows: its steps, and a layout's pixels at each. Which step
// the windows take is the table window's to decide (frm_table_zoom.cpp); where the properties window
// then goes, properties_place.h.

#include <QRect>
#include <QSize>

#include <array>

namespace tabulo {

// In per cent of actual size. Ctrl+= and Ctrl+- go from one step to the next.
inline constexpr int kActualSize = 100;
inline constexpr std::array<int, 8> kZoomSteps { 100, 125, 150, 175, 200, 250, 300, 400 };

// A layout's pixels at a zoom. A rectangle is scaled edge by edge, not by its size, so that two
// rectangles sharing a pixel line at actual size share exactly one at every zoom, and a margin
// stays the same on both sides; a size is that of a rectangle at the origin.
int scaledPixels(int pixels, int percent);
QRect scaledRect(const QRect& rect, int percent);
QSize scaledSize(QSize size, int percent);

} // namespace tabulo
