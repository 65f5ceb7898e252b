#include "ColorConversion.h"

#include <algorithm>

namespace qvhues {

// Everything below is non-negative, so whole-number division truncates
// exactly as the real-number formula followed by truncation would.
Rgb hsbToRgb(const Hsb& in) {
    const int hue = std::clamp(in.hue, 0, 359);
    const int max = std::clamp(in.brightness, 0, 255);
    const int chroma = max * std::clamp(in.saturation, 0, 255) / 255;
    const int min = max - chroma;
    // min + chroma × (hue / 60 − k) with the share in sixtieths of a sector.
    const auto part = [&](int sixtieths) { return min + chroma * sixtieths / 60; };
    if (hue <= 60) return {max, part(hue), min};
    if (hue < 120) return {part(120 - hue), max, min};
    if (hue < 180) return {min, max, part(hue - 120)};
    if (hue < 240) return {min, part(240 - hue), max};
    if (hue <= 300) return {part(hue - 240), min, max};
    return {max, min, part(360 - hue)};
}

Hsb rgbToHsb(const Rgb& in) {
    const int r = std::clamp(in.red, 0, 255);
    const int g = std::clamp(in.green, 0, 255);
    const int b = std::clamp(in.blue, 0, 255);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    if (max == min) return {0, 0, max};
    const int span = max - min;
    const int saturation = span * 255 / max;
    // hue = 60 × q exactly as the fraction sixty / span.
    int sixty;
    if (r == max)
        sixty = 60 * (g - b);
    else if (g == max)
        sixty = 60 * (b - r) + 120 * span;
    else
        sixty = 60 * (r - g) + 240 * span;
    if (sixty < 0) sixty += 360 * span;
    int hue = sixty / span;
    if (hue >= 360) hue = 0;
    return {hue, saturation, max};
}

Rgb fromColorRef(std::uint32_t c) {
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

std::uint32_t toColorRef(const Rgb& rgb) {
    return std::uint32_t(rgb.red & 0xFF) | std::uint32_t(rgb.green & 0xFF) << 8 |
           std::uint32_t(rgb.blue & 0xFF) << 16;
}

}  // namespace qvhues
