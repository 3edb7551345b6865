#include "fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>
#include <map>
#include <optional>

namespace tabulo {

namespace {

    // The pixel size that Qt gives a font of `points` on the screen.
    int pixelsOf(qreal points)
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
        return qRound(points * dpi / 72.0);
    }

    // A font's widths and height follow its pixel size to within hinting and rounding: a measure
    // predicted at p is taken to lie between (p - 1) / 1.04 and p * 1.04 + 1.
    constexpr qreal kSlack = 1.04;

    struct FullMeasures {
        int pixels = 0;
        int height = 0; // of a line of the tallest sample
        QList<int> widths;
    };

    // The height of a line of `samples`: the font's own, or taller where a sample takes glyphs from a
    // fallback font with taller lines (Chinese or Japanese in a Latin font).
    int lineHeight(const QFontMetrics& metrics, const QStringList& samples)
    {
        if (samples.isEmpty())
            return metrics.height(); // nothing to lay out
        const int own = metrics.size(0, QStringLiteral("x")).height();
        int extra = 0;
        for (const QString& sample : samples)
            extra = std::max(extra, metrics.size(0, sample).height() - own);
        return metrics.height() + extra;
    }

    // Does `font` fit? Each measure is predicted from the full size's by the ratio of pixel sizes
    // (0: no prediction) and measured only when the prediction leaves it open.
    bool fitsAt(const QFont& font, const QStringList& samples, const FullMeasures& full, qreal scale, int maxWidth,
        int maxHeight)
    {
        std::optional<QFontMetrics> metrics;
        const auto within = [&](int fullValue, int limit, auto measured) {
            if (scale > 0) {
                const qreal predicted = fullValue * scale;
                if (predicted > limit * kSlack + 1)
                    return false;
                if (predicted * kSlack + 1 <= limit)
                    return true;
            }
            if (!metrics)
                metrics.emplace(font);
            return measured(*metrics) <= limit;
        };
        if (!within(full.height, maxHeight, [&samples](const QFontMetrics& m) { return lineHeight(m, samples); }))
            return false;
        for (qsizetype i = 0; i < samples.size(); ++i) {
            const QString& sample = samples.at(i);
            if (!within(full.widths.at(i), maxWidth,
                    [&sample](const QFontMetrics& m) { return m.horizontalAdvance(sample); }))
                return false;
        }
        return true;
    }

} // namespace

QFont fittedDefaultFont(const QStringList& samples, int maxWidth, int maxHeight)
{
    constexpr qreal kSmallest = 6.0;
    constexpr qreal kStep = 0.5;
    QFont font = QApplication::font();
    const qreal largest = font.pointSizeF();
    if (largest < kSmallest)
        return font;
    font.setPointSizeF(largest); // the size counts as set, whichever size it ends at

    FullMeasures full;
    {
        const QFontMetrics metrics(font);
        full.height = lineHeight(metrics, samples);
        bool fits = full.height <= maxHeight;
        for (const QString& sample : samples) {
            full.widths.append(metrics.horizontalAdvance(sample));
            fits = fits && full.widths.constLast() <= maxWidth;
        }
        if (fits)
            return font;
    }

    // The smaller sizes are tried from the top down, with the answer that measuring each would give.
    // Measuring a size loads a font engine for it, which costs more at start-up than anything else
    // here, so sizes that round to the same pixel size share one answer, and a measure is taken only
    // when its prediction from the full size leaves the answer open.
    full.pixels = QFontInfo(font).pixelSize();
    const bool predictable = full.pixels > 0 && pixelsOf(largest) == full.pixels;
    std::map<int, bool> answers { { full.pixels, false } };
    for (qreal size = largest - kStep; size >= kSmallest; size -= kStep) {
        font.setPointSizeF(size);
        const int pixels = pixelsOf(size);
        auto known = predictable ? answers.find(pixels) : answers.end();
        if (known == answers.end()) {
            const qreal scale = predictable ? static_cast<qreal>(pixels) / full.pixels : 0;
            known = answers.insert_or_assign(pixels, fitsAt(font, samples, full, scale, maxWidth, maxHeight)).first;
        }
        if (known->second)
            break;
    }
    return font;
}

QFont zoomedFont(const QFont& font, int percent)
{
    if (percent == 100)
        return font;
    QFont zoomed = font;
    if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else
        zoomed.setPixelSize(qRound(font.pixelSize() * percent / 100.0));
    return zoomed;
}

} // namespace tabulo
