#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>

namespace tabulo {

QFont fittedDefaultFont(const QStringList& samples, int maxWidth, int maxHeight)
{
    constexpr qreal kSmallest = 6.0;
    constexpr qreal kStep = 0.5;
    QFont font = QApplication::font();
    for (qreal size = font.pointSizeF(); size >= kSmallest; size -= kStep) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        bool fits = metrics.height() <= maxHeight;
        for (const QString& sample : samples)
            fits = fits && metrics.horizontalAdvance(sample) <= maxWidth;
        if (fits)
            break;
    }
    return font;
}

} // namespace tabulo
