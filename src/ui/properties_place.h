#pragma once

// Where the properties window goes, and at which zoom, while the table window is zoomed: pure
// geometry in screen pixels, so that it needs no window.

#include "grid_geometry.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

namespace tabulo {

// What the place is chosen from, all in screen pixels.
struct PropertiesSurroundings {
    QRect available; // the screen's available area
    QRect table; // the table window, frame included
    QRect client; // the table window's client area
    std::vector<QRect> cells; // the table's visible cells
    QRect quickInfo; // the quick-info line: never covered
    QRect current; // the current cell, never covered; empty while it is hidden
    QSize pitch; // from one column, and one grid row, to the next
    int zoom = kActualSize; // the table window's
    std::function<QSize(int percent)> size; // the properties window's client area at a zoom
    QMargins frame; // the properties window's frame around its client area
    QPoint home; // the properties window's client area at actual size
    QPoint tableHome; // the table window's client area at actual size
    std::optional<QPoint> moved; // where the user has put the properties window's client area
};

struct PropertiesPlace {
    int zoom = kActualSize;
    QPoint topLeft; // of the client area
    int covered = 0; // visible cells under the window, frame included
    friend bool operator==(const PropertiesPlace&, const PropertiesPlace&) = default;
};

// A window that the user has moved keeps that place at the table's zoom, moved in only as far as the
// screen needs. Otherwise, at actual size the window has its home, moved in only as far as the screen needs. Zoomed, it
// goes where it covers the fewest visible cells and neither the quick-info line nor the current cell, and lies wholly
// on the available area: below the table window, right of it, or over its client area on the cells' pitch, where empty
// parts of the grid are free. Its zoom is the largest step from the table's down to actual size at which some place
// covers no cell; failing that, actual size at the place that covers the fewest. Of equal places the one nearest the
// home, scaled with the table window, wins.
PropertiesPlace placeProperties(const PropertiesSurroundings& around);

// The cells of `cells` that `outer` covers.
int coveredCells(const QRect& outer, const std::vector<QRect>& cells);

} // namespace tabulo
