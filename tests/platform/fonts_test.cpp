// The fitted default font: the largest half-point size, from the desktop's own size down to 6 points,
// at which every sample fits the width and a line fits the height, as trying each size in turn
// would find; most sizes are settled without being measured.
#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // Every size measured, from the top down.
    QFont triedSizeBySize(const QStringList& samples, int maxWidth, int maxHeight)
    {
        QFont font = QApplication::font();
        for (qreal size = font.pointSizeF(); size >= 6.0; size -= 0.5) {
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

    TEST(FittedDefaultFont, FindsWhatTryingEverySizeFinds)
    {
        const QStringList topics { "Atomic Number / Name :", "Relative Atomic Mass :", "Melt / Boil (Freeze) :",
            "Shell / Orbital :", "Specific Gravity :", "Discoverer, Year :", "Isotopes :", "Additional Comments :" };
        const QStringList about { "View the Periodic Table of", "Elements the way you want to see it!" };
        const QFontMetrics full(QApplication::font());
        const int widest = full.horizontalAdvance(topics.first());
        const int height = full.height();
        struct Case {
            QStringList samples;
            int maxWidth;
            int maxHeight;
        };
        std::vector<Case> cases {
            { {}, 593, 15 }, // the table window: fits at once
            { topics, 128, 17 }, // the properties window
            { about, 193, 16 }, // the About window
            { topics, 10, 100 }, // nothing fits: the smallest size
            { {}, 1000, 1 },
        };
        // Every width and height around each size's edge, where a wrong prediction would show.
        for (int w = widest / 2; w <= widest; ++w)
            cases.push_back({ topics, w, 100 });
        for (int h = height / 2; h <= height; ++h)
            cases.push_back({ { QStringLiteral("W") }, 1000, h });

        for (const Case& c : cases) {
            const QFont expected = triedSizeBySize(c.samples, c.maxWidth, c.maxHeight);
            const QFont fitted = fittedDefaultFont(c.samples, c.maxWidth, c.maxHeight);
            EXPECT_EQ(fitted.pointSizeF(), expected.pointSizeF()) << c.maxWidth << " x " << c.maxHeight;
            EXPECT_EQ(fitted, expected) << c.maxWidth << " x " << c.maxHeight;
        }
    }

} // namespace
} // namespace tabulo::test
