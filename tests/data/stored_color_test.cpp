/*
 * Checks decodeColor against a table of stored 32-bit colour words. Each case either names the
 * CellColor the word must decode to or, when accepted is false, expects a DisplayFailure. The
 * words are laid out as 0x00BBGGRR, or 0x80 in the high byte followed by a system index.
 */
#include "stored_color.h"
#include "failure.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

    struct ColorCase {
        std::uint32_t value;
        bool accepted;
        CellColor expected;
    };

    // Prints a failing case as its raw word in hex, so the log shows 0x8000001F rather than the
    // bytes of the struct.
    void PrintTo(const ColorCase& c, std::ostream* os) { *os << "0x" << std::hex << c.value; }

    // Builders for expected values: an RGB colour keeps the system index at 0, and a system colour
    // keeps all three channels at 0.
    CellColor rgb(int r, int g, int b) { return { CellColor::Kind::Rgb, r, g, b, 0 }; }
    CellColor system(int index) { return { CellColor::Kind::System, 0, 0, 0, index }; }

    class ColorTest : public ::testing::TestWithParam<ColorCase> { };

    TEST_P(ColorTest, DecodesOrRefuses)
    {
        const ColorCase& c = GetParam();
        // The table holds unsigned literals, and each one is converted to Int32 before it reaches
        // decodeColor.
        const auto value = static_cast<Int32>(c.value);
        if (c.accepted) {
            EXPECT_EQ(decodeColor(value), c.expected);
        } else {
            EXPECT_THROW(decodeColor(value), DisplayFailure);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Colors, ColorTest,
        ::testing::Values(
            // 0x00BBGGRR: red in the low byte.
            ColorCase { 0x00000000, true, rgb(0, 0, 0) }, ColorCase { 0x00000008, true, rgb(8, 0, 0) },
            ColorCase { 0x00C0C0C0, true, rgb(0xC0, 0xC0, 0xC0) }, ColorCase { 0x00FFFF00, true, rgb(0, 0xFF, 0xFF) },
            ColorCase { 0x00123456, true, rgb(0x56, 0x34, 0x12) }, ColorCase { 0x00FFFFFF, true, rgb(255, 255, 255) },
            ColorCase { 0x80000000, true, system(0) }, ColorCase { 0x80000008, true, system(8) },
            ColorCase { 0x8000001E, true, system(30) },
            // Refused: system index past 30, a high byte other than 0 or 0x80, stray bits.
            ColorCase { 0x8000001F, false, {} }, ColorCase { 0x800000FF, false, {} },
            ColorCase { 0x80000108, false, {} }, ColorCase { 0x80010008, false, {} },
            ColorCase { 0x01000000, false, {} }, ColorCase { 0x7F000000, false, {} },
            ColorCase { 0xFF000000, false, {} }, ColorCase { 0xFFFFFFFF, false, {} }));

} // namespace
} // namespace tabulo
