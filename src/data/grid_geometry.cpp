/*
 * Maps cell numbers to screen places and back; cellRect, inScreenOrder and the place names all
 * start from placeOfCell. Pixel sizes are kept at actual size and scaled to the zoom only in the
 * returned values.
 */
#include "grid_geometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace tabulo {

namespace {
    constexpr int kMargin = 8;
    constexpr int kPitchX = 32;
    constexpr int kPitchY = 24;
    constexpr int kGridTop = 40;
    // One pixel wider and taller than the pitch, so neighbouring cells overlap on a shared border
    // line.
    constexpr int kCellWidth = 33;
    constexpr int kCellHeight = 25;
    constexpr int kTopRowHeight = 17;
} // namespace

CellPlace placeOfCell(int index)
{
    if (index >= kFirstTopRowCell) // the top row runs left to right
        return { 0, index - kFirstTopRowCell };
    // Grid cells fill each row right to left: cell 1 gives row 1, column 17; cell 19 row 2, column
    // 17; cell 198 row 11, column 0.
    return { (index - 1) / kGridColumns + 1, kGridColumns - 1 - (index - 1) % kGridColumns };
}

int cellAtPlace(CellPlace place)
{
    if (place.row < 0 || place.row >= kGridRows || place.column < 0 || place.column >= kGridColumns)
        return 0;
    if (place.row == 0)
        return kFirstTopRowCell + place.column;
    // The inverse of placeOfCell: row 1, column 17 gives 0 + (18 − 17) = 1.
    return (place.row - 1) * kGridColumns + (kGridColumns - place.column);
}

QList<int> inScreenOrder(QList<int> cells)
{
    std::sort(cells.begin(), cells.end(), [](int a, int b) {
        const CellPlace p = placeOfCell(a);
        const CellPlace q = placeOfCell(b);
        return std::pair(p.row, p.column) < std::pair(q.row, q.column);
    });
    return cells;
}

QRect cellRect(int index, int percent)
{
    const CellPlace place = placeOfCell(index);
    // Cell 1 at 100 %: left 8 + 32 × 17 = 552, top 40, 33 by 25; cell 199: left 8, top 8, 33 by
    // 17.
    const int left = kMargin + kPitchX * place.column;
    if (place.row == 0)
        return scaledRect({ left, kMargin, kCellWidth, kTopRowHeight }, percent);
    return scaledRect({ left, kGridTop + kPitchY * (place.row - 1), kCellWidth, kCellHeight }, percent);
}

QSize cellPitch(int percent) { return { scaledPixels(kPitchX, percent), scaledPixels(kPitchY, percent) }; }

namespace {
    QString nameOfPlace(int index, bool translated)
    {
        const CellPlace place = placeOfCell(index);
        const char* const text = place.row == 0 ? QT_TRANSLATE_NOOP("tabulo::GridGeometry", "top row, column %1")
                                                : QT_TRANSLATE_NOOP("tabulo::GridGeometry", "grid row %1, column %2");
        QString name
            = translated ? QCoreApplication::translate("tabulo::GridGeometry", text) : QString::fromLatin1(text);
        if (place.row == 0)
            return name.arg(place.column + 1);
        return name.arg(place.row).arg(place.column + 1);
    }
} // namespace

QString placeName(int index) { return nameOfPlace(index, true); }

QString placeNameInFiles(int index) { return nameOfPlace(index, false); }

} // namespace tabulo
