#include "properties_place.h"

#include "screen_fit.h"
#include "zoom.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace tabulo {

namespace {

    // The lines that a window edge may lie just beside, along one axis: every cell's two border
    // lines (the top row lies off the grid rows' pitch), the cells' pitch across the whole client
    // area (so that a window may stand anywhere in an empty stretch of the grid), and the client
    // area's own edges.
    std::vector<int> linesAlong(const PropertiesSurroundings& around, bool across)
    {
        const int low = across ? around.client.left() : around.client.top();
        const int high = across ? around.client.right() : around.client.bottom();
        const int pitch = across ? around.pitch.width() : around.pitch.height();
        std::vector<int> lines { low - 1, high + 1 };
        for (const QRect& cell : around.cells) {
            lines.push_back(across ? cell.left() : cell.top());
            lines.push_back(across ? cell.right() : cell.bottom());
        }
        if (!around.cells.empty() && pitch > 0) {
            // The lattice of the first cell given: the callers give the grid rows' cells first.
            const QRect& anchor = around.cells.front();
            const int origin = across ? anchor.left() : anchor.top();
            for (int line = origin - (origin - low) / pitch * pitch - pitch; line <= high + pitch; line += pitch)
                lines.push_back(line);
        }
        return lines;
    }

    // Where the window's outer edge may start along one axis, over the client area: just after a
    // line, or ending just before one.
    std::vector<int> startsAlong(const PropertiesSurroundings& around, bool across, int extent)
    {
        const int low = across ? around.client.left() : around.client.top();
        const int high = across ? around.client.right() : around.client.bottom();
        std::vector<int> starts;
        for (const int line : linesAlong(around, across)) {
            for (const int start : { line + 1, line - extent }) {
                if (start >= low && start <= high)
                    starts.push_back(start);
            }
        }
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        return starts;
    }

    struct Best {
        int covered;
        qint64 distance;
        QPoint outer; // the frame's top-left corner
        bool operator<(const Best& other) const
        {
            return std::tuple(covered, distance, outer.y(), outer.x())
                < std::tuple(other.covered, other.distance, other.outer.y(), other.outer.x());
        }
    };

    // The start nearest `wanted` within [first, last]; a window larger than the screen has last < first,
    // and then starts at first (the place is dropped later as off the screen).
    int nearestStart(int wanted, int first, int last) { return std::max(first, std::min(wanted, last)); }

    // The best place at one zoom of the properties window; none when no place lies on the screen clear
    // of the quick-info line and the current cell, or, unless `anyCover`, when every place covers a cell.
    std::optional<PropertiesPlace> bestAt(
        const PropertiesSurroundings& around, int percent, QPoint target, bool anyCover)
    {
        const QMargins& frame = around.frame;
        const QSize outerSize = around.size(percent).grownBy(frame);
        const QPoint frameOffset(frame.left(), frame.top());
        const QPoint targetOuter = target - frameOffset;
        const QRect& available = around.available;

        std::vector<QPoint> places { targetOuter,
            // Below the table window and right of it, as near the target as the screen allows.
            { nearestStart(targetOuter.x(), available.left(), available.right() + 1 - outerSize.width()),
                around.table.bottom() + 1 },
            { around.table.right() + 1,
                nearestStart(targetOuter.y(), available.top(), available.bottom() + 1 - outerSize.height()) } };
        const std::vector<int> xs = startsAlong(around, true, outerSize.width());
        const std::vector<int> ys = startsAlong(around, false, outerSize.height());
        for (const int y : ys) {
            for (const int x : xs)
                places.emplace_back(x, y);
        }

        std::optional<Best> best;
        for (const QPoint& place : places) {
            const QRect outer(place, outerSize);
            if (!available.contains(outer) || outer.intersects(around.quickInfo) || outer.intersects(around.current))
                continue;
            // Counting stops once the place can no longer win.
            const int limit = !anyCover ? 0 : best ? best->covered : int(around.cells.size());
            int covered = 0;
            for (const QRect& cell : around.cells) {
                if (outer.intersects(cell) && ++covered > limit)
                    break;
            }
            if (covered > limit)
                continue;
            const QPoint offset = place - targetOuter;
            const Best candidate { covered, qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y(), place };
            if (!best || candidate < *best)
                best = candidate;
        }
        if (!best)
            return std::nullopt;
        return PropertiesPlace { percent, best->outer + frameOffset, best->covered };
    }

    // The window at `topLeft` and a zoom, moved in onto the screen.
    PropertiesPlace movedIn(const PropertiesSurroundings& around, QPoint topLeft, int percent)
    {
        const QMargins& frame = around.frame;
        const QRect outer = QRect(topLeft, around.size(percent)).marginsAdded(frame);
        const QRect moved = outer.translated(shiftOnto(outer, around.available));
        return { percent, moved.topLeft() + QPoint(frame.left(), frame.top()), coveredCells(moved, around.cells) };
    }

} // namespace

int coveredCells(const QRect& outer, const std::vector<QRect>& cells)
{
    return int(std::count_if(cells.begin(), cells.end(), [&](const QRect& cell) { return outer.intersects(cell); }));
}

PropertiesPlace placeProperties(const PropertiesSurroundings& around)
{
    if (around.moved)
        return movedIn(around, *around.moved, around.zoom);
    if (around.zoom == kActualSize)
        return movedIn(around, around.home, kActualSize);
    const QPoint fromTable = around.home - around.tableHome;
    const QPoint target = around.client.topLeft()
        + QPoint(scaledPixels(fromTable.x(), around.zoom), scaledPixels(fromTable.y(), around.zoom));
    for (auto step = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), around.zoom); step != kZoomSteps.begin();) {
        --step;
        const bool last = *step == kActualSize;
        if (const std::optional<PropertiesPlace> place = bestAt(around, *step, target, last))
            return *place;
    }
    // Nowhere on the screen clear of the quick-info line and the current cell: the home it is.
    return movedIn(around, around.home, kActualSize);
}

} // namespace tabulo
