/*
 * Scales layout pixels by a zoom percentage, rounding each coordinate on its own; a size is scaled
 * as a rectangle anchored at the origin.
 */
#include "zoom.h"

namespace tabulo {

// 3 pixels at 125 per cent are 3.75, rounded to 4.
int scaledPixels(int pixels, int percent) { return qRound(pixels * percent / 100.0); }

QRect scaledRect(const QRect& rect, int percent)
{
    if (percent == kActualSize)
        return rect;
    return { QPoint(scaledPixels(rect.left(), percent), scaledPixels(rect.top(), percent)),
        QPoint(scaledPixels(rect.right(), percent), scaledPixels(rect.bottom(), percent)) };
}

QSize scaledSize(QSize size, int percent) { return scaledRect(QRect(QPoint(0, 0), size), percent).size(); }

} // namespace tabulo
