// The colour dialog's conversions as a table of cases both ways, and round trips.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ColorConversion.h"

namespace {

using qvhues::Hsb;
using qvhues::Rgb;

struct Pair {
    const char* what;
    Rgb rgb;
    Hsb hsb;
};

void PrintTo(const Pair& p, std::ostream* os) {
    *os << p.what;
}

// Cases that convert exactly both ways.
const Pair kBothWays[] = {
    {"Red", {255, 0, 0}, {0, 255, 255}},     {"Yellow", {255, 255, 0}, {60, 255, 255}},
    {"Green", {0, 255, 0}, {120, 255, 255}}, {"Cyan", {0, 255, 255}, {180, 255, 255}},
    {"Blue", {0, 0, 255}, {240, 255, 255}},  {"Magenta", {255, 0, 255}, {300, 255, 255}},
    {"Black", {0, 0, 0}, {0, 0, 0}},         {"White", {255, 255, 255}, {0, 0, 255}},
    {"Grey", {128, 128, 128}, {0, 0, 128}},  {"DarkTeal", {0, 100, 100}, {180, 255, 100}},
};

class BothWaysTest : public ::testing::TestWithParam<Pair> {};

TEST_P(BothWaysTest, RgbToHsb) {
    EXPECT_EQ(qvhues::rgbToHsb(GetParam().rgb), GetParam().hsb);
}

TEST_P(BothWaysTest, HsbToRgb) {
    EXPECT_EQ(qvhues::hsbToRgb(GetParam().hsb), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(Cases, BothWaysTest, ::testing::ValuesIn(kBothWays),
                         [](const auto& info) { return std::string(info.param.what); });

// Cases where whole numbers truncate (the reading of the formulas: integer
// max, min, chroma, saturation; hue as the exact fraction, truncated last).
const Pair kRgbToHsb[] = {
    // q = -1/255: hue 359.76 after adding 360, truncated to 359 (not 0).
    {"JustBelowRed", {255, 0, 1}, {359, 255, 255}},
    // saturation 75 × 255 / 100 = 191.25; hue 60 × 25 / 75 = 20 exactly.
    {"Brown", {100, 50, 25}, {20, 191, 100}},
    // red and green both maximal: red is tested first, hue 60 × 190 / 190 = 60.
    {"GreenMaxLowBlue", {200, 200, 10}, {60, 242, 200}},
    {"Mixed", {17, 99, 201}, {213, 233, 201}},
    // 30.1 and 329.9 truncated; the way back gives 127 and 131, not 128.
    {"Orange", {255, 128, 0}, {30, 255, 255}},
    {"Pink", {255, 0, 128}, {329, 255, 255}},
};

class RgbToHsbTest : public ::testing::TestWithParam<Pair> {};

TEST_P(RgbToHsbTest, Truncates) {
    EXPECT_EQ(qvhues::rgbToHsb(GetParam().rgb), GetParam().hsb);
}

INSTANTIATE_TEST_SUITE_P(Cases, RgbToHsbTest, ::testing::ValuesIn(kRgbToHsb),
                         [](const auto& info) { return std::string(info.param.what); });

const Pair kHsbToRgb[] = {
    // chroma 200 × 128 / 255 = 100.39 → 100; min 100; green 100 + 100 × 45/60 = 175.
    {"HalfSaturated", {200, 175, 100}, {45, 128, 200}},
    // falling sector: red = 0 + 255 × (120 − 90) / 60 = 127.5 → 127.
    {"Chartreuse", {127, 255, 0}, {90, 255, 255}},
    {"Violet", {127, 0, 255}, {270, 255, 255}},
    // out-of-range inputs are held to the ranges first.
    {"Clamped", {255, 0, 4}, {400, 300, 999}},
};

class HsbToRgbTest : public ::testing::TestWithParam<Pair> {};

TEST_P(HsbToRgbTest, Truncates) {
    EXPECT_EQ(qvhues::hsbToRgb(GetParam().hsb), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(Cases, HsbToRgbTest, ::testing::ValuesIn(kHsbToRgb),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ColorRoundTrip, RgbThroughHsbStaysClose) {
    // Truncation loses at most a few steps per component.
    int worst = 0;
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Rgb back = qvhues::hsbToRgb(qvhues::rgbToHsb({r, g, b}));
                worst = std::max({worst, std::abs(back.red - r), std::abs(back.green - g),
                                  std::abs(back.blue - b)});
                ASSERT_LE(worst, 6) << r << "," << g << "," << b;
            }
    EXPECT_GT(worst, 0);
}

TEST(ColorRoundTrip, SaturatedHsbKeepsItsHue) {
    for (int hue = 0; hue < 360; ++hue) {
        const Hsb back = qvhues::rgbToHsb(qvhues::hsbToRgb({hue, 255, 255}));
        EXPECT_LE(std::abs(back.hue - hue), 1) << hue;
        EXPECT_EQ(back.saturation, 255) << hue;
        EXPECT_EQ(back.brightness, 255) << hue;
    }
}

TEST(ColorRefTest, MasksTo24Bits) {
    EXPECT_EQ(qvhues::fromColorRef(0x00336699u), (Rgb{0x99, 0x66, 0x33}));
    EXPECT_EQ(qvhues::fromColorRef(0xFF0000FFu), (Rgb{255, 0, 0}));
    EXPECT_EQ(qvhues::toColorRef({0x99, 0x66, 0x33}), 0x00336699u);
}

}  // namespace
