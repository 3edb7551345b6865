// The WCAG contrast that check and the bundled table are judged by.

#include "contrast.h"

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

} // namespace
} // namespace tabulo
