// The WCAG contrast that check and the bundled table are judged by.

#include "contrast.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace tabulo {
namespace {

    TEST(Contrast, KnownRatios)
    {
        EXPECT_DOUBLE_EQ(contrastRatio({ 0, 0, 0 }, { 255, 255, 255 }), 21.0);
        EXPECT_DOUBLE_EQ(contrastRatio({ 255, 255, 255 }, { 0, 0, 0 }), 21.0);
        EXPECT_DOUBLE_EQ(contrastRatio({ 12, 200, 99 }, { 12, 200, 99 }), 1.0);
        // #767676 is the lightest grey that passes AA on white; #777777 fails it.
        EXPECT_GE(contrastRatio({ 0x76, 0x76, 0x76 }, { 255, 255, 255 }), kMinimumContrast);
        EXPECT_LT(contrastRatio({ 0x77, 0x77, 0x77 }, { 255, 255, 255 }), kMinimumContrast);
        // Green weighs most: pure green on black contrasts far more than pure blue.
        EXPECT_NEAR(contrastRatio({ 0, 255, 0 }, { 0, 0, 0 }), 15.3, 0.01);
        EXPECT_NEAR(contrastRatio({ 0, 0, 255 }, { 0, 0, 0 }), 2.44, 0.01);
    }

    TEST(Contrast, FixedColours)
    {
        // 0x00BBGGRR: the red channel is the low byte.
        const auto red = fixedColor(0x000000FF);
        ASSERT_TRUE(red);
        EXPECT_EQ(red->red, 255);
        EXPECT_EQ(red->blue, 0);
        const auto windowText = fixedColor(static_cast<Int32>(0x80000008u));
        ASSERT_TRUE(windowText);
        EXPECT_EQ(windowText->red + windowText->green + windowText->blue, 0) << "window text counts as black";
        EXPECT_FALSE(fixedColor(static_cast<Int32>(0x80000005u))) << "other system colours depend on the desktop";
        EXPECT_FALSE(fixedColor(0x12345678)) << "refused by the cells";
    }

    // A fill lightened toward white for black text: the least mix that reaches the ratio, the hue kept.
    struct LightenCase {
        const char* name;
        Rgb fill;
        double ratio;
        bool changes;
    };

    const LightenCase kLightenCases[] = {
        { "alkali red at 7", { 0xFF, 0x66, 0x66 }, 7.0, false }, // 7.3 : 1 already
        { "alkali red at the window grey's", { 0xFF, 0x66, 0x66 }, 11.5, true },
        { "black", { 0, 0, 0 }, 7.0, true },
        { "pure blue", { 0, 0, 255 }, 7.0, true },
        { "dark green", { 0, 0x64, 0 }, 11.5, true },
        { "the window grey at its own ratio", { 0xC0, 0xC0, 0xC0 }, 11.5, false },
        { "white", { 255, 255, 255 }, 21.0, false },
    };

    class LightenedForBlack : public testing::TestWithParam<LightenCase> { };

    TEST_P(LightenedForBlack, ReachesTheRatioWithTheLeastMix)
    {
        const LightenCase& c = GetParam();
        const Rgb light = lightenedForBlack(c.fill, c.ratio);
        EXPECT_GE(contrastRatio(light, {}), c.ratio);
        const bool changed = light.red != c.fill.red || light.green != c.fill.green || light.blue != c.fill.blue;
        EXPECT_EQ(changed, c.changes);
        // Toward white: no channel darker; channels that were equal stay equal, the brightest stays so.
        EXPECT_GE(light.red, c.fill.red);
        EXPECT_GE(light.green, c.fill.green);
        EXPECT_GE(light.blue, c.fill.blue);
        // The hue: the channels keep their order.
        EXPECT_EQ(light.red == light.green, c.fill.red == c.fill.green);
        EXPECT_EQ(light.green == light.blue, c.fill.green == c.fill.blue);
        EXPECT_EQ(light.red < light.green, c.fill.red < c.fill.green);
        EXPECT_EQ(light.green < light.blue, c.fill.green < c.fill.blue);
        EXPECT_EQ(light.red < light.blue, c.fill.red < c.fill.blue);
        if (!changed)
            return;
        // One step less toward white falls short.
        const auto less = [](int now, int was) { return std::max(was, now - 1); };
        const Rgb short_ { less(light.red, c.fill.red), less(light.green, c.fill.green),
            less(light.blue, c.fill.blue) };
        EXPECT_LT(contrastRatio(short_, {}), c.ratio);
    }

    INSTANTIATE_TEST_SUITE_P(Contrast, LightenedForBlack, testing::ValuesIn(kLightenCases),
        [](const testing::TestParamInfo<LightenCase>& info) {
            std::string name = info.param.name;
            std::replace_if(
                name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
            return name;
        });

} // namespace
} // namespace tabulo
